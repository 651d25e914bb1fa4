#include "stressmark/exception_file.h"

#include "shared/textfile.h"
#include "stressmark/data_lines.h"
#include "stressmark/patterns.h"

namespace stressmark {

namespace {
// Longest type text kept from an entry.
constexpr size_t kMaxTypeText = 255;
}  // namespace

ExceptionList make_exception_list() { return ExceptionList(true, false, morph::Duplicates::accept); }

void parse_exception_lines(const std::vector<std::string>& lines, ExceptionList& exceptions) {
  // The order is that of taking the lines from the last to the first and
  // putting each entry in front of its equal keys: sorted ignoring case,
  // equal keys in file order. A stable sort of the entries in file order
  // gives the same list without an insertion into the middle per line.
  ExceptionList read(false, false, morph::Duplicates::accept);
  for (const std::string& raw : lines) {
    std::string line = drop_trailing_blanks(raw);
    if (is_skipped_line(line)) continue;

    size_t blank = line.find(' ');
    if (blank == std::string::npos || blank == 0) continue;

    Treegel entry;
    entry.sisend = line.substr(0, blank);
    entry.tp = line.substr(blank + 1, kMaxTypeText);
    std::string key = strip_marks(entry.sisend);
    read.add(std::move(key), std::move(entry));
  }
  // Entries already in the list stand after the new ones of an equal key,
  // as they would after inserting the new ones in front of them.
  for (auto& existing : exceptions) read.add(std::move(existing.text), std::move(existing.object));
  read.sort();
  exceptions = std::move(read);
}

bool load_marking_exceptions(const std::string& file_name, ExceptionList& exceptions) {
  exceptions = make_exception_list();
  if (!morph::file_exists(file_name)) return true;
  std::vector<std::string> lines;
  if (!morph::load_text_file(file_name, lines)) return false;
  parse_exception_lines(lines, exceptions);
  return true;
}

}  // namespace stressmark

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
  // Taken from the last line to the first: each entry goes in front of its
  // equal keys, so equal keys end up in file order.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    std::string line = drop_trailing_blanks(*it);
    if (is_skipped_line(line)) continue;

    size_t blank = line.find(' ');
    if (blank == std::string::npos || blank == 0) continue;

    Treegel entry;
    entry.sisend = line.substr(0, blank);
    entry.tp = line.substr(blank + 1, kMaxTypeText);
    std::string key = strip_marks(entry.sisend);
    exceptions.add(std::move(key), std::move(entry));
  }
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

#include "lexparse/form_exceptions.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "lexparse/analysis_lines.h"
#include "lexparse/driver.h"
#include "lexparse/form_codes.h"
#include "lexparse/state.h"
#include "shared/cp1257.h"
#include "shared/textfile.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

constexpr const char* kSortedCopy = "form.srt";
constexpr const char* kRebuildNote = "Teen uue";
// Fields of a "form.exc" record line.
constexpr size_t kFormExcFields = 7;
// Type codes from this one on (as text) are verbs or indeclinables, whose
// lemmas the file lists without "ma".
constexpr const char* kFirstMaTypeCode = "27";

bool sorts_before(std::string_view a, std::string_view b) { return morph::compare_code_points(a, b) < 0; }

void clear_table(FormExceptionTable& table) {
  for (yxtype& record : table) record = yxtype{};
}

// The record of a "form.exc" line (trimmed, not a comment). False for a line
// that breaks the layout: fewer than seven fields, or an empty lemma. Such a
// record would show no analysis, and an empty lemma would end the table for
// the look-ups, hiding every record sorted after it.
bool parse_form_exc_line(const std::string& line, yxtype& record) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (fields.size() < kFormExcFields) return false;
  std::string lemma = extract_marks(fields[1]);
  if (lemma.empty()) return false;
  record.tyypliik = fields[0];
  if (record.tyypliik.compare(kFirstMaTypeCode) >= 0) lemma += "ma";
  record.vormilemma = std::move(lemma);
  record.vormityvi = extract_marks(fields[2]);
  record.erandvorm = record.vormityvi;
  const size_t bracket = record.vormityvi.find('[');
  if (bracket != std::string::npos) {
    record.vormityvi.erase(bracket);
    std::erase_if(record.erandvorm, [](char c) { return c == '[' || c == ']' || c == '|'; });
  }
  record.vormikood = fields[3];
  record.tingimus = line.substr(line.size() - 1);
  return true;
}

// Takes the text before the next blank (all of the rest when there is none)
// off the rest, then the blank and `extra` more characters.
std::string take_word(std::string& rest, size_t extra) {
  const size_t blank = rest.find(' ');
  std::string word = rest.substr(0, blank);
  rest.erase(0, blank == std::string::npos ? rest.size() : std::min(rest.size(), blank + 1 + extra));
  return word;
}

// A form code written as form name 1 or 2, perhaps with the clitic mark, as
// its form code; every row is tried in turn on the value so far.
std::string translate_form_name(std::string code) {
  const FormCodeTable& table = state->form_code_table;
  for (int r = 1; r <= kFormCodeRows; ++r) {
    const auto& row = table[static_cast<size_t>(r)];
    if (code == row[2]) code = row[1];
    if (code == row[3]) code = row[1];
    if (code == row[2] + "^") code = row[1] + "^";
    if (code == row[3] + "^") code = row[1] + "^";
  }
  return code;
}

void log_count(int n) {
  log_line("... max " + std::to_string(kFormExceptionCapacity) + ", kasutatud " + std::to_string(n));
}

// One line of the sorted copy: the six fields joined by commas.
std::string copy_line(const yxtype& r) {
  return r.tyypliik + "," + r.vormilemma + "," + r.vormityvi + "," + r.erandvorm + "," + r.vormikood + "," +
         r.tingimus;
}

// The record of a line of the sorted copy, trimmed (a line without its flag
// thus holds a form that stands alone).
yxtype parse_copy_line(const std::string& raw) {
  yxtype record;
  split_copy_line(morph::trim(raw),
                  {&record.tyypliik, &record.vormilemma, &record.vormityvi, &record.erandvorm, &record.vormikood},
                  record.tingimus);
  return record;
}

bool same_record(const yxtype& a, const yxtype& b) {
  return a.tyypliik == b.tyypliik && a.vormilemma == b.vormilemma && a.vormityvi == b.vormityvi &&
         a.erandvorm == b.erandvorm && a.vormikood == b.vormikood && a.tingimus == b.tingimus;
}

// Reads the sorted copy as it is: record k from line k (an empty line leaves
// its record empty), no comment test, no sorting.
void read_sorted_copy(const std::string& name, FormExceptionTable& table) {
  const std::vector<std::string> lines = read_data_lines(name);
  int k = 0;
  for (const std::string& line : lines) {
    if (k >= kFormExceptionCapacity) break;
    table[static_cast<size_t>(++k)] = parse_copy_line(line);
  }
  log_count(k);
}

// The record of a "form2.exc" line, laid out as an analysis line:
// "word =stem  (code  >lemma !type". False for a line without a lemma, or
// one whose record the sorted copy could not give back unchanged (a comma in
// a field, a type code beginning with a blank).
bool parse_form2_line(const std::string& line, yxtype& record) {
  std::string rest = line;
  record.erandvorm = take_word(rest, 1);
  record.vormityvi = take_word(rest, 2);
  record.vormikood = translate_form_name(take_word(rest, 0));
  rest.erase(0, std::min<size_t>(rest.size(), 2));
  record.vormilemma = take_word(rest, 1);
  record.tyypliik = rest;
  record.tingimus = std::string(1, kFormTwoFlag);
  return !record.vormilemma.empty() && same_record(parse_copy_line(copy_line(record)), record);
}

}  // namespace

void split_copy_line(const std::string& line, std::string* const (&fields)[kCopyTextFields], std::string& flag) {
  size_t start = 0;
  for (std::string* field : fields) {
    const size_t comma = line.find(',', start);
    if (comma == std::string::npos) {
      *field = line.substr(start);
      return;
    }
    *field = line.substr(start, comma - start);
    start = comma + 1;
  }
  if (start < line.size()) flag = line.substr(start, 1);
}

std::string extract_marks(const std::string& field) {
  std::string text = field;
  int removed = 0;
  for (size_t i = text.size(); i > 0 && removed < kMarksRemoved; --i) {
    if (std::strchr(kMarkCharacters, text[i - 1]) != nullptr && text[i - 1] != '\0') {
      text.erase(i - 1, 1);
      ++removed;
    }
  }
  return text;
}

void load_form_exceptions() {
  const std::string name = locate_data_file(kSortedCopy);
  if (name.empty()) {
    log_line(kRebuildNote);
    build_form_exceptions();
    return;
  }
  FormExceptionTable& table = state->form_exceptions;
  clear_table(table);
  read_sorted_copy(name, table);
}

void build_form_exceptions() {
  FormExceptionTable& table = state->form_exceptions;
  clear_table(table);
  int n = 0;

  std::string name = locate_data_file("form.exc");
  if (!name.empty()) read_exception_source(name, table, n, parse_form_exc_line);

  name = locate_data_file("form2.exc");
  if (!name.empty()) read_exception_source(name, table, n, parse_form2_line);

  sort_exception_table(table, n);
  log_count(n);

  std::vector<std::string> lines;
  for (int k = 1; k <= kFormExceptionCapacity; ++k) {
    const yxtype& record = table[static_cast<size_t>(k)];
    if (!record.vormilemma.empty()) lines.push_back(copy_line(record));
  }
  if (!morph::write_lines_crlf(kSortedCopy, lines)) throw std::runtime_error("cannot create form.srt");
}

bool analyse_exceptional_form(const anablokk& record, std::string_view key) {
  const FormExceptionTable& table = state->form_exceptions;
  auto at = [&table](int pos) -> const yxtype& { return table[static_cast<size_t>(pos)]; };

  int pos = 1;
  int step = kFormExceptionFirstStep;
  while (step >= kFormExceptionLastStep) {
    if (pos + step <= kFormExceptionCapacity && !at(pos + step).erandvorm.empty() &&
        sorts_before(at(pos + step).erandvorm, key))
      pos += step;
    else
      step /= 2;
  }
  while (pos <= kFormExceptionCapacity && !at(pos).vormilemma.empty() && sorts_before(at(pos).erandvorm, key))
    ++pos;

  bool stands_alone = false;
  while (pos <= kFormExceptionCapacity && !at(pos).vormilemma.empty() && at(pos).erandvorm == key) {
    const yxtype& found = at(pos);
    anablokk line = record;
    line.x_vormityvi = found.vormityvi;
    line.x_vormikood = found.vormikood;
    line.x_vormilemma = found.vormilemma;
    line.x_tyypliik = found.tyypliik;
    emit_analysis(line);
    if (found.tingimus != std::string(1, kAddedFlag)) stands_alone = true;
    ++pos;
  }
  return stands_alone;
}

bool form_exception_starred(const anablokk& record) {
  const FormExceptionTable& table = state->form_exceptions;
  for (int k = 1; k <= kFormExceptionCapacity; ++k) {
    const yxtype& r = table[static_cast<size_t>(k)];
    if (r.vormilemma.empty()) break;
    // The lemma first: lemmas differ most, often in length already, while
    // form codes are all of one length.
    if (r.vormilemma == record.x_vormilemma && r.vormikood == record.x_vormikood &&
        r.tyypliik == record.x_tyypliik)
      return r.tingimus == std::string(1, kStarredFlag);
  }
  return false;
}

}  // namespace lexparse

/*
 * Fills two tables in the shared state from one file and answers membership questions from them.
 * Each loader empties its own table first, so a repeated load replaces the old content. The
 * queries never load anything themselves: the matching loader must have run, or no character
 * belongs to a class.
 */
#include "lexparse/char_classes.h"

#include "lexparse/driver.h"
#include "lexparse/state.h"
#include "shared/cp1257.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

constexpr const char* kCharsFile = "chars.ini";

// White space removed from class lines: tab, LF, VT, FF, CR, blank and the
// no-break space.
bool is_line_space(unsigned char c) {
  return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ' || c == 0xA0;
}

// The cast matters where char is signed: a byte such as 0xF0 would turn into a huge index and
// bitset::set would throw.
void add_members(std::bitset<256>& set, const char* members) {
  for (const char* p = members; *p; ++p) set.set(static_cast<unsigned char>(*p));
}

std::string class_members_text(const std::bitset<256>& set) {
  std::string text;
  for (int c = 0; c < 256; ++c)
    if (set.test(static_cast<size_t>(c))) text.push_back(static_cast<char>(c));
  return text;
}

}  // namespace

void load_class_lines() {
  std::vector<std::string>& lines = state->class_lines;
  lines.clear();
  std::string name = locate_data_file(kCharsFile);
  if (name.empty()) {
    log_line(kBuiltinClassesNote);
    lines.emplace_back(kBuiltinConsonantLine);
    lines.emplace_back(kBuiltinVowelLine);
    return;
  }
  for (const std::string& raw : read_data_lines(name)) {
    std::string line;
    for (char c : raw)
      if (!is_line_space(static_cast<unsigned char>(c))) line.push_back(c);
    // The test sees the first character left after the white space is gone, so " W a e" is kept as
    // "Wae".
    if (!line.empty() && morph::cp1257_is_upper(static_cast<unsigned char>(line[0])))
      lines.push_back(std::move(line));
  }
}

void load_class_sets() {
  ClassSets& sets = state->class_sets;
  for (auto& set : sets) set.reset();
  // The built-in members come first, whether or not the file is there; the
  // letters themselves are no members here.
  add_members(sets['C'], kBuiltinConsonantLine + 1);
  add_members(sets['W'], kBuiltinVowelLine + 1);
  std::string name = locate_data_file(kCharsFile);
  if (name.empty()) {
    log_line(kBuiltinClassesNote);
    return;
  }
  for (const std::string& raw : read_data_lines(name)) {
    std::string line = morph::trim(raw);
    if (line.empty()) continue;
    unsigned char letter = static_cast<unsigned char>(line[0]);
    if (!is_class_letter(letter)) continue;
    std::bitset<256>& set = sets[letter];
    for (size_t i = 1; i < line.size(); ++i) set.set(static_cast<unsigned char>(line[i]));
    // Trimming leaves inner blanks, so "C b d" has just added the blank as a member along with b
    // and d.
    set.reset(' ');
  }
  log_line("... Klass C: " + class_members_text(sets['C']));
  log_line("... Klass W: " + class_members_text(sets['W']));
}

// A later line replaces an earlier one: after "Wae" and "Wo" only the second counts, whereas the
// class set holds a, e and o. The search starts at the class letter itself, so W matches class W
// here.
bool char_in_class_line(unsigned char ch, unsigned char letter) {
  const std::string* last = nullptr;
  for (const std::string& line : state->class_lines)
    if (!line.empty() && static_cast<unsigned char>(line[0]) == letter) last = &line;
  return last != nullptr && last->find(static_cast<char>(ch)) != std::string::npos;
}

bool is_class_letter(unsigned char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 0xA0 && ch <= 0xDF); }

bool in_class_set(unsigned char letter, unsigned char ch) { return state->class_sets[letter].test(ch); }

}  // namespace lexparse

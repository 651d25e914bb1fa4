// Reading the "@noomen" and "@verb" sections of the form-code file.
#include <string>
#include <vector>

#include "inflector/form_generator.h"
#include "inflector/line_pieces.h"
#include "inflector/load_errors.h"
#include "shared/textutil.h"

namespace inflector {

namespace {

bool is_row_start(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-'; }

// Tokens are the maximal runs of characters other than "," and the blank;
// empty fields vanish and a tab is an ordinary character.
std::vector<std::string> row_tokens(const std::string& line) {
  std::vector<std::string> tokens;
  size_t at = 0;
  while (at < line.size()) {
    size_t end = line.find_first_of(", ", at);
    if (end == std::string::npos) end = line.size();
    if (end > at) tokens.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return tokens;
}

}  // namespace

void FormGenerator::loadFormCodes(const char* fileName) {
  loadFormCodeSection(fileName, "@noomen", nominalNames, 0, nominalFormCount);
  loadFormCodeSection(fileName, "@verb", verbNames, kVerbBase, verbFormCount);
}

// The table holds 100 rows of names of 29 characters: rows after the 100th
// of a section are not read, and a longer name is cut to 29 characters in
// its cell (the map keeps the form code as written).
void FormGenerator::loadFormCodeSection(const char* fileName, const char* tag, NameTable& names, int32_t base,
                                        int32_t& count) {
  count = 0;
  std::vector<std::string> lines;
  if (!read_line_pieces(fileName, lines)) fail_cannot_open(fileName);
  const std::string header(tag);
  size_t i = 0;
  while (i < lines.size() && lines[i].compare(0, header.size(), header) != 0) ++i;
  if (i == lines.size()) return;
  for (++i; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '@') break;
    if (line.empty() || !is_row_start(line[0])) continue;
    if (count >= kSectionRows) break;
    std::vector<std::string> tokens = row_tokens(line);
    for (size_t t = 0; t < tokens.size() && t < static_cast<size_t>(kNameCells); ++t) morph::copy_to_buffer(names[count][t], kTextSize, tokens[t]);
    if (tokens.size() >= static_cast<size_t>(kNameCells)) formCodes.emplace(tokens[2], count + base);
    ++count;
  }
}

}  // namespace inflector

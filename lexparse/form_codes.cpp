#include "lexparse/form_codes.h"

#include <vector>

#include "lexparse/driver.h"
#include "lexparse/state.h"
#include "shared/textutil.h"

namespace lexparse {

void load_form_codes() {
  FormCodeTable& table = state->form_code_table;
  for (auto& row : table)
    for (auto& cell : row) cell = kNoFormCode;
  std::string name = locate_data_file("fcodes.ini");
  if (name.empty()) return;
  state->fcodes_found = true;
  int next_row = 1;
  for (const std::string& raw : read_data_lines(name)) {
    if (next_row > kFormCodeFileRows) break;
    std::string line = morph::trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '@') continue;
    // The first three commas split the line into the names 1 and 2, the code
    // and the rest (form name 4); missing fields stay empty, and the text
    // after the last comma present is form name 4.
    std::string fields[3];
    int found = 0;
    size_t start = 0;
    while (found < 3) {
      size_t comma = line.find(',', start);
      if (comma == std::string::npos) break;
      fields[found++] = line.substr(start, comma - start);
      start = comma + 1;
    }
    auto& row = table[static_cast<size_t>(next_row)];
    row[2] = fields[0];
    row[3] = fields[1];
    row[1] = fields[2];
    row[4] = line.substr(start);
    ++next_row;
  }
}

}  // namespace lexparse

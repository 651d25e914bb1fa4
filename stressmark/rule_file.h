// The marking rules of "quantmark.rul".
#ifndef STRESSMARK_RULE_FILE_H
#define STRESSMARK_RULE_FILE_H

#include <string>
#include <vector>

#include "stressmark/treegel.h"

namespace stressmark {

// The rules that the lines give, in line order.
std::vector<Treegel> parse_rule_lines(const std::vector<std::string>& lines);

// Reads the rules of the file into rules (left empty when the file is
// missing). False when the file exists but cannot be read.
bool load_rules(const std::string& file_name, std::vector<Treegel>& rules);

}  // namespace stressmark

#endif

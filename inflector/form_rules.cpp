// Reading "form.rul" into the rule sets of the generator.
#include "inflector/form_rules.h"

#include <climits>
#include <string>
#include <vector>

#include "inflector/form_generator.h"
#include "inflector/line_pieces.h"
#include "inflector/load_errors.h"

namespace inflector {

void RuleSet::addRule(int formIndex, const FormRule& rule) {
  if (formIndex < 0 || formIndex >= kFormIndices) return;
  rules[formIndex].push_back(rule);
  if (count <= formIndex) count = formIndex + 1;
}

namespace {

bool is_statement_start(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

// The number after "tyyp=": leading white space and a sign are taken, the
// number ends at the first non-digit, no digits give 0. Values beyond the
// range of int are held at its end (they are no type number either way).
long type_number_after(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    if (value < INT_MAX) value = value * 10 + (text[at] - '0');
  }
  return negative ? -value : value;
}

// Reads the alternatives "stem code[ending]" joined by "|" or "&" that
// begin at text[at]. A character after "]" other than "|" or "&" ends the
// line. False when the line breaks the layout: an alternative without "["
// or without "]" after it (so also nothing after ":", or a line that ends in
// "|" or "&"), or a stem code or ending of more than 11 characters.
bool read_alternatives(const std::string& text, size_t at, std::vector<FormRule>& alternatives) {
  for (;;) {
    size_t open = text.find('[', at);
    if (open == std::string::npos) return false;
    size_t close = text.find(']', open + 1);
    if (close == std::string::npos) return false;
    FormRule rule;
    rule.stemCode = text.substr(at, open - at);
    rule.ending = text.substr(open + 1, close - open - 1);
    if (rule.stemCode.size() > kRulePartSize || rule.ending.size() > kRulePartSize) return false;
    char next = close + 1 < text.size() ? text[close + 1] : '\0';
    rule.orElse = next == '|' ? 1 : 0;
    alternatives.push_back(std::move(rule));
    if (next != '|' && next != '&') return true;
    at = close + 2;
  }
}

}  // namespace

// Lines that break the layout (no ":", alternatives without "[" or "]",
// over-long stem codes or endings) are skipped whole, and so are the rule
// lines under a type number outside 0 to 40, which has no rule set.
void FormGenerator::loadRules(const char* fileName) {
  std::vector<std::string> lines;
  if (!read_line_pieces(fileName, lines)) fail_cannot_open(fileName);
  long currentType = 0;
  for (const std::string& line : lines) {
    if (line.empty() || !is_statement_start(line[0])) continue;
    if (line.compare(0, 5, "tyyp=") == 0) {
      currentType = type_number_after(line.substr(5));
      continue;
    }
    if (currentType < 0 || currentType >= kRuleSetCount) continue;
    size_t colon = line.rfind(':');
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon < kRuleKeySize ? colon : kRuleKeySize);
    auto found = formCodes.find(key);
    if (found == formCodes.end()) continue;
    int formIndex = found->second >= kVerbBase ? found->second - kVerbBase : found->second;
    RuleSet& set = ruleSets[currentType];
    if (colon + 1 < line.size() && line[colon + 1] == 'X') {
      set.addRule(formIndex, FormRule{"X", "", 0});
      continue;
    }
    std::vector<FormRule> alternatives;
    if (!read_alternatives(line, colon + 1, alternatives)) continue;
    for (const FormRule& rule : alternatives) set.addRule(formIndex, rule);
  }
}

}  // namespace inflector

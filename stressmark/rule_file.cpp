#include "stressmark/rule_file.h"

#include "shared/textfile.h"
#include "shared/textutil.h"
#include "stressmark/data_lines.h"

namespace stressmark {

namespace {

// Pattern shorthands: "!W" is a non-vowel or the start of the word, "W1W1"
// a doubled vowel, "W1W2" two different vowels. Rewritten in this order.
std::string rewrite_pattern(const std::string& pattern) {
  std::string p = morph::replace_all(pattern, "!W", "0");
  p = morph::replace_all(p, "W1W1", "1W");
  return morph::replace_all(p, "W1W2", "2W");
}

}  // namespace

std::vector<Treegel> parse_rule_lines(const std::vector<std::string>& lines) {
  std::vector<Treegel> rules;
  std::string current_key;
  for (const std::string& raw : lines) {
    std::string line = drop_trailing_blanks(raw);
    if (is_skipped_line(line)) continue;

    size_t tab1 = line.find('\t');
    if (tab1 == std::string::npos) continue;
    // A line with an empty first field keeps the type key of the lines before.
    if (tab1 > 0) current_key = line.substr(0, tab1);

    size_t tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos || tab2 == tab1 + 1) continue;
    std::string pattern = line.substr(tab1 + 1, tab2 - tab1 - 1);

    size_t tab3 = line.find('\t', tab2 + 1);
    if (tab3 == std::string::npos || tab3 == tab2 + 1) continue;
    std::string count = line.substr(tab2 + 1, tab3 - tab2 - 1);
    if (count[0] < '0' || count[0] > '9') continue;

    if (tab3 + 1 >= line.size()) continue;
    size_t tab4 = line.find('\t', tab3 + 1);
    size_t template_end = tab4 == std::string::npos ? line.size() : tab4;

    Treegel rule;
    rule.sisend = line;
    rule.tp = current_key;
    rule.rg = rewrite_pattern(pattern);
    rule.ss = count[0] - '0';
    rule.spluss = count.size() > 1 && count[1] == '+';
    rule.mall = line.substr(tab3 + 1, template_end - tab3 - 1);
    rules.push_back(std::move(rule));
  }
  return rules;
}

bool load_rules(const std::string& file_name, std::vector<Treegel>& rules) {
  rules.clear();
  if (!morph::file_exists(file_name)) return true;
  std::vector<std::string> lines;
  if (!morph::load_text_file(file_name, lines)) return false;
  rules = parse_rule_lines(lines);
  return true;
}

}  // namespace stressmark

#include "lexparse/compound_rules.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "lexparse/char_classes.h"
#include "lexparse/driver.h"
#include "lexparse/state.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

constexpr const char* kFonoerFile = "fonoer.ls";
constexpr const char* kExceptionsFile = "erandid.ls";
constexpr const char* kRuleFiles[] = {"reeglid.ls", "kompo.ls"};
constexpr std::string_view kEndOfRules = "*****";

// Accepted tails when "fonoer.ls" is missing, in this order.
constexpr const char* kBuiltinTails[] = {"ei", "ea", "au", "\xF5\x65", "ao", "oa",
                                         "eo", "\xE4i", "\xF5u", "\xF6\xF6", "mis", "kus"};

CompoundRules& rules() { return state->compound_rules; }

// Pattern characters that consume no word character.
bool is_skipped(char c) { return c == '+' || c == '=' || c == '?' || c == '_'; }

void add_rule(RuleTable& table, std::string line, char sign) {
  if (table.count >= kRuleSlots) return;  // rules beyond the capacity are ignored
  ls_reeglityyp rule;
  if (!line.empty() && line.back() == '$') {
    line.pop_back();
    rule.lqpp = true;
  }
  if (!line.empty() && line.front() == '^') {
    line.erase(0, 1);
    rule.algus = true;
  }
  size_t at = line.find(sign);
  if (at == std::string::npos) return;
  rule.r1 = line.substr(0, at);
  rule.r2 = line.substr(at + 1);
  table.rules[table.count++] = std::move(rule);
}

}  // namespace

void load_fonoer() {
  CompoundRules& r = rules();
  for (std::string& tail : r.accepted_tails) tail.clear();
  r.accepted_count = 0;
  std::string path = locate_data_file(kFonoerFile);
  if (path.empty()) {
    for (const char* tail : kBuiltinTails) r.accepted_tails[r.accepted_count++] = tail;
  } else {
    for (const std::string& raw : read_data_lines(path)) {
      std::string line = morph::trim(raw);
      if (line.empty() || line[0] == '#' || line[0] == ';') continue;
      if (r.accepted_count >= kAcceptedTailSlots) break;
      r.accepted_tails[r.accepted_count++] = std::move(line);
    }
  }
  log_line("... max " + std::to_string(kAcceptedTailSlots) + ", kasutatud " + std::to_string(r.accepted_count));
}

void file_rule(const std::string& line) {
  // "+" lines and lines with neither "_" nor "=" take no part in the analysis.
  if (line.find('+') != std::string::npos) return;
  if (line.find('_') != std::string::npos)
    add_rule(rules().blocking_rules, line, '_');
  else if (line.find('=') != std::string::npos)
    add_rule(rules().allowing_rules, line, '=');
}

void load_rule_files() {
  CompoundRules& r = rules();
  r.blocking_rules.count = 0;
  r.allowing_rules.count = 0;
  // The exception list takes no part in any analysis: it is only looked up,
  // so that the start-up log shows whether it is there.
  locate_data_file(kExceptionsFile);
  for (const char* name : kRuleFiles) {
    std::string path = locate_data_file(name);
    if (path.empty()) continue;
    for (const std::string& raw : read_data_lines(path)) {
      std::string line = morph::trim(raw);
      if (line.substr(0, kEndOfRules.size()) == kEndOfRules) break;
      if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
      file_rule(line);
    }
  }
}

bool match_right_context(std::string_view word, std::string_view pattern, size_t p, bool to_end) {
  if (p == 0) return false;
  size_t k = 0;
  for (char c : pattern) {
    if (is_skipped(c)) continue;
    if (p + k > word.size()) return false;
    unsigned char w = static_cast<unsigned char>(word[p + k - 1]);
    unsigned char pc = static_cast<unsigned char>(c);
    bool ok = is_class_letter(pc) ? char_in_class_line(w, pc) : (c == '.' || pc == w);
    if (!ok) return false;
    ++k;
  }
  return !to_end || p + k == word.size() + 1;
}

bool match_left_context(std::string_view word, std::string_view pattern, size_t p, bool to_start) {
  if (p > word.size()) return false;
  size_t i = p;
  for (auto it = pattern.rbegin(); it != pattern.rend(); ++it) {
    char c = *it;
    if (is_skipped(c)) continue;
    if (i == 0) return false;
    unsigned char w = static_cast<unsigned char>(word[i - 1]);
    unsigned char pc = static_cast<unsigned char>(c);
    bool ok = is_class_letter(pc) ? in_class_set(pc, w) : (c == '.' || pc == w);
    if (!ok) return false;
    --i;
  }
  return !to_start || i == 0;
}

bool boundary_blocked(std::string_view word, size_t p) {
  if (p == 0) return false;
  const CompoundRules& r = rules();
  auto matches = [&](const ls_reeglityyp& rule) {
    return match_left_context(word, rule.r1, p - 1, rule.algus) && match_right_context(word, rule.r2, p, rule.lqpp);
  };
  for (size_t i = 0; i < r.allowing_rules.count; ++i)
    if (matches(r.allowing_rules.rules[i])) return false;
  for (size_t i = 0; i < r.blocking_rules.count; ++i)
    if (matches(r.blocking_rules.rules[i])) return true;
  return false;
}

bool bad_part_shape(std::string_view word, size_t s, size_t n) {
  // A part that reaches outside the word is cut at its end.
  std::string_view t = (s == 0 || s > word.size()) ? std::string_view() : word.substr(s - 1, n);
  n = t.size();
  if (n <= 1) return true;
  const CompoundRules& r = rules();
  for (size_t i = 0; i < r.accepted_count; ++i)
    if (t == r.accepted_tails[i]) return false;
  if (n == 2) return true;
  // Only the short shapes below are rejected, so a longer part needs nothing
  // but a vowel. The compound pass asks this for every tail of a word, so the
  // scan tests the members of class W directly.
  constexpr size_t kLongestRejectedShape = 5;
  const std::bitset<256>& vowels = state->class_sets['W'];
  auto is_vowel = [&](char c) { return vowels.test(static_cast<unsigned char>(c)); };
  if (n > kLongestRejectedShape) return std::none_of(t.begin(), t.end(), is_vowel);
  std::string shape;
  for (char c : t) shape.push_back(is_vowel(c) ? 'W' : 'C');
  if (shape.find('W') == std::string::npos) return true;
  return shape == "CCW" || shape == "CCCW" || shape == "CWC" || shape == "CCWC" || shape == "CCCWC";
}

}  // namespace lexparse

// Compound boundary rules and the shape check of compound parts.
#ifndef LEXPARSE_COMPOUND_RULES_H
#define LEXPARSE_COMPOUND_RULES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexparse {

inline constexpr size_t kAcceptedTailSlots = 100;
inline constexpr size_t kRuleSlots = 500;

// One boundary rule: the contexts left and right of the cut.
struct ls_reeglityyp {
  std::string r1;      // left context
  std::string r2;      // right context
  bool algus = false;  // the left context must reach the start of the word
  bool lqpp = false;   // the right context must reach the end of the word
};

struct RuleTable {
  std::array<ls_reeglityyp, kRuleSlots> rules;
  uint16_t count = 0;
};

struct CompoundRules {
  std::array<std::string, kAcceptedTailSlots> accepted_tails;
  size_t accepted_count = 0;
  RuleTable blocking_rules;
  RuleTable allowing_rules;
};

// Reads "fonoer.ls" (the twelve built-in tails when it is missing).
void load_fonoer();
// Reads "erandid.ls", "reeglid.ls" and "kompo.ls".
void load_rule_files();

// Sorts one rule line into its table; lines of no kind are dropped.
void file_rule(const std::string& line);

// The pattern matched forward from the 1-based position p of the word.
bool match_right_context(std::string_view word, std::string_view pattern, size_t p, bool to_end);
// The pattern matched backward, its last character at the 1-based position p.
bool match_left_context(std::string_view word, std::string_view pattern, size_t p, bool to_start);
// True when a cut before the character at the 1-based position p is forbidden.
bool boundary_blocked(std::string_view word, size_t p);
// True when the n characters from the 1-based position s cannot stand as the
// tail of a compound.
bool bad_part_shape(std::string_view word, size_t s, size_t n);

}  // namespace lexparse

#endif

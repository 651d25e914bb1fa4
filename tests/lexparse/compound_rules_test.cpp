// The accepted tails, the boundary-rule files, the two context matchers and
// the shape check of compound tails.
#include <gtest/gtest.h>

#include <string>

#include "lexparse/char_classes.h"
#include "lexparse/compound_rules.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

using CompoundRulesTest = UnitState;

// Reads chars.ini (both ways), fonoer.ls and the rule files, as loading does.
void load_rules() {
  load_class_lines();
  load_class_sets();
  load_fonoer();
  load_rule_files();
}

bool tail_rejected(const std::string& tail) {
  const std::string word = "kala" + tail;
  return bad_part_shape(word, 5, tail.size());
}

TEST_F(CompoundRulesTest, ShapeOfTailsWithTheBuiltInAcceptedTails) {
  load_rules();
  EXPECT_NE(log().find("EI LEIA FAILI fonoer.ls\r\n... max 100, kasutatud 12\r\n"), std::string::npos);
  const struct {
    const char* tail;
    bool rejected;
  } cases[] = {
      {"", true},          {"a", true},
      {"ei", false},       {"\xF6\xF6", false},     {"\xF5" "e", false},  // accepted two-character tails
      {"ab", true},        {"ie", true},                                   // other two-character tails
      {"mis", false},      {"kus", false},          {"mas", true},        // CWC only when accepted
      {"Mis", true},                                                      // accepted tails match exactly
      {"krt", true},       {"krrrrrrt", true},                            // consonants only
      {"tra", true},       {"stra", true},          {"kram", true},       {"stram", true},
      {"\xF0\xF0" "a", true},   {"\xFE\xFE\x61", true},   {"\xF0\xFE\xFE\xF5\x6C", true},  // š, ž: CCW, CCCWC
      {"\xFEuri", false},
      {"vars", false},     {"ast", false},          {"maja", false},
      {"strata", false},   {"krrrrra", false},                            // longer parts need a vowel only
  };
  for (const auto& c : cases) EXPECT_EQ(tail_rejected(c.tail), c.rejected) << c.tail;
}

TEST_F(CompoundRulesTest, ShapeCheckStaysInsideTheWord) {
  load_rules();
  EXPECT_TRUE(bad_part_shape("kala", 0, 2));
  EXPECT_TRUE(bad_part_shape("kala", 5, 2));
  EXPECT_TRUE(bad_part_shape("kala", 4, 3));   // only "a" is left
  EXPECT_FALSE(bad_part_shape("kalei", 4, 9));  // "ei"
}

TEST_F(CompoundRulesTest, FonoerReplacesTheBuiltInTails) {
  dir.write("fonoer.ls", "# tails\n; more\n  ab  \n\ns\xF5\n");
  load_rules();
  EXPECT_NE(log().find("Avan jooksvast kataloogist: fonoer.ls\r\n... max 100, kasutatud 2\r\n"), std::string::npos);
  EXPECT_FALSE(tail_rejected("ab"));
  EXPECT_TRUE(tail_rejected("ei"));
  EXPECT_TRUE(tail_rejected("mis"));
}

TEST_F(CompoundRulesTest, FonoerKeepsTheFirstHundredTails) {
  std::string text;
  for (int i = 0; i < 100; ++i) text.append("x").append(std::to_string(i)).append("\n");
  text += "ab\n";
  dir.write("fonoer.ls", text);
  load_rules();
  EXPECT_NE(log().find("... max 100, kasutatud 100\r\n"), std::string::npos);
  EXPECT_TRUE(tail_rejected("ab"));
  EXPECT_FALSE(bad_part_shape("x99", 1, 3));
}

// The cut of "kalamaja" before its fifth character, "kala|maja".
struct RuleCase {
  const char* reeglid;
  const char* kompo;
  bool blocked;
};

TEST_F(CompoundRulesTest, RuleLinesAndTheirMatching) {
  const RuleCase cases[] = {
      {"", "", false},
      {"a_m", "", true},
      {"x_y\na_m", "", true},
      {"a_m", "la=ma", false},              // an allowing rule wins ...
      {"la=ma", "a_m", false},              // ... from either file, in either order
      {"a_+m", "", false},                  // a "+" line takes no part
      {"a=+m\na_m", "", true},
      {"a_=m", "", true},                   // "_" before "=": blocking, the "=" skipped
      {"?a_m?", "", true},                  // "?" is skipped in a context
      {"a?m", "", false},                   // neither "_" nor "=": no rule
      {"# a_m\n; a_m\n[a_m]", "", false},   // comments and section lines
      {"   a_m   ", "", true},              // trimmed
      {"^kala_m", "", true},                // "^": the left context begins the word
      {"^ala_m", "", false},
      {"ala_m", "", true},
      {"a_maja$", "", true},                // "$": the right context ends the word
      {"a_maj$", "", false},
      {"a_maj", "", true},
      {"_", "", true},                      // empty contexts match everywhere
      {"_$", "", false},                    // an anchored empty right context only at the end
      {"^_", "", false},
      {".a_m.", "", true},                  // "." is any character
      {"W_C", "", true},                    // class letters
      {"C_W", "", false},
      {"A_m", "", false},                   // a class letter of an empty class
      {"la_", "", true},
      {"kalam_", "", false},                // the left context must fit before the cut
      {"a_majak", "", false},               // the right context must fit in the word
      {"*****\na_m", "", false},            // nothing after the end line is read ...
      {"*****", "a_m", true},               // ... but the next file is
      {"***** more\na_m", "", false},
      {"****\na_m", "", true},
  };
  for (const RuleCase& c : cases) {
    lexparse::state->compound_rules = CompoundRules();
    dir.write("reeglid.ls", c.reeglid);
    dir.write("kompo.ls", c.kompo);
    load_rules();
    EXPECT_EQ(boundary_blocked("kalamaja", 5), c.blocked) << c.reeglid << " | " << c.kompo;
  }
}

TEST_F(CompoundRulesTest, MissingRuleFilesBlockNothing) {
  load_rules();
  EXPECT_NE(log().find("EI LEIA FAILI erandid.ls\r\nEI LEIA FAILI reeglid.ls\r\nEI LEIA FAILI kompo.ls\r\n"),
            std::string::npos);
  for (size_t p = 0; p <= 9; ++p) EXPECT_FALSE(boundary_blocked("kalamaja", p)) << p;
}

TEST_F(CompoundRulesTest, ClassesOfTheTwoContexts) {
  // Without a C line the right context knows no class C, while the left
  // context still has the built-in consonants.
  const struct {
    const char* chars_ini;  // null: no file
    const char* rule;
    bool blocked;
  } cases[] = {
      {nullptr, "W_C", true},
      {nullptr, "CW_m", true},
      {"Waeiou\n", "W_C", false},
      {"Waeiou\n", "CW_m", true},
      {"Xm\n", "a_X", true},      // a class of the file, in the right context ...
      {"Xl\n", "X._m", true},     // ... and in the left one
      {"Xl\n", "Xa_m", true},
      {"Xk\n", "Xa_m", false},
  };
  for (const auto& c : cases) {
    lexparse::state->compound_rules = CompoundRules();
    lexparse::state->class_lines.clear();
    if (c.chars_ini != nullptr)
      dir.write("chars.ini", c.chars_ini);
    else
      dir.remove("chars.ini");
    dir.write("reeglid.ls", c.rule);
    load_rules();
    EXPECT_EQ(boundary_blocked("kalamaja", 5), c.blocked) << (c.chars_ini ? c.chars_ini : "-") << " " << c.rule;
  }
}

TEST_F(CompoundRulesTest, AtMostFiveHundredRulesOfEachKind) {
  const struct {
    int filler;  // rules of the same kind before the one that matters
    const char* rule;
    bool blocked;
  } cases[] = {
      {499, "a_m", true},
      {500, "a_m", false},
      {499, "a=m", false},  // the allowing rule stands beside a blocking "a_m"
      {500, "a=m", true},
  };
  for (const auto& c : cases) {
    lexparse::state->compound_rules = CompoundRules();
    const bool allowing = std::string(c.rule).find('=') != std::string::npos;
    std::string text;
    for (int i = 0; i < c.filler; ++i) text += allowing ? "x=y\n" : "x_y\n";
    text += c.rule + std::string("\n");
    dir.write("reeglid.ls", text);
    dir.write("kompo.ls", allowing ? "a_m\n" : "");
    load_rules();
    EXPECT_EQ(boundary_blocked("kalamaja", 5), c.blocked) << c.filler << " " << c.rule;
  }
}

TEST_F(CompoundRulesTest, ContextMatchersStayInsideTheWord) {
  load_rules();
  const struct {
    bool right;
    const char* pattern;
    size_t position;
    bool anchored;
    bool matches;
  } cases[] = {
      {true, "", 5, true, true},       // one past the end: an anchored empty context
      {true, "", 4, true, false},
      {true, "a", 4, true, true},
      {true, "a", 5, false, false},
      {true, "a", 0, false, false},
      {true, "a", 99, false, false},
      {false, "", 0, true, true},
      {false, "k", 1, true, true},
      {false, "k", 0, false, false},
      {false, "ka", 1, false, false},
      {false, "a", 99, false, false},
      {false, "+=?_", 0, true, true},  // only skipped characters
  };
  for (const auto& c : cases) {
    const bool result = c.right ? match_right_context("kala", c.pattern, c.position, c.anchored)
                                : match_left_context("kala", c.pattern, c.position, c.anchored);
    EXPECT_EQ(result, c.matches) << (c.right ? "right " : "left ") << c.pattern << " at " << c.position;
  }
}

}  // namespace
}  // namespace lexparse::test

// Mark templates and word-ending patterns, each case a rule of its own type
// key, marked through the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stressmark/marker_fixture.h"

namespace stressmark_test {
namespace {

std::string strip_hyphens(const std::string& form) {
  std::string plain;
  for (char c : form)
    if (c != '-') plain += c;
  return plain;
}

std::string key_of(size_t i) { return std::to_string(100 + i); }  // never a verb type

struct StepCase {
  std::string division;  // the word's division as partword gives it
  std::string alternative;
  std::string marked;  // the hyphenated form the alternative makes
};

void check_steps(const std::vector<StepCase>& cases) {
  std::string rules, partword;
  for (size_t i = 0; i < cases.size(); ++i) {
    rules += key_of(i) + "\t.\t0+\t" + cases[i].alternative + "\n";
    partword += strip_hyphens(cases[i].division) + "\t" + cases[i].division + "\n";
  }
  Marker marker({{"quantmark.rul", rules}, {"partword.txt", partword}});
  for (size_t i = 0; i < cases.size(); ++i) {
    const StepCase& c = cases[i];
    const std::string key = key_of(i);
    const std::string plain = strip_hyphens(c.marked);
    std::string full = plain + " " + key + "\r\n" + (plain.empty() ? "#" : plain) + " " + key + "\r\nR: " + plain +
                       " " + key + " " + c.marked + " (" + key + "\t.\t0+\t" + c.alternative + ")";
    EXPECT_EQ(marker.stress_with_rule(strip_hyphens(c.division) + " " + key), full.substr(0, 511))
        << c.division << " " << c.alternative.substr(0, 40);
  }
}

TEST(StressmarkTemplates, PlaceMark) {
  check_steps({
      {"tri-o", "2", "tr'i-o"},
      {"tri-o", "1", "tri-'o"},
      {"tri-o", "3", ""},  // too few syllables
      {"tri-o", "0", "tri-o"},
      {"tri-o", "99", ""},
      {"tri-o", "x", ""},  // no integer counts as 99
      {"tri-o", "-1", "tri-o"},
      {"tri-o", "99999999999", ""},
      {"tri-o", "\xA4", ""},  // the backtick without a number
      {"tri-o", "\xA4" "1", "tri-`o"},
      {"laul-jan-na", "\xA4" "2", "laul-j`an-na"},
      {"laul-jan-na", "3", "l'aul-jan-na"},
      {"muu-se-um", "\xA4" "3", "muu-se-um"},  // no backtick before a doubled vowel
      {"muu-se-um", "3", "m'uu-se-um"},
      {"muu-se-um", "\xA4" "1", "muu-se-`um"},
      {"isa", "1", "'isa"},
      {"isa", "2", ""},
      {"psst", "1", "psst"},     // no vowel: unchanged
      {"kr-io", "2", "kr-'io"},  // the first vowel may lie in a later syllable
      {"ab-", "1", "ab-"},       // an empty last syllable: unchanged
  });
}

TEST(StressmarkTemplates, ApplyMarksStepByStep) {
  std::string many_zero;
  for (int i = 0; i < 5000; ++i) many_zero += "0&";
  std::string many_marks;
  for (int i = 0; i < 3000; ++i) many_marks += "1&";
  check_steps({
      {"tri-o", "1&2", "tr'i-'o"},
      {"tri-o", "99&1", ""},
      {"tri-o", "1&99&0", ""},  // an empty form stays empty
      {"tri-o", "2&", ""},      // an empty step gives no form
      {"tri-o", many_zero + "1", "tri-'o"},
      {"tri-o", many_marks + "99", ""},
      {"tri-o", many_marks + "0", "tri-" + std::string(3000, '\'') + "o"},
  });
}

TEST(StressmarkTemplates, AlternativesAreSeparatedBySlashes) {
  Marker marker({{"quantmark.rul", "16\t.\t2\t2//1/99\n"}, {"partword.txt", "kala\tka-la\n"}});
  EXPECT_EQ(marker.stress("kala 16_S"), "k'ala 16_S| 16_S|kal'a 16_S| 16_S");
  // The empty form is a form of the form line too, once.
  EXPECT_EQ(crlf_lines(marker.stress_with_rule("kala 16_S"))[1], "k'ala||kal'a 16_S");
}

struct PatternCase {
  std::string word;
  std::string pattern;  // as written in the rule file
  bool fits;
};

void check_patterns(const std::vector<PatternCase>& cases, const std::string& chars_ini = "") {
  std::string rules;
  for (size_t i = 0; i < cases.size(); ++i) rules += key_of(i) + "\t" + cases[i].pattern + "\t0+\t0\n";
  Files files = {{"quantmark.rul", rules}};
  if (!chars_ini.empty()) files["chars.ini"] = chars_ini;
  Marker marker(files);
  for (size_t i = 0; i < cases.size(); ++i) {
    const PatternCase& c = cases[i];
    // A fitting rule always leaves its trace line.
    bool fitted = marker.stress_with_rule(c.word + " " + key_of(i)).find("\r\nR: ") != std::string::npos;
    EXPECT_EQ(fitted, c.fits) << "word '" << c.word << "' pattern '" << c.pattern << "'";
  }
}

TEST(StressmarkPatterns, MatchPattern) {
  check_patterns({
      {"kala", ".", true},
      {"", ".", false},
      {"", "+=?_", true},  // signs that consume nothing
      {"ab", "b+=?_", true},
      {"ab", "a_b", true},
      {"muu", "1W", true},
      {"mua", "1W", false},
      {"mua", "2W", true},
      {"muu", "2W", false},
      {"u", "1", false},  // no byte right of the last one
      {"a", "2", true},
      {"s", "2", false},
      {"a", "0a", true},  // the word used up at "0"
      {"a", "xyz0a", true},
      {"sa", "0a", true},
      {"ea", "0a", false},
      {"sa", "Ca", true},
      {"\xF0" "a", "Ca", true},  // š is a consonant
      {"ya", "Ca", false},
      {"\xF5", "W", true},  // õ is a vowel
      {"Wa", "Wa", true},   // a class letter matches itself
      {"Ka", "Ka", true},
      {"ka", "Ka", false},  // class K has no members without chars.ini
      {"\xC4", "\xC4", true},
      {"a", "..", false},
      {"kala", "xkala", false},
      {"kala", "ala", true},
      {"kala", "Ala", false},
      // The rewrites of the rule file.
      {"muu", "W1W1", true},
      {"mua", "W1W2", true},
      {"mua", "W1W1", false},
      {"a", "!Wa", true},
      {"sa", "!Wa", true},
      {"ea", "!Wa", false},
      {"pood", "!WW1W1C", true},
      {"kaup", "!WW1W1C", false},
  });
}

TEST(StressmarkPatterns, ClassesFromCharsIni) {
  check_patterns(
      {
          {"ka", "Ka", true},
          {"ga", "Ka", true},
          {"ha", "Ka", false},
          {"q", "W", true},  // added to the vowels
          {"a", "W", true},  // the built-in vowels stay
          {"a", "X", true},  // lines of one letter add up
          {"b", "X", true},
          {"c", "X", false},
          {"a\tb", "QQQ", true},  // a TAB is a member, the blank is not
          {"\xE4", "\xC4", true},
          {"x", "\xA4", false},  // no class letter: a literal byte
          {"\xA4", "\xA4", true},
          {"z", "Y", false},  // a line beginning with a digit is ignored
      },
      "  Kkg\r\nWq\n1Yz\nQ a\tb\nXa\nXb  \n\xC4\xE4\n\xA4x\nk\n");
}

// The class letters end at 0xC0 and 0xDF: a class of either one matches its
// members; the line of the byte after or before the range is no class line,
// and that byte in a pattern matches only itself.
TEST(StressmarkPatterns, ClassLettersAtTheEndsOfTheirRange) {
  check_patterns(
      {
          {"\xE4", "\xC0", true},
          {"\xF6", "\xDF", true},
          {"\xDF", "\xDF", true},
          {"\xE4", "\xDF", false},
          {"\xFC", "\xE0", false},
          {"\xE0", "\xE0", true},
          {"\xF5", "\xBF", false},
          {"\xBF", "\xBF", true},
      },
      "\xC0\xE4\n\xDF\xF6\n\xE0\xFC\n\xBF\xF5\n");
}

}  // namespace
}  // namespace stressmark_test

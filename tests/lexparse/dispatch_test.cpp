// Token dispatch: cleaning, the token classes of the numeral patterns, and
// the words with an apostrophe or a hyphen.
#include <gtest/gtest.h>

#include <string>

#include "lexparse/analysis_lines.h"
#include "lexparse/token_dispatch.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

TEST(CleanToken, KeepsLettersApostrophesAndHyphens) {
  struct CleanCase {
    const char* token;
    const char* word;
  };
  const CleanCase cases[] = {
      {"Maja", "maja"},
      {"\xD5UN\xC4", "\xF5un\xE4"},                  // capitals of the code page
      {"\xD0\xDE", "\xF0\xFE"},                      // Š Ž
      {"a b\tc", "abc"},                             // blanks and tabs join the word
      {"12abc!", "abc"},
      {"it`s it\xB4s", "it'sit's"},                  // backtick and acute accent
      {"\x8A\x8D\x8E\x9A\x9D\x9E", "??????"},
      {"-x-'", "-x-'"},
      {"\x01\x1F\x7F\x80\xA0\xBF", ""},
      {"\xC0\xD7\xDF\xE0\xF7\xFF", "\xE0\xD7\xDF\xE0\xF7\xFF"},  // the range 0xC0-0xFF stays
      {"", ""},
  };
  for (const CleanCase& c : cases) EXPECT_EQ(clean_token(c.token), c.word) << c.token;
}

TEST(TokenMatches, ClassesAndPatterns) {
  struct MatchCase {
    const char* token;
    const char* pattern;
    bool matches;
  };
  const MatchCase cases[] = {
      {"XIV", "roomanumbrid", true},
      {"MCMXCIX", "roomanumbrid", true},
      {"xiv", "roomanumbrid", false},
      {"MAX", "roomanumbrid", false},
      {"2024", "araabianumbrid", true},
      {"12-3", "araabianumbrid - araabianumbrid", true},
      {"12---3", "araabianumbrid - araabianumbrid", true},
      {"12-", "araabianumbrid - araabianumbrid", false},
      {"-3", "araabianumbrid - araabianumbrid", false},
      {"12-3-4", "araabianumbrid - araabianumbrid", false},
      {"12.", "araabianumbrid .", true},
      {"12...", "araabianumbrid .", true},
      {"12.3", "araabianumbrid .", false},
      {"Maja\xF5", "t\xE4hed", true},
      {"ma1", "t\xE4hed", false},
      {"\xD5UN\xD7", "suurt\xE4hed", true},
      {"\xF5UN", "suurt\xE4hed", false},
      {"\xF5un\xFF", "v\xE4iket\xE4hed", true},
      {"\xD5un", "v\xE4iket\xE4hed", false},
      {"cab", "abc", true},  // any other word: its own characters
      {"abd", "abc", false},
      {"", "abc", false},
      {"abc", "", false},
      {"a", "a  a", false},  // an empty part has no characters
  };
  for (const MatchCase& c : cases) EXPECT_EQ(token_matches(c.token, c.pattern), c.matches) << c.token << " / " << c.pattern;
}

// Only the first 19 parts of a pattern are used.
TEST(TokenMatches, AtMostNineteenParts) {
  std::string pattern;
  std::string token;
  for (int i = 0; i < 20; ++i) {
    if (i > 0) pattern += ' ';
    pattern += i % 2 == 0 ? 'a' : 'b';
    token += i % 2 == 0 ? 'a' : 'b';
  }
  EXPECT_FALSE(token_matches(token, pattern));               // the 20th letter is left over
  EXPECT_TRUE(token_matches(token.substr(0, 19), pattern));  // the 20th part is never asked
}

class DispatchTest : public UnitState {
 protected:
  DispatchTest() {
    set_ending(1, "0", "SG-NOM--");
    set_ending(2, "i", "SG-GEN--");
    set_ending(3, "0", "SG-GEN--");
    set_ending(4, "s", "SG-INE--");
  }
  void set_ending(int row, std::string ending, std::string code) {
    lex().apostrophe_endings[static_cast<size_t>(row)].formatiiv = std::move(ending);
    lex().apostrophe_endings[static_cast<size_t>(row)].vormikood = std::move(code);
  }
  std::string dispatch(const std::string& token) {
    lex().result_text.clear();
    lex().prefix_text.clear();
    lex().shown_word = clean_token(token);
    analyse_token(lex().shown_word);
    return log();
  }
};

TEST_F(DispatchTest, ApostropheAndHyphenEndings) {
  struct DispatchCase {
    const char* token;
    const char* lines;
  };
  const DispatchCase cases[] = {
      {"Tallinn'i", "tallinn'i =tallinn  (SG-GEN--  >tallinn !xx_Q\r\n"},
      // Every row with the ending gives a line.
      {"tallinn'", "tallinn' =tallinn  (SG-NOM--  >tallinn !xx_Q\r\ntallinn' =tallinn  (SG-GEN--  >tallinn !xx_Q\r\n"},
      // A clitic alone is looked up with the ending "0".
      {"tallinn'gi",
       "tallinn'gi =tallinn  (SG-NOM--^  >tallinn !xx_Q\r\ntallinn'gi =tallinn  (SG-GEN--^  >tallinn !xx_Q\r\n"},
      {"tallinn'igi", "tallinn'igi =tallinn  (SG-GEN--^  >tallinn !xx_Q\r\n"},
      {"tallinn'ski", "tallinn'ski =tallinn  (SG-INE--^  >tallinn !xx_Q\r\n"},
      // The last apostrophe splits.
      {"a'b'i", "a'b'i =a'b  (SG-GEN--  >a'b !xx_Q\r\n"},
      // gi after a letter outside ki_letters, ki after one inside: no
      // apostrophe ending; the plain word finds nothing here.
      {"tallinn'sgi", ""},
      {"tallinn'iki", ""},
      {"tallinn'x", ""},
      {"tallinn-i", "tallinn-i =tallinn  (SG-GEN--  >tallinn !xx_Q\r\n"},
      {"tallinn-ki",
       "tallinn-ki =tallinn  (SG-NOM--^  >tallinn !xx_Q\r\ntallinn-ki =tallinn  (SG-GEN--^  >tallinn !xx_Q\r\n"},
      {"a-b-i", "a-b-i =a-b  (SG-GEN--  >a-b !xx_Q\r\n"},
      {"tallinn-gi", ""},
      // "ki" after a letter of ki_letters is no clitic after a hyphen either.
      {"tallinn-iki", ""},
  };
  for (const DispatchCase& c : cases) EXPECT_EQ(dispatch(c.token), c.lines) << c.token;
}

TEST_F(DispatchTest, PartBeforeTheLastHyphenBecomesThePrefix) {
  struct PrefixCase {
    const char* token;
    const char* prefix;
  };
  const PrefixCase cases[] = {
      {"tallinn-gi", "tallinn-"},  // "gi" after a hyphen goes on to the prefix split
      {"a-b-c", "a-b-"},
      {"suur-maja", "suur-"},
      {"maja-", ""},               // a trailing hyphen is dropped
      {"maja", ""},
  };
  for (const PrefixCase& c : cases) {
    dispatch(c.token);
    EXPECT_EQ(lex().prefix_text, c.prefix) << c.token;
  }
}

}  // namespace
}  // namespace lexparse::test

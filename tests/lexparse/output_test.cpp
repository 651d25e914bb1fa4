// Whole analyses through the boundary: numerals in every output format and
// in headword mode, and the dispatch of cleaned words, with small data sets.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/testenv.h"
#include "tests/lexparse/compound_fixture.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

using morph::test::TempDir;

constexpr const char* kNumeralFcodes =
    "@noomen\n"
    "SgN,ains.nim,SG-NOM--,sg n\n"
    "@numbrid\n"
    "Num,arv,------xx,num\n";

struct NumeralCase {
  const char* token;
  const char* format1;  // null: no numeral, the fallback line
};

TEST(Numerals, AllPatternsInFormatOne) {
  const NumeralCase cases[] = {
      {"XIV", "XIV =XIV  (------xx  >XIV !xx_O\r\n"},
      {"MMXXVI", "MMXXVI =MMXXVI  (------xx  >MMXXVI !xx_O\r\n"},
      {"CIVIL", "CIVIL =CIVIL  (------xx  >CIVIL !xx_O\r\n"},  // capitals C D I L M V X only
      {"2026", "2026 =2026  (------xx  >2026 !xx_N\r\n"},
      {"1-2", "1-2 =1-2  (------xx  >1-2 !xx_N\r\n"},
      {"10--20", "10--20 =10--20  (------xx  >10--20 !xx_N\r\n"},
      {"12.", "12. =12.  (------xx  >12. !xx_O\r\n"},
      {"3..", "3.. =3..  (------xx  >3.. !xx_O\r\n"},
      {"xiv", nullptr},
      {"Xiv", nullptr},
      {"MAX", nullptr},
      {"12a", nullptr},
      {"1.2", nullptr},
      {"1-2-3", nullptr},
      {"-1", nullptr},
      {"12 ", nullptr},
  };
  TempDir dir;
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  for (const NumeralCase& c : cases) {
    const std::string expected = c.format1 != nullptr ? c.format1 : "### " + std::string(c.token) + "\r\n";
    EXPECT_EQ(lp.analyse(c.token), expected) << c.token;
  }
}

TEST(Numerals, FormatsTwoToFour) {
  TempDir dir;
  dir.write("fcodes.ini", kNumeralFcodes);
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  lp.sea_vxljundvorm(1);
  EXPECT_EQ(lp.analyse("12"), "12 =12  (Num  >12 !xx_N\r\n");
  lp.sea_vxljundvorm(2);
  EXPECT_EQ(lp.analyse("12"), "12 =12  (arv  >12 !xx_N\r\n");
  lp.sea_vxljundvorm(3);
  EXPECT_EQ(lp.analyse("12"), "    12+0 //_N_ num, // \xA4 12 =12  (------xx  >12 !xx_N\r\n");
  EXPECT_EQ(lp.analyse("IV"), "    IV+0 //_O_ num, // \xA4 IV =IV  (------xx  >IV !xx_O\r\n");
  EXPECT_EQ(lp.analyse("5."), "    5.+0 //_O_ num, // \xA4 5. =5.  (------xx  >5. !xx_O\r\n");
}

// In headword mode only form codes of the ending table are written; a
// numeral never gets a fallback line.
TEST(Numerals, HeadwordMode) {
  TempDir dir;
  morph::test::ScopedCwd cwd(dir.path());  // the switch reads the table from here
  dir.write("form-tab.ls", "0,SG-NOM--,,160\n");
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    lp.sea_marksqna(1);
    EXPECT_EQ(lp.analyse("12"), "");
    EXPECT_EQ(lp.analyse("XIV"), "");
    lp.sea_marksqna(0);
    EXPECT_EQ(lp.analyse("12"), "12 =12  (------xx  >12 !xx_N\r\n");
  }
  dir.write("form-tab.ls", "0,SG-NOM--,,160\nx,------xx,,41\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  lp.sea_marksqna(1);
  EXPECT_EQ(lp.analyse("12"), "12 =12  (------xx  >12 !xx_N\r\n");
}

// One noun and one indeclinable word, analysed through the real stand-ins.
class WordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("form-tab", "0,SG-NOM--,,160\n");
    dir.write("yla-tab", "i,SG-GEN--\n");
    dir.write("wordbase.txt", "L\tmaja\t16\t0\tmaja\nL\tkass\t16\t0\tkass\nL\t\xF6\xF6\t16\t0\t\xF6\xF6\n");
    dir.write("declclass.txt", "maja\t16_S\nkass\t16_S\n\xF6\xF6\t16_S\n");
    dir.write("indekl.ls", "risti-r\xE4sti 41_D\ntiki-taki 41_I\n");
    dir.write("fcodes.ini", "SgN,ains.nim,SG-NOM--,sg n\n");
    lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
  }
  TempDir dir;
  Lexparse lp;
};

TEST_F(WordsTest, CleanedWordsAndClitics) {
  struct WordCase {
    const char* token;
    const char* lines;
  };
  const WordCase cases[] = {
      {"maja", "maja =maja  (SG-NOM--  >maja !16_S\r\n"},
      {"Maja", "maja =maja  (SG-NOM--  >maja !16_S\r\n"},    // shown lower-cased
      {"MA JA!", "maja =maja  (SG-NOM--  >maja !16_S\r\n"},  // cleaning joins the letters
      {"majagi", "majagi =maja  (SG-NOM--^  >maja !16_S\r\n"},
      {"majaki", "### majaki\r\n"},                          // "ki" after a vowel is no clitic
      {"maja-", "maja- =maja  (SG-NOM--  >maja !16_S\r\n"},  // the cleaned token is shown
      {"suur-maja", "suur-maja =maja  (SG-NOM--  >suur-maja !16_S\r\n"},
      {"suur-majagi", "suur-majagi =maja  (SG-NOM--^  >suur-maja !16_S\r\n"},
      {"Tallinn'i", "tallinn'i =tallinn  (SG-GEN--  >tallinn !xx_Q\r\n"},
      {"ma'ja", "ma'ja =maja  (SG-NOM--  >maja !16_S\r\n"},  // no such ending: the apostrophe goes
  };
  for (const WordCase& c : cases) EXPECT_EQ(lp.analyse(c.token), c.lines) << c.token;
  // A capitalised token and its lower-case form are cached apart: both stay.
  EXPECT_EQ(lp.analyse("Maja"), lp.analyse("maja"));
}

// Which final "gi" and "ki" are clitics, and hyphenated indeclinable words,
// which are found whole before the part after the hyphen is looked at.
TEST_F(WordsTest, CliticsAfterConsonantsShortWordsAndHyphenatedIndeclinables) {
  struct WordCase {
    const char* token;
    const char* lines;
  };
  const WordCase cases[] = {
      {"kasski", "kasski =kass  (SG-NOM--^  >kass !16_S\r\n"},  // "ki" after a consonant
      {"kassgi", "### kassgi\r\n"},                             // "gi" after one is none
      {"\xF6\xF6gi", "\xF6\xF6gi =\xF6\xF6  (SG-NOM--^  >\xF6\xF6 !16_S\r\n"},  // four characters suffice
      // An apostrophe before a clitic alone: no apostrophe ending "0" here,
      // so the plain word is analysed with its clitic.
      {"kass'ki", "kass'ki =kass  (SG-NOM--^  >kass !16_S\r\n"},
      {"risti-r\xE4sti", "risti-r\xE4sti =risti-r\xE4sti  (--------  >risti-r\xE4sti !41_D\r\n"},
      {"risti-r\xE4stigi", "risti-r\xE4stigi =risti-r\xE4sti  (--------^  >risti-r\xE4sti !41_D\r\n"},
      // Found whole before its "ki", which here would be no clitic.
      {"tiki-taki", "tiki-taki =tiki-taki  (--------  >tiki-taki !41_I\r\n"},
  };
  for (const WordCase& c : cases) EXPECT_EQ(lp.analyse(c.token), c.lines) << c.token;
}

// The headword switch reads the ending table again at every call, also when
// its value stays the same.
TEST_F(WordsTest, HeadwordSwitchReadsTheEndingTableAtEveryCall) {
  morph::test::ScopedCwd cwd(dir.path());
  dir.write("form-tab", "0,SG-GEN--,,160\n");
  EXPECT_EQ(lp.analyse("maja"), "maja =maja  (SG-NOM--  >maja !16_S\r\n");  // the table of the load
  lp.sea_marksqna(0);
  EXPECT_EQ(lp.analyse("maja"), "maja =maja  (SG-GEN--  >maja !16_S\r\n");
}

// Headword mode without "form-tab.ls" keeps the table read from "form-tab";
// its filter then lets through only that table's form codes.
TEST_F(WordsTest, HeadwordModeWithoutItsTableKeepsTheTable) {
  morph::test::ScopedCwd cwd(dir.path());
  lp.sea_marksqna(1);
  EXPECT_EQ(lp.analyse("maja"), "maja =maja  (SG-NOM--  >maja !16_S\r\n");
  EXPECT_EQ(lp.analyse("12"), "");
  lp.sea_marksqna(0);
  EXPECT_EQ(lp.analyse("12"), "12 =12  (------xx  >12 !xx_N\r\n");
}

TEST_F(WordsTest, FormatsOfAWord) {
  lp.sea_vxljundvorm(1);
  EXPECT_EQ(lp.analyse("majagi"), "majagi =maja  (SgN^  >maja !16_S\r\n");
  lp.sea_vxljundvorm(2);
  EXPECT_EQ(lp.analyse("majagi"), "majagi =maja  (ains.nim^  >maja !16_S\r\n");
  lp.sea_vxljundvorm(3);
  // Format 4 checks the lemma dictionary; without one the guess pass writes
  // the analysis, marked "?".
  EXPECT_EQ(lp.analyse("majagi"), "    maja+gi //_S_ sg n, // \xA4 ?majagi =maja  (SG-NOM--^  >maja !16_S\r\n");
  EXPECT_EQ(lp.analyse("qqq"), "    qqq+0 //_Y_ ?, //\r\n");
}

// The part before a hyphen is split into front parts when the compound
// switch or headword mode is on; output format 4 does not ask for it.
TEST(HyphenPrefix, SplitIntoFrontPartsByTheCompoundSwitchOrHeadwordMode) {
  CompoundData data;
  data.file("osised.ls", "kala\nmaja\n");
  data.file("fcodes.ini", "@noomen\nSgN,ains.nim,SG-NOM--,sg n\n");
  const struct {
    bool compounds;
    bool headword;
    uint16_t format_value;  // 0 to 3 for formats 1 to 4
    const char* result;
  } cases[] = {
      {true, false, 0, "kalamaja-maja =maja  (SG-NOM--  >kala+maja-maja !16_S\r\n"},
      {false, false, 0, "kalamaja-maja =maja  (SG-NOM--  >kalamaja-maja !16_S\r\n"},
      {false, true, 0, "kalamaja-maja =maja  (SG-NOM--  >kala+maja-maja !16_S\r\n"},
      {false, false, 3,
       "    kalamaja-maja+0 //_S_ sg n, // \xA4 ?kalamaja-maja =maja  (SG-NOM--  >kalamaja-maja !16_S\r\n"},
      {true, false, 3,
       "    kala_maja-maja+0 //_S_ sg n, // \xA4 ?kalamaja-maja =maja  (SG-NOM--  >kala+maja-maja !16_S\r\n"},
  };
  for (const auto& c : cases) {
    Lexparse lp = data.load();
    ASSERT_TRUE(lp.lib.loaded());
    morph::test::ScopedCwd cwd(data.dir.path());  // the headword switch reads the ending table from here
    lp.sea_liitsqna(c.compounds);
    lp.sea_marksqna(c.headword);
    lp.sea_vxljundvorm(c.format_value);
    EXPECT_EQ(lp.analyse("kalamaja-maja"), c.result)
        << "compounds " << c.compounds << " headword " << c.headword << " format " << c.format_value + 1;
  }
}

}  // namespace
}  // namespace lexparse_test

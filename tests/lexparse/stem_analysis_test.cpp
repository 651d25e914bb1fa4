// Stem and ending analysis through the boundary: small ending tables and
// stand-in files made for each case. Also the words with an apostrophe or a
// hyphen, whose endings come from yla-tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

using Lines = std::vector<std::string>;

class StemAnalysisTest : public ::testing::Test {
 protected:
  // Writes the ending table and the stand-ins' files, then loads lexparse.
  void load(const std::string& form_tab, const std::string& declclass, const std::string& wordbase = "") {
    dir.write("form-tab", form_tab);
    dir.write("declclass.txt", declclass);
    dir.write("wordbase.txt", wordbase);
    lex = load_lexparse(dir.path());
    ASSERT_TRUE(lex.lib.loaded());
  }
  Lines analyse(const std::string& token) const { return crlf_lines(lex.analyse(token)); }

  morph::test::TempDir dir;
  Lexparse lex;
};

// Type 41 takes the stem as its lemma, so these tables need no wordbase: each
// row's form code tells which split gave the line.
struct SplitCase {
  const char* name;
  std::string word;
  std::string form_tab;
  Lines expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitTest : public StemAnalysisTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTest, StemsAndEndingsTriedShortestStemFirst) {
  const SplitCase& c = GetParam();
  std::string declclass;
  for (size_t i = 1; i <= c.word.size(); ++i) declclass += c.word.substr(0, i) + "\t41_D\n";
  load(c.form_tab, declclass);
  EXPECT_EQ(analyse(c.word), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(
        // A two-character word has one split: the whole word with "0".
        SplitCase{"TwoCharacters", "ab", "b,B-------,,41\n0,0-------,,41\n",
                  {"ab =ab  (0-------  >ab !41_D"}},
        // Nine characters: stems of 2 to 9.
        SplitCase{"NineCharacters", "abcdefghi",
                  "bcdefghi,8-------,,41\ncdefghi,7-------,,41\ni,1-------,,41\n0,0-------,,41\n",
                  {"abcdefghi =ab  (7-------  >ab !41_D", "abcdefghi =abcdefgh  (1-------  >abcdefgh !41_D",
                   "abcdefghi =abcdefghi  (0-------  >abcdefghi !41_D"}},
        // Twelve characters: stems of 4 to 12, endings of 8 down to 1, then "0".
        SplitCase{"TwelveCharacters", "abcdefghijkl",
                  "defghijkl,9-------,,41\nefghijkl,8-------,,41\nl,1-------,,41\n0,0-------,,41\n",
                  {"abcdefghijkl =abcd  (8-------  >abcd !41_D",
                   "abcdefghijkl =abcdefghijk  (1-------  >abcdefghijk !41_D",
                   "abcdefghijkl =abcdefghijkl  (0-------  >abcdefghijkl !41_D"}},
        // An empty ending ends the table.
        SplitCase{"EmptyEndingHidesLaterRows", "ab", "0,A-------,,41\nno comma\n0,B-------,,41\n",
                  {"ab =ab  (A-------  >ab !41_D"}},
        // Row 1 is compared whatever it holds; the scan stops before a later
        // row with an empty ending.
        SplitCase{"EmptyFirstRowIsPassed", "ab", "no comma\n0,B-------,,41\nno comma\n0,C-------,,41\n",
                  {"ab =ab  (B-------  >ab !41_D"}},
        // Rows are scanned in table order; the same analysis twice is written twice.
        SplitCase{"WrittenTwice", "ab", "0,A-------,,41\n0,B-------,,41,41\n0,A-------,,41\n",
                  {"ab =ab  (A-------  >ab !41_D", "ab =ab  (B-------  >ab !41_D",
                   "ab =ab  (B-------  >ab !41_D", "ab =ab  (A-------  >ab !41_D"}},
        // A row whose condition does not fit the stem gives nothing.
        SplitCase{"ConditionChecked", "abc", "c,N-------,!b,41\nc,Y-------,b,41\n",
                  {"abc =ab  (Y-------  >ab !41_D"}},
        // A one-character word has no split.
        SplitCase{"OneCharacter", "a", "0,0-------,,41\n", {"### a"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// A stem class other than 41 gives a line for a one-character stem too (its
// lemma list comes from wordbase), so these cases show which stem lengths
// are tried: from 2 for words of up to nine characters, else from n - 8.
TEST_F(StemAnalysisTest, ShortestStemAtNineAndTenCharacters) {
  load("bcdefghi,8-------,,160\ncdefghi,7-------,,160\n"
       "bcdefghij,9-------,,160\ncdefghij,8-------,,160\n",
       "aa\t16_S\nab\t16_S\n", "L\ta\t16\t0\taa\nL\tab\t16\t0\tab\n");
  EXPECT_EQ(analyse("abcdefghi"), (Lines{"abcdefghi =ab  (7-------  >ab !16_S"}));
  EXPECT_EQ(analyse("abcdefghij"), (Lines{"abcdefghij =ab  (8-------  >ab !16_S"}));
}

TEST_F(StemAnalysisTest, IndeclinableClassCallsNoWordbase) {
  // Were wordbase asked for (xy, 41, ""), the lemma would be zz.
  load("0,--------,,41\n", "xy\t41_D|41_I\nzz\t41_D\n", "L\txy\t41\t\tzz\n");
  EXPECT_EQ(analyse("xy"), (Lines{"xy =xy  (--------  >xy !41_D", "xy =xy  (--------  >xy !41_I"}));
}

TEST_F(StemAnalysisTest, StemClassGivesLemmasFromWordbaseAndTypesFromDeclclass) {
  load("s,SG-INE--,,161\n", "maja\t16_S|41_D\ntuba\t16_S\n",
       "L\tmaja\t16\t1\tmaja\nL\ttoa\t16\t1\ttuba\n");
  EXPECT_EQ(analyse("majas"), (Lines{"majas =maja  (SG-INE--  >maja !16_S"}));
  EXPECT_EQ(analyse("toas"), (Lines{"toas =toa  (SG-INE--  >tuba !16_S"}));
}

TEST_F(StemAnalysisTest, VerbClassAsksForTheLemmaWithMa) {
  load("ma,V-MA----,,270\nb,V-PR3S--,,272\n", "laulma\t27_V\nlaul\t16_S\n",
       "L\tlaul\t27\t0\tlaul\nL\tlaula\t27\t2\tlaul\n");
  EXPECT_EQ(analyse("laulma"), (Lines{"laulma =laul  (V-MA----  >laulma !27_V"}));
  EXPECT_EQ(analyse("laulab"), (Lines{"laulab =laula  (V-PR3S--  >laulma !27_V"}));
}

TEST_F(StemAnalysisTest, TypeNumberIsComparedAsText) {
  // The class 06 asks wordbase for type 6; of the type codes only "06" agrees.
  load("0,SG-NOM--,,060\n", "maja\t6_SX|06_S|16_S|06_A\n", "L\tmaja\t6\t0\tmaja\n");
  EXPECT_EQ(analyse("maja"), (Lines{"maja =maja  (SG-NOM--  >maja !06_S", "maja =maja  (SG-NOM--  >maja !06_A"}));
}

TEST_F(StemAnalysisTest, EveryTypeCodeOfEveryReadingIsTried) {
  load("0,SG-NOM--,,190,020\n", "muuseum\t19_S~02_S|02_A?19_A\n",
       "L\tmuuseum\t19\t0\tmuuseum\nL\tmuuseum\t2\t0\tmuuseum\n");
  EXPECT_EQ(analyse("muuseum"),
            (Lines{"muuseum =muuseum  (SG-NOM--  >muuseum !19_S", "muuseum =muuseum  (SG-NOM--  >muuseum !19_A",
                   "muuseum =muuseum  (SG-NOM--  >muuseum !02_S", "muuseum =muuseum  (SG-NOM--  >muuseum !02_A"}));
}

TEST_F(StemAnalysisTest, TypeListsThatAreNoListsGiveNothing) {
  load("0,SG-NOM--,,160\n", "aa\tS_16\nbb\t16\ncc\t16_S|x|16_A\n",
       "L\taa\t16\t0\taa\nL\tbb\t16\t0\tbb\nL\tcc\t16\t0\tcc\n");
  EXPECT_EQ(analyse("aa"), (Lines{"### aa"}));
  EXPECT_EQ(analyse("bb"), (Lines{"### bb"}));
  // The list stops where the rest begins with no digit.
  EXPECT_EQ(analyse("cc"), (Lines{"cc =cc  (SG-NOM--  >cc !16_S"}));
}

TEST_F(StemAnalysisTest, CliticSkipsTypeCodesWithIOrJ) {
  load("0,SG-NOM--,,160\n", "maja\t16_S|16_I|16_SJ|16_A\n", "L\tmaja\t16\t0\tmaja\n");
  EXPECT_EQ(analyse("maja"), (Lines{"maja =maja  (SG-NOM--  >maja !16_S", "maja =maja  (SG-NOM--  >maja !16_I",
                                    "maja =maja  (SG-NOM--  >maja !16_SJ", "maja =maja  (SG-NOM--  >maja !16_A"}));
  EXPECT_EQ(analyse("majagi"),
            (Lines{"majagi =maja  (SG-NOM--^  >maja !16_S", "majagi =maja  (SG-NOM--^  >maja !16_A"}));
}

TEST_F(StemAnalysisTest, LemmaListsAreSplitAndCutBeforeANote) {
  load("0,SG-NOM--,,160,161\n", "kala\t16_S\nkalu\t16_S\nk\t16_S\n",
       "L\tkala\t16\t0\tkala|kalu(vana)\nL\tkala\t16\t1\tk\n");
  EXPECT_EQ(analyse("kala"), (Lines{"kala =kala  (SG-NOM--  >kala !16_S", "kala =kala  (SG-NOM--  >kalu !16_S"}));
}

TEST_F(StemAnalysisTest, DictionaryCheckHoldsAnalysesBackForTheGuessPass) {
  load("s,SG-INE--,,161\n", "maja\t16_S\n", "L\tmaja\t16\t1\tmaja\n");
  EXPECT_EQ(analyse("majas"), (Lines{"majas =maja  (SG-INE--  >maja !16_S"}));
  lex.sea_sqnastikuga(1);
  // No lemma dictionary confirms it: the guess pass writes it with "?".
  EXPECT_EQ(analyse("majas"), (Lines{"?majas =maja  (SG-INE--  >maja !16_S"}));
  lex.sea_sqnastikuga(0);
  EXPECT_EQ(analyse("majas"), (Lines{"majas =maja  (SG-INE--  >maja !16_S"}));
}

TEST_F(StemAnalysisTest, FormatFourChecksTheDictionaryWithoutTheSwitch) {
  dir.write("fcodes.ini", "@noomen\r\nSgIn,ains.seesytl,SG-INE--,sg in\r\n");
  load("s,SG-INE--,,161\n", "maja\t16_S\n", "L\tmaja\t16\t1\tmaja\n");
  lex.sea_vxljundvorm(3);
  EXPECT_EQ(analyse("majas"), (Lines{"    maja+s //_S_ sg in, // \xA4 ?majas =maja  (SG-INE--  >maja !16_S"}));
}

TEST_F(StemAnalysisTest, FaultyClassListsAreSkipped) {
  load("0,SG-NOM--,,,x,1,4a,=zz,  16,160,,\n"
       "g,G0000000,,=g,G0000000\n"            // a reference to itself
       "h,H0000000,,=nowhere,H0000000\n"      // a reference that names no row
       ",,,\n"                                // every field empty but the ending
       "0,SG-PAR--,,160\n"
       // Unresolved references whose named form code looks like a stem
       // class: the reference itself, and a reference copied from a later
       // row that still held its own.
       "k,K0000000,,=nowhere,160\n"
       "m,M0000000,,=n,N0000000\n"
       "n,N0000000,,=0,161\n",
       "maja\t16_S\n", "L\tmaja\t16\t0\tmaja\nL\tmaja\t16\t1\tmaja\n");
  EXPECT_EQ(analyse("maja"), (Lines{"maja =maja  (SG-NOM--  >maja !16_S", "maja =maja  (SG-PAR--  >maja !16_S"}));
  EXPECT_EQ(analyse("majag"), (Lines{"### majag"}));
  EXPECT_EQ(analyse("majah"), (Lines{"### majah"}));
  EXPECT_EQ(analyse("majak"), (Lines{"### majak"}));
  EXPECT_EQ(analyse("majam"), (Lines{"### majam"}));
  EXPECT_EQ(analyse("majan"), (Lines{"### majan"}));
}

TEST_F(StemAnalysisTest, LongLinesAndLongWordsStayInsideTheBuffers) {
  const std::string long_stem(300, 'a');
  std::string form_tab = std::string(10000, 'e') + "," + std::string(10000, 'f') + ",,160\n";
  form_tab += "0,SG-NOM--,," + std::string(10000, '1') + ",160\n";
  // wordbase knows the first 255 characters of the stem: the stem given to it
  // is cut there.
  load(form_tab, "maja\t16_S\n", "L\t" + long_stem.substr(0, 255) + "\t16\t0\tmaja\nL\tmaja\t16\t0\tmaja\n");
  EXPECT_EQ(analyse("maja"), (Lines{"maja =maja  (SG-NOM--  >maja !16_S"}));
  EXPECT_EQ(analyse(long_stem), (Lines{long_stem + " =" + long_stem + "  (SG-NOM--  >maja !16_S"}));
}

// Type 41 takes the stem as its lemma whole, however long: only the stem
// handed to wordbase is cut.
TEST_F(StemAnalysisTest, LongStemOfTypeFortyOneIsItsOwnLemmaUncut) {
  const std::string word(300, 'a');
  load("0,--------,,41\n", word + "\t41_D\n" + word.substr(0, 255) + "\t41_A\n");
  EXPECT_EQ(analyse(word), (Lines{word + " =" + word + "  (--------  >" + word + " !41_D"}));
}

// A note in parentheses or an empty place in the lemma list leaves an empty
// candidate: a noun asks for the empty word, which the type cache answers
// with the empty list while its keys are empty, and a verb asks for "ma".
TEST_F(StemAnalysisTest, EmptyLemmaCandidates) {
  load("0,SG-NOM--,,160\nma,V-MA----,,270\n", "maja\t16_S\nma\t27_V\nlaulma\t27_V\n",
       "L\tmaja\t16\t0\t(vana)|maja\nL\tlaul\t27\t0\t||laul\n");
  EXPECT_EQ(analyse("maja"), (Lines{"maja =maja  (SG-NOM--  >maja !16_S"}));
  EXPECT_EQ(analyse("laulma"), (Lines{"laulma =laul  (V-MA----  >ma !27_V", "laulma =laul  (V-MA----  >ma !27_V",
                                      "laulma =laul  (V-MA----  >laulma !27_V"}));
}

TEST_F(StemAnalysisTest, FullLemmaAndTypeBuffersAreReadUpToTheirEnd) {
  // The lemma list fills wordbase's buffer (size 250) and is cut there; the
  // type list fills declclass's buffer (size 80): 16 whole type codes fit.
  std::string types;
  for (int i = 0; i < 20; ++i) types += "16_S|";
  load("0,SG-NOM--,,160\n", "maja\t" + types + "\n", "L\tmaja\t16\t0\tmaja|" + std::string(400, 'x') + "\n");
  Lines lines = analyse("maja");
  EXPECT_EQ(lines.size(), 16u);
  for (const std::string& line : lines) EXPECT_EQ(line, "maja =maja  (SG-NOM--  >maja !16_S");
}

// The sample data set analyses the inflected forms of its vocabulary.
TEST(SampleVocabularyTest, InflectedFormsInEveryFormat) {
  morph::test::TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lex = load_lexparse(dir.path());
  ASSERT_TRUE(lex.lib.loaded());
  const struct {
    const char* token;
    const char* line;
  } cases[] = {
      {"majas", "majas =maja  (SG-INE--  >maja !16_S"},
      {"majades", "majades =majade  (PL-INE--  >maja !16_S"},
      {"toas", "toas =toa  (SG-INE--  >tuba !16_S"},
      {"raamatute", "raamatute =raamatute  (PL-GEN--  >raamat !02_S"},
      {"ilusaid", "ilusaid =ilusaid  (PL-PAR--  >ilus !02_A"},
      {"laulavad", "laulavad =laula  (V-PR3P--  >laulma !27_V"},
      {"loen", "loen =loe  (V-PR1S--  >lugema !27_V"},
      {"Smith'ile", "smith'ile =smith  (SG-ALL--  >smith !xx_Q"},
  };
  for (const auto& c : cases) {
    Lines lines = crlf_lines(lex.analyse(c.token));
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.token;
  }
  lex.sea_vxljundvorm(1);
  EXPECT_NE(lex.analyse("majas").find("majas =maja  (SgIn  >maja !16_S\r\n"), std::string::npos);
  lex.sea_vxljundvorm(3);
  EXPECT_NE(lex.analyse("laulavad").find("    laul+vad //_V_ vad, // \xA4 "), std::string::npos);
}

// Words with an apostrophe or a hyphen: the ending after the last one comes
// from yla-tab; otherwise the word goes on to the stem analysis.
struct MarkedWordCase {
  const char* name;
  std::string token;
  Lines expected;
};

void PrintTo(const MarkedWordCase& c, std::ostream* os) { *os << c.name; }

class MarkedWordTest : public StemAnalysisTest, public ::testing::WithParamInterface<MarkedWordCase> {};

TEST_P(MarkedWordTest, EndingsAfterApostropheAndHyphen) {
  dir.write("yla-tab", "0,SG-NOM--\ni,SG-GEN--\ni,SG-PAR--\ns,SG-INE--\nle,SG-ALL--\nnocomma\n");
  load("0,SG-NOM--,,160\n", "maja\t16_S\n", "L\tmaja\t16\t0\tmaja\n");
  const MarkedWordCase& c = GetParam();
  EXPECT_EQ(analyse(c.token), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkedWordTest,
    ::testing::Values(
        // Two rows with one ending give two analyses; the word is lower-cased.
        MarkedWordCase{"TwoRows", "Smith'i",
                       {"smith'i =smith  (SG-GEN--  >smith !xx_Q", "smith'i =smith  (SG-PAR--  >smith !xx_Q"}},
        // A clitic alone after the apostrophe: the ending "0" with the mark.
        MarkedWordCase{"GiAlone", "smith'gi", {"smith'gi =smith  (SG-NOM--^  >smith !xx_Q"}},
        MarkedWordCase{"KiAlone", "smith'ki", {"smith'ki =smith  (SG-NOM--^  >smith !xx_Q"}},
        // "gi" after a letter of ki_letters, "ki" after one outside them.
        MarkedWordCase{"GiAfterVowel", "smith'igi",
                       {"smith'igi =smith  (SG-GEN--^  >smith !xx_Q", "smith'igi =smith  (SG-PAR--^  >smith !xx_Q"}},
        MarkedWordCase{"KiAfterS", "smith'ski", {"smith'ski =smith  (SG-INE--^  >smith !xx_Q"}},
        // The other way round: no apostrophe analysis, and the plain word has none.
        MarkedWordCase{"GiAfterS", "smith'sgi", {"### smith'sgi"}},
        MarkedWordCase{"KiAfterVowel", "smith'iki", {"### smith'iki"}},
        // An apostrophe ending that no row has: the apostrophe goes and the
        // word is analysed as it is.
        MarkedWordCase{"UnknownEndingAnalysesPlainWord", "ma'ja", {"ma'ja =maja  (SG-NOM--  >maja !16_S"}},
        // Hyphen endings.
        MarkedWordCase{"HyphenEnding", "RMK-le", {"rmk-le =rmk  (SG-ALL--  >rmk !xx_Q"}},
        MarkedWordCase{"KiRightAfterHyphen", "rmk-ki", {"rmk-ki =rmk  (SG-NOM--^  >rmk !xx_Q"}},
        MarkedWordCase{"GiRightAfterHyphen", "rmk-gi", {"### rmk-gi"}},
        // A trailing hyphen is dropped; before a word the part is a prefix.
        MarkedWordCase{"TrailingHyphen", "maja-", {"maja- =maja  (SG-NOM--  >maja !16_S"}},
        MarkedWordCase{"TwoHyphens", "ab-cd-maja", {"ab-cd-maja =maja  (SG-NOM--  >ab-cd-maja !16_S"}}),
    [](const ::testing::TestParamInfo<MarkedWordCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexparse_test

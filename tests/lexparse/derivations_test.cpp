// Derivation analysis through the boundary: the splits of a lemma, the
// suffix table "der-tab" with its conditions, stem endings and references,
// the checks on each derived lemma, the lemma dictionary's confirmation, the
// held-back base, the listed derivations of "der.exc" beside the suffix
// table, the derivation switch and output format 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

using Lines = std::vector<std::string>;
using morph::test::TempDir;

constexpr const char* kFcodes = "@noomen\nSgN,ains.nim,SG-NOM--,sg n\n";

// A vocabulary for the stand-ins and the lemma dictionary, written into the
// test's folder before lexparse is loaded. The ending table has one row: a
// word of type 16 in the nominative ("0,SG-NOM--,,160"), and for words of
// type 41 the word itself ("41").
class DerivationTest : public ::testing::Test {
 protected:
  // A word of type 16 that the analysis finds as its own lemma.
  void analysable(const std::string& w) {
    types(w, "16_S");
    lemmas(w, 16, "0", w);
  }
  void types(const std::string& w, const std::string& list) { declclass += w + "\t" + list + "\n"; }
  void lemmas(const std::string& stem, int number, const std::string& code, const std::string& list) {
    wordbase += "L\t" + stem + "\t" + std::to_string(number) + "\t" + code + "\t" + list + "\n";
  }
  // A pair of the lemma dictionary.
  void known(const std::string& lemma, const std::string& type) { lemma_dic += lemma + " " + type + '\0'; }

  void load() {
    dir.write("form-tab", "0,SG-NOM--,,160,41\n");
    dir.write("fcodes.ini", kFcodes);
    dir.write("declclass.txt", declclass);
    dir.write("wordbase.txt", wordbase);
    dir.write("der-tab", der_tab);
    if (!der_exc.empty()) dir.write("der.exc", der_exc);
    dir.remove("der.srt");
    if (lemma_dic.empty())
      dir.remove("lemma.dic");
    else
      dir.write("lemma.dic", lemma_dic);
    lex.lib.close();
    lex = load_lexparse(dir.path());
    ASSERT_TRUE(lex.lib.loaded());
  }
  Lines analyse(const std::string& token) const { return crlf_lines(lex.analyse(token)); }

  std::string declclass, wordbase, der_tab, der_exc, lemma_dic;
  TempDir dir;
  Lexparse lex;
};

// laulja from laulma: a verb stem class, so the derived lemma is looked up
// with "ma". The line comes only when the dictionary holds it, and the
// dictionary-check switch (off here) does not matter.
TEST_F(DerivationTest, SuffixDerivationNeedsTheDictionary) {
  analysable("laulja");
  lemmas("laul", 27, "0", "laul");
  types("laulma", "27_V");
  der_tab = "ja,ja,,270,%V\n";
  const Lines base = {"laulja =laulja  (SG-NOM--  >laulja !16_S"};
  const std::string derivation = "\"laulja %laul  )ja  <laulma ;27_V";

  load();  // no lemma.dic
  EXPECT_EQ(analyse("laulja"), base);

  known("laulja", "16_S");
  known("laul", "27_V");  // the candidate without "ma" is not the lemma
  load();
  EXPECT_EQ(analyse("laulja"), base);

  known("laulma", "27_V");
  load();
  EXPECT_EQ(analyse("laulja"), (Lines{base[0], derivation}));
}

struct SplitCase {
  const char* name;
  std::string word;
  size_t first_stem;  // shortest stem tried; stems up to the word less one character
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class DerivationSplitTest : public DerivationTest, public ::testing::WithParamInterface<SplitCase> {};

// Every suffix of the word has a row of its own whose code is the stem's
// length, and every stem is a known word: the lines show which splits ran.
TEST_P(DerivationSplitTest, LongestSuffixFirstStemOfTwoOrMore) {
  const SplitCase& c = GetParam();
  analysable(c.word);
  for (size_t k = 1; k < c.word.size(); ++k) {
    const std::string stem = c.word.substr(0, k);
    const std::string lemma = "lemma" + std::to_string(k);
    der_tab += c.word.substr(k) + ",D" + std::to_string(k) + ",,160,%S\n";
    lemmas(stem, 16, "0", lemma);
    types(lemma, "16_S");
    known(lemma, "16_S");
  }
  load();
  Lines expected = {c.word + " =" + c.word + "  (SG-NOM--  >" + c.word + " !16_S"};
  for (size_t k = c.first_stem; k < c.word.size(); ++k) {
    const std::string stem = c.word.substr(0, k);
    expected.push_back("\"" + c.word + " %" + stem + "  )D" + std::to_string(k) + "  <lemma" + std::to_string(k) +
                       " ;16_S");
  }
  EXPECT_EQ(analyse(c.word), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DerivationSplitTest,
                         ::testing::Values(SplitCase{"TwoCharactersNoSplit", "ab", 2},
                                           SplitCase{"ThreeCharactersOneSplit", "abc", 2},
                                           SplitCase{"TenCharacters", "abcdefghij", 2},
                                           SplitCase{"ElevenCharacters", "abcdefghijk", 3},
                                           SplitCase{"TwelveCharacters", "abcdefghijkl", 4}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

struct ConditionCase {
  const char* name;
  std::string condition;  // the third field of the row "ja,c,<condition>,160,%S"
  std::string stem;       // the derivation stem the row makes of "luge"
  bool fits;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class DerivationConditionTest : public DerivationTest, public ::testing::WithParamInterface<ConditionCase> {};

// lugeja split into luge + ja. The stem the row would make is known in any
// case, so only the condition decides.
TEST_P(DerivationConditionTest, ConditionTestedAndStemEndingAppended) {
  const ConditionCase& c = GetParam();
  analysable("lugeja");
  der_tab = "ja,c," + c.condition + ",160,%S\n";
  lemmas(c.stem, 16, "0", c.stem);
  types(c.stem, "16_S");
  known(c.stem, "16_S");
  load();
  Lines expected = {"lugeja =lugeja  (SG-NOM--  >lugeja !16_S"};
  if (c.fits) expected.push_back("\"lugeja %" + c.stem + "  )c  <" + c.stem + " ;16_S");
  EXPECT_EQ(analyse("lugeja"), expected);
}

const std::string kX39(39, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, DerivationConditionTest,
    ::testing::Values(ConditionCase{"Empty", "", "luge", true}, ConditionCase{"Fits", "ge", "luge", true},
                      ConditionCase{"DoesNotFit", "a", "luge", false},
                      ConditionCase{"Alternatives", "a/e", "luge", true},
                      ConditionCase{"Class", "W", "luge", true},
                      // Only the text before the "-" is tested; the text after it
                      // goes onto the stem.
                      ConditionCase{"StemEnding", "e-ma", "lugema", true},
                      ConditionCase{"StemEndingConditionFails", "a-ma", "lugema", false},
                      ConditionCase{"StemEndingOnly", "-ma", "lugema", true},
                      ConditionCase{"FirstDashOnly", "e-m-a", "lugem-a", true},
                      ConditionCase{"StemEndingOf39", "e-" + kX39, "luge" + kX39, true},
                      // The condition loses the "-" and 39 characters: of a
                      // stem ending of 40, the last stays in the condition.
                      ConditionCase{"StemEndingOf40", "-" + kX39 + "e", "luge" + kX39 + "e", true},
                      ConditionCase{"StemEndingOf40NotFitting", "-" + kX39 + "a", "luge" + kX39 + "a", false}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(DerivationTest, RecordsOfOneSuffixAppliedInFileOrder) {
  analysable("lugeja");
  der_tab = "ja,one,e-x,160,%S\nja,two,,160,%S\nja,three,a,160,%S\n";
  for (const std::string stem : {"lugex", "luge"}) {
    lemmas(stem, 16, "0", stem);
    types(stem, "16_S");
    known(stem, "16_S");
  }
  load();
  EXPECT_EQ(analyse("lugeja"), (Lines{"lugeja =lugeja  (SG-NOM--  >lugeja !16_S", "\"lugeja %lugex  )one  <lugex ;16_S",
                                      "\"lugeja %luge  )two  <luge ;16_S"}));
}

struct TypeFieldCase {
  const char* name;
  std::string der_tab;
  Lines derivations;  // the lines after the base line
};

void PrintTo(const TypeFieldCase& c, std::ostream* os) { *os << c.name; }

class DerivationTypeFieldTest : public DerivationTest, public ::testing::WithParamInterface<TypeFieldCase> {};

// lugeja split into luge + ja; the stem luge gives the lemma luge in class
// 160 (a noun and an adjective) and lugi in class 170.
TEST_P(DerivationTypeFieldTest, StemClassesLetterAndReferences) {
  const TypeFieldCase& c = GetParam();
  analysable("lugeja");
  lemmas("luge", 16, "0", "luge");
  lemmas("luge", 17, "0", "lugi");
  types("luge", "16_S|16_A");
  types("lugi", "17_S");
  known("luge", "16_S");
  known("luge", "16_A");
  known("lugi", "17_S");
  der_tab = c.der_tab;
  load();
  Lines expected = {"lugeja =lugeja  (SG-NOM--  >lugeja !16_S"};
  expected.insert(expected.end(), c.derivations.begin(), c.derivations.end());
  EXPECT_EQ(analyse("lugeja"), expected);
}

const std::string kLugeS = "\"lugeja %luge  )c  <luge ;16_S";
const std::string kLugeA = "\"lugeja %luge  )c  <luge ;16_A";
const std::string kLugi = "\"lugeja %luge  )c  <lugi ;17_S";

INSTANTIATE_TEST_SUITE_P(
    Cases, DerivationTypeFieldTest,
    ::testing::Values(
        TypeFieldCase{"LetterS", "ja,c,,160,%S\n", {kLugeS}}, TypeFieldCase{"LetterA", "ja,c,,160,%A\n", {kLugeA}},
        TypeFieldCase{"LetterOfNoTypeCode", "ja,c,,160,%V\n", {}},
        TypeFieldCase{"ClassesInOrder", "ja,c,,170,160,%S\n", {kLugi, kLugeS}},
        TypeFieldCase{"NoPercent", "ja,c,,160,\n", {}}, TypeFieldCase{"NoLetter", "ja,c,,160,%\n", {}},
        TypeFieldCase{"ItemBeforePercentWithoutComma", "ja,c,,170,160%S\n", {kLugi}},
        TypeFieldCase{"ClassWithoutTypeNumber", "ja,c,,x1,,160,%S\n", {kLugeS}},
        TypeFieldCase{"EmptyTypeField", "ja,c,,\n", {}},
        TypeFieldCase{"MissingCommas", "ja\nja,c\nja,c,160,%S\n", {}},
        TypeFieldCase{"ReferenceToLaterRow", "ja,c,,=xx,base\nxx,base,,160,%S\n", {kLugeS}},
        TypeFieldCase{"ReferenceToEarlierRow", "xx,base,,160,%S\nja,c,,=xx,base\n", {kLugeS}},
        TypeFieldCase{"ChainForward", "ja,c,,=yy,mid\nyy,mid,,=xx,base\nxx,base,,160,%S\n", {kLugeS}},
        TypeFieldCase{"ChainThroughResolvedEarlierRow", "xx,base,,160,%S\nyy,mid,,=xx,base\nja,c,,=yy,mid\n", {kLugeS}},
        // The later row still holds its reference, whose target stands before it.
        TypeFieldCase{"ChainBackwardStaysUnresolved", "xx,base,,160,%S\nja,c,,=yy,mid\nyy,mid,,=xx,base\n", {}},
        TypeFieldCase{"SelfReference", "ja,c,,=ja,c\n", {}},
        TypeFieldCase{"ReferenceToNothing", "ja,c,,=zz,none\n", {}},
        TypeFieldCase{"CommentsAndBlanks", "# ja,c,,160,%S\n; ja,c,,160,%S\n\n  ja,c,,160,%S  \n", {kLugeS}}),
    [](const ::testing::TestParamInfo<TypeFieldCase>& info) { return std::string(info.param.name); });

// The checks on each derived lemma and type code, one at a time.
TEST_F(DerivationTest, DerivedLemmaChecks) {
  analysable("lugeja");
  der_tab = "ja,c,,160,%S\n";
  // Type codes of another type number, of another letter and without
  // letters, each in the dictionary.
  lemmas("luge", 16, "0", "luge");
  types("luge", "17_S|16_A|16_|16_S");
  known("luge", "17_S");
  known("luge", "16_A");
  known("luge", "16_");
  known("luge", "16_S");
  load();
  EXPECT_EQ(analyse("lugeja"), (Lines{"lugeja =lugeja  (SG-NOM--  >lugeja !16_S", kLugeS}));

  // A lemma list of one character gives nothing.
  wordbase.clear();
  analysable("lugeja");
  lemmas("luge", 16, "0", "l");
  types("l", "16_S");
  known("l", "16_S");
  load();
  EXPECT_EQ(analyse("lugeja"), (Lines{"lugeja =lugeja  (SG-NOM--  >lugeja !16_S"}));
}

TEST_F(DerivationTest, SecondCandidateLosesItsNote) {
  analysable("lugeja");
  der_tab = "ja,c,,160,%S\n";
  lemmas("luge", 16, "0", "luge|lugu(vana)");
  types("luge", "16_S");
  types("lugu", "16_S");
  known("luge", "16_S");
  known("lugu", "16_S");
  load();
  EXPECT_EQ(analyse("lugeja"),
            (Lines{"lugeja =lugeja  (SG-NOM--  >lugeja !16_S", kLugeS, "\"lugeja %luge  )c  <lugu ;16_S"}));
}

// A base that the dictionary check held back is written with "?" before each
// derivation of it.
TEST_F(DerivationTest, HeldBackBaseBeforeEveryDerivation) {
  analysable("lugeja");
  der_tab = "ja,one,,160,%S\nja,two,,160,%S\n";
  lemmas("luge", 16, "0", "luge");
  types("luge", "16_S");
  known("luge", "16_S");
  load();
  lex.sea_sqnastikuga(1);
  const std::string held = "?lugeja =lugeja  (SG-NOM--  >lugeja !16_S";
  EXPECT_EQ(analyse("lugeja"),
            (Lines{held, "\"lugeja %luge  )one  <luge ;16_S", held, "\"lugeja %luge  )two  <luge ;16_S"}));

  // Confirmed, the base is written once.
  known("lugeja", "16_S");
  load();
  lex.sea_sqnastikuga(1);
  EXPECT_EQ(analyse("lugeja"), (Lines{"lugeja =lugeja  (SG-NOM--  >lugeja !16_S", "\"lugeja %luge  )one  <luge ;16_S",
                                      "\"lugeja %luge  )two  <luge ;16_S"}));
}

// Nothing confirmed: the guess pass writes the base, and still no derivation
// that the dictionary lacks.
TEST_F(DerivationTest, GuessPassWritesNoUnconfirmedDerivation) {
  analysable("lugeja");
  der_tab = "ja,c,,160,%S\n";
  lemmas("luge", 16, "0", "luge");
  types("luge", "16_S");
  known("kala", "16_S");
  load();
  lex.sea_sqnastikuga(1);
  EXPECT_EQ(analyse("lugeja"), (Lines{"?lugeja =lugeja  (SG-NOM--  >lugeja !16_S"}));
}

struct ListedCase {
  const char* name;
  std::string der_exc;
  Lines derivations;  // the lines after the base line
};

void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }

class DerivationListedTest : public DerivationTest, public ::testing::WithParamInterface<ListedCase> {};

// The suffix table gives "lugeja %luge )ja <luge ;16_S"; der.exc decides
// whether it is tried and whether it stands.
TEST_P(DerivationListedTest, ListedDerivationsBesideTheSuffixTable) {
  const ListedCase& c = GetParam();
  analysable("lugeja");
  der_tab = "ja,ja,,160,%S\n";
  lemmas("luge", 16, "0", "luge");
  types("luge", "16_S");
  known("luge", "16_S");
  der_exc = c.der_exc;
  load();
  Lines expected = {"lugeja =lugeja  (SG-NOM--  >lugeja !16_S"};
  expected.insert(expected.end(), c.derivations.begin(), c.derivations.end());
  EXPECT_EQ(analyse("lugeja"), expected);
}

const std::string kSuffixLine = "\"lugeja %luge  )ja  <luge ;16_S";

INSTANTIATE_TEST_SUITE_P(
    Cases, DerivationListedTest,
    ::testing::Values(
        ListedCase{"NothingListed", "", {kSuffixLine}},
        // "*": the listed line only.
        ListedCase{"StarredStandsAlone", "27_V,luge,luge[ja],x,*\n", {"\"lugeja %luge  )x  <lugema ;27_V"}},
        // Another flag: the listed line, then the suffix table's.
        ListedCase{"OtherFlagAddsSuffixLines", "27_V,luge,luge[ja],x,!\n",
                   {"\"lugeja %luge  )x  <lugema ;27_V", kSuffixLine}},
        // A "*" record with the same code, type code and base lemma rejects
        // the regular derivation of any lemma.
        ListedCase{"StarredRecordRejectsRegularDerivation", "16_S,luge,luge[xx],ja,*\n", {}},
        // The first such record in table order decides.
        ListedCase{"FirstMatchingRecordDecides", "16_S,luge,luge[xx],ja,*\n16_S,luge,luge[aa],ja,!\n", {kSuffixLine}},
        ListedCase{"OtherTypeCodeRejectsNothing", "16_A,luge,luge[xx],ja,*\n", {kSuffixLine}},
        ListedCase{"OtherCodeRejectsNothing", "16_S,luge,luge[xx],jx,*\n", {kSuffixLine}}),
    [](const ::testing::TestParamInfo<ListedCase>& info) { return std::string(info.param.name); });

TEST_F(DerivationTest, DerivationSwitch) {
  analysable("lugeja");
  der_tab = "ja,ja,,160,%S\n";
  lemmas("luge", 16, "0", "luge");
  types("luge", "16_S");
  known("luge", "16_S");
  known("lugeja", "16_S");
  load();
  lex.sea_tuletusega(0);
  EXPECT_EQ(analyse("lugeja"), (Lines{"lugeja =lugeja  (SG-NOM--  >lugeja !16_S"}));
  // Format 4 derives whatever the switch says.
  lex.sea_vxljundvorm(3);
  EXPECT_EQ(analyse("lugeja"), (Lines{"    luge=ja+0 //_S_ sg n, // \xA4 lugeja =lugeja  (SG-NOM--  >lugeja !16_S"}));
  lex.sea_vxljundvorm(0);
  lex.sea_tuletusega(1);
  EXPECT_EQ(analyse("lugeja"), (Lines{"lugeja =lugeja  (SG-NOM--  >lugeja !16_S", kSuffixLine}));
}

// Format 4 writes no derivation line: the first derivation marks the base
// line, a further one of the same analysis marks nothing; a held-back base
// is written before each derivation and each copy is marked.
TEST_F(DerivationTest, FormatFourMarksTheBaseLine) {
  analysable("lugeja");
  der_tab = "ja,one,,160,%S\nja,two,,160,%S\n";
  lemmas("luge", 16, "0", "luge");
  types("luge", "16_S");
  known("luge", "16_S");
  load();
  lex.sea_vxljundvorm(3);
  const std::string held = "    luge=ja+0 //_S_ sg n, // \xA4 ?lugeja =lugeja  (SG-NOM--  >lugeja !16_S";
  EXPECT_EQ(analyse("lugeja"), (Lines{held, held}));

  known("lugeja", "16_S");
  load();
  lex.sea_vxljundvorm(3);
  EXPECT_EQ(analyse("lugeja"), (Lines{"    luge=ja+0 //_S_ sg n, // \xA4 lugeja =lugeja  (SG-NOM--  >lugeja !16_S"}));
}

// A derivation stem longer than the stem buffer of the stem generator is cut
// for the call, and the line shows it whole.
TEST_F(DerivationTest, LongDerivationStem) {
  const std::string stem(299, 'p');
  const std::string word = stem + "a";
  types(word, "41_D");
  der_tab = "a,c,,161,%S\n";
  lemmas(stem.substr(0, 255), 16, "1", "pikk");
  types("pikk", "16_S");
  known("pikk", "16_S");
  load();
  EXPECT_EQ(analyse(word), (Lines{word + " =" + word + "  (SG-NOM--  >" + word + " !41_D",
                                  "\"" + word + " %" + stem + "  )c  <pikk ;16_S"}));
}

TEST_F(DerivationTest, HostileSuffixTableNeitherLoopsNorCrashes) {
  analysable("lugeja");
  lemmas("luge", 16, "0", "luge");
  types("luge", "16_S");
  known("luge", "16_S");
  der_tab = std::string(10000, 'j') + "\n" + std::string(10000, ',') + "\n" + std::string(10000, '%') + "\n";
  for (int c = 1; c < 256; ++c) der_tab += static_cast<char>(c);
  der_tab += "\nja,a,,=ja,a\nja,b,,=ja,b,=ja,b\nja,c,,%\nja,d,,%%%,\nja,e,,,,,,%S\nja,f,\xFF-,1,16,160,1600,%S\n";
  der_tab += "ja,g,," + std::string(5000, '=') + "\nja,h,-" + std::string(10000, 'x') + ",160,%S\n";
  load();
  const Lines lines = analyse("lugeja");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "lugeja =lugeja  (SG-NOM--  >lugeja !16_S");
}

// The sample data's derivations: listed ones and suffix ones that the
// sample lemma dictionary confirms.
TEST(SampleDerivations, SampleVocabulary) {
  TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(crlf_lines(lp.analyse("majake")),
            (Lines{"majake =majake  (SG-NOM--  >majake !02_S", "\"majake %maja  )ke  <maja ;16_S"}));
  EXPECT_EQ(crlf_lines(lp.analyse("laulmine")),
            (Lines{"laulmine =laulmine  (SG-NOM--  >laulmine !02_S", "\"laulmine %laul  )mine  <laulma ;27_V"}));
  EXPECT_EQ(crlf_lines(lp.analyse("isalik")),
            (Lines{"isalik =isalik  (SG-NOM--  >isalik !02_A", "\"isalik %isa  )lik  <isa ;17_S"}));
  EXPECT_EQ(crlf_lines(lp.analyse("majakene")),
            (Lines{"majakene =majakene  (SG-NOM--  >majakene !02_S", "\"majakene %maja  )kene  <maja ;16_S"}));
}

// The sample derived words are in the sample lemma dictionary with their
// bases: with the dictionary check on they and their derivations are
// confirmed (no "?"), and format 4 marks each base line at its derivation
// stem.
TEST(SampleDerivations, ConfirmedByTheSampleDictionaryAndMarkedInFormatFour) {
  TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  lp.sea_sqnastikuga(1);
  // A listed derivation ("!") and then the suffix table's, for each reading.
  EXPECT_EQ(crlf_lines(lp.analyse("lauljanna")),
            (Lines{"lauljanna =lauljanna  (SG-NOM--  >lauljanna !16_S", "\"lauljanna %laul  )janna  <laulma ;27_V",
                   "\"lauljanna %laulja  )nna  <laulja ;16_S", "lauljanna =lauljanna  (SG-GEN--  >lauljanna !16_S",
                   "\"lauljanna %laul  )janna  <laulma ;27_V", "\"lauljanna %laulja  )nna  <laulja ;16_S"}));
  lp.sea_sqnastikuga(0);
  lp.sea_vxljundvorm(3);
  const struct {
    const char* token;
    Lines lines;
  } cases[] = {
      {"laulja",
       {"    laul=ja+0 //_S_ sg n, // \xA4 laulja =laulja  (SG-NOM--  >laulja !16_S",
        "    laul=ja+0 //_S_ sg g, // \xA4 laulja =laulja  (SG-GEN--  >laulja !16_S"}},
      {"tegija",
       {"    tegi=ja+0 //_S_ sg n, // \xA4 tegija =tegija  (SG-NOM--  >tegija !16_S",
        "    tegi=ja+0 //_S_ sg g, // \xA4 tegija =tegija  (SG-GEN--  >tegija !16_S"}},
      {"majakene", {"    maja=kene+0 //_S_ sg n, // \xA4 majakene =majakene  (SG-NOM--  >majakene !02_S"}},
      {"isalik", {"    isa=lik+0 //_A_ sg n, // \xA4 isalik =isalik  (SG-NOM--  >isalik !02_A"}},
  };
  for (const auto& c : cases) EXPECT_EQ(crlf_lines(lp.analyse(c.token)), c.lines) << c.token;
}

}  // namespace
}  // namespace lexparse_test

// The exceptional derivations through the boundary: how "der.exc" lines
// become records (seen in the sorted copy "der.srt" that the load writes),
// the order of the copy, its life cycle, and the derivation lines that the
// listed derivations give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

using Lines = std::vector<std::string>;
using morph::test::TempDir;

// The lines of a file written with CR LF line ends.
Lines copy_lines(const TempDir& dir) { return crlf_lines(dir.read("der.srt")); }

// The log lines of the derivation table: from the look-up of "der.srt" up to
// the look-up of "form.srt".
Lines der_log(const Lexparse& lp) {
  Lines lines;
  bool inside = false;
  for (const std::string& line : crlf_lines(lp.analyse("??"))) {
    if (line.ends_with("der.srt")) inside = true;
    if (line.ends_with("form.srt")) break;
    if (inside) lines.push_back(line);
  }
  return lines;
}

struct ReadCase {
  const char* name;
  std::string line;  // one line of "der.exc"
  Lines copy;        // the lines of "der.srt"
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class DerExcReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DerExcReadTest, LineBecomesRecordOfTheCopy) {
  const ReadCase& c = GetParam();
  TempDir dir;
  dir.write("der.exc", c.line + "\r\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  ASSERT_TRUE(dir.exists("der.srt"));
  EXPECT_EQ(copy_lines(dir), c.copy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DerExcReadTest,
    ::testing::Values(
        // A verb: its lemma gets "ma"; the flag is the line's last character.
        ReadCase{"VerbGetsMa", "29_V,kirjuta,kirjuta[ja],ja,!", {"29_V,kirjutama,kirjuta,kirjutaja,ja,!"}},
        ReadCase{"MarksRemoved", "16_S,ma'ja,ma'ja[ke],ke,*", {"16_S,maja,maja,majake,ke,*"}},
        // Only the last three marks go from the stem; the key loses every
        // apostrophe.
        ReadCase{"ThreeMarksFromTheEnd", "16_S,a,a'b'c'd'e[f],x,!", {"16_S,a,a'bcde,abcdef,x,!"}},
        ReadCase{"EveryMarkCharacter", "16_S,m'a+j.a?@`,t'u+b.a?[@`ke],ke,!",
                 {"16_S,m'a+j.a,t'u+b.a,tu+b.ake,ke,!"}},
        // Without "[" the key keeps the apostrophes that extract_marks leaves.
        ReadCase{"NoBracketKeepsApostrophes", "16_S,a,b'c'd'e'f,x,!", {"16_S,a,b'cdef,b'cdef,x,!"}},
        ReadCase{"TextAfterClosingBracket", "16_S,a,x[y]z,c,!", {"16_S,a,x,xyz,c,!"}},
        // "26" sorts before "27": no "ma"; "41" after it: "ma".
        ReadCase{"NounBeforeVerbTypes", "26_S,vesi,vesi[ke],ke,!", {"26_S,vesi,vesi,vesike,ke,!"}},
        ReadCase{"IndeclinableGetsMa", "41_D,hilja,hilja[kesi],kesi,!", {"41_D,hiljama,hilja,hiljakesi,kesi,!"}},
        // Without a fourth comma the derivation code is empty.
        ReadCase{"NoFourthComma", "16_S,maja,maja[ke],*", {"16_S,maja,maja,majake,,*"}},
        ReadCase{"LineIsTrimmed", " \t16_S,maja,maja[ke],ke,* \t", {"16_S,maja,maja,majake,ke,*"}},
        ReadCase{"BlanksInsideFieldsStay", "16_S,a b,c d[e f],g h,!", {"16_S,a b,c d,c de f,g h,!"}},
        ReadCase{"HashComment", "# 16_S,maja,maja[ke],ke,*", {}},
        ReadCase{"SemicolonComment", "; 16_S,maja,maja[ke],ke,*", {}},
        // Lines that cannot give a record: no derived lemma, no base lemma.
        ReadCase{"TwoCommasOnly", "16_S,maja,majake", {}},
        ReadCase{"NoComma", "majake", {}},
        ReadCase{"EmptyBaseLemma", "16_S,,maja[ke],ke,*", {}},
        ReadCase{"BaseLemmaOfMarksOnly", "29_V,'',kirjuta[ja],ja,!", {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(DerExcCopy, SortedByCodePointPrefixFirstEqualKeysInReadingOrder) {
  TempDir dir;
  dir.write("der.exc",
            "16_S,a,\xFC" "mber,u,1\n"          // ümber
            "16_S,b,\xF0okk,s,2\n"              // šokk
            "16_S,c,\xF5un,o,3\n"               // õun
            "16_S,d,majake,k,4\n"
            "16_S,e,maja,m,5\n"
            "16_S,f,majake,k,6\n"
            "\n"
            "16_S,g,Maja,M,7\r\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(copy_lines(dir), (Lines{"16_S,g,Maja,Maja,M,7", "16_S,e,maja,maja,m,5", "16_S,d,majake,majake,k,4",
                                    "16_S,f,majake,majake,k,6", "16_S,c,\xF5un,\xF5un,o,3",
                                    "16_S,a,\xFC" "mber,\xFC" "mber,u,1", "16_S,b,\xF0okk,\xF0okk,s,2"}));
  EXPECT_EQ(der_log(lp), (Lines{"EI LEIA FAILI der.srt", "Teen uue", "Avan jooksvast kataloogist: der.exc",
                                "... max 1000, kasutatud 7"}));
}

// The copy is written only when it is missing and read while it is there;
// a change to the source counts only after the copy is deleted.
TEST(DerExcCopy, LifeCycle) {
  TempDir dir;
  dir.write("der.exc", "16_S,maja,maja[ke],ke,*\n");
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
  }
  EXPECT_EQ(dir.read("der.srt"), "16_S,maja,maja,majake,ke,*\r\n");

  dir.write("der.exc", "16_S,kala,kala[ke],ke,*\n16_S,isa,isa[ke],ke,*\n");
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_EQ(der_log(lp), (Lines{"Avan jooksvast kataloogist: der.srt", "... max 1000, kasutatud 1"}));
  }
  EXPECT_EQ(dir.read("der.srt"), "16_S,maja,maja,majake,ke,*\r\n");

  dir.remove("der.srt");
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_EQ(der_log(lp), (Lines{"EI LEIA FAILI der.srt", "Teen uue", "Avan jooksvast kataloogist: der.exc",
                                  "... max 1000, kasutatud 2"}));
  }
  EXPECT_EQ(dir.read("der.srt"), "16_S,isa,isa,isake,ke,*\r\n16_S,kala,kala,kalake,ke,*\r\n");
}

TEST(DerExcCopy, NoSourceMakesNoCopyAndEveryLoadTriesAgain) {
  TempDir dir;
  for (int load = 0; load < 2; ++load) {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_EQ(der_log(lp), (Lines{"EI LEIA FAILI der.srt", "Teen uue", "EI LEIA FAILI der.exc"}));
    EXPECT_FALSE(dir.exists("der.srt"));
  }
}

TEST(DerExcCopy, EmptySourceMakesAnEmptyCopy) {
  TempDir dir;
  dir.write("der.exc", "# nothing listed\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_TRUE(dir.exists("der.srt"));
  EXPECT_EQ(dir.read("der.srt"), "");
}

TEST(DerExcCopy, CopyThatCannotBeWrittenFailsTheLoad) {
  TempDir dir;
  dir.write("der.exc", "16_S,maja,maja[ke],ke,*\n");
  // A directory of that name is no copy to read, and none can be written.
  std::filesystem::create_directory(dir.path() + "/der.srt");
  Lexparse lp;
  lp.lib = morph::test::load_library_in(dir.path(), "lexparse", false);
  EXPECT_FALSE(lp.lib.loaded());
}

TEST(DerExcCopy, SourceBeyondCapacityFillsTheTable) {
  TempDir dir;
  std::string source;
  for (int i = 0; i < 1005; ++i) source += "16_S,b" + std::to_string(i) + ",w" + std::to_string(10000 + i) + ",c,!\n";
  dir.write("der.exc", source);
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_EQ(der_log(lp).back(), "... max 1000, kasutatud 1000");
  }
  const Lines copy = copy_lines(dir);
  ASSERT_EQ(copy.size(), 1000u);
  EXPECT_EQ(copy.front(), "16_S,b0,w10000,w10000,c,!");
  EXPECT_EQ(copy.back(), "16_S,b999,w10999,w10999,c,!");

  // A copy longer than the table: its first 1000 lines are read.
  dir.write("der.srt", source + source);
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(der_log(lp), (Lines{"Avan jooksvast kataloogist: der.srt", "... max 1000, kasutatud 1000"}));
}

// Lexparse with a small ending table in which every word is its own lemma
// (type 41 needs no stem generator), and the given files.
class DerExcAnalysisTest : public ::testing::Test {
 protected:
  void load(const std::string& declclass, const std::string& der_exc = "", const std::string& der_srt = "") {
    dir.write("form-tab", "0,SG-NOM--,,41\n");
    dir.write("fcodes.ini", "@noomen\nSgN,ains.nim,SG-NOM--,sg n\n");
    dir.write("declclass.txt", declclass);
    if (!der_exc.empty()) dir.write("der.exc", der_exc);
    if (!der_srt.empty()) dir.write("der.srt", der_srt);
    reload();
  }
  // Unloads the library first, so that the next load reads the files afresh.
  void reload() {
    lex.lib.close();
    lex = load_lexparse(dir.path());
    ASSERT_TRUE(lex.lib.loaded());
  }
  Lines analyse(const std::string& token) const { return crlf_lines(lex.analyse(token)); }

  TempDir dir;
  Lexparse lex;
};

TEST_F(DerExcAnalysisTest, ListedDerivationInFormatOne) {
  load("majake\t41_D\n", "16_S,ma'ja,ma'ja[ke],ke,*\n");
  EXPECT_EQ(analyse("majake"), (Lines{"majake =majake  (SG-NOM--  >majake !41_D", "\"majake %maja  )ke  <maja ;16_S"}));
  // Only the lemma is the key: a word whose lemma is another gets nothing.
  EXPECT_EQ(analyse("maja"), (Lines{"### maja"}));
}

TEST_F(DerExcAnalysisTest, ListedDerivationMarksTheLineInFormatFour) {
  load("majake\t41_D\n", "16_S,maja,maja[ke],ke,*\n");
  // Format 4 checks the dictionary: the base confirmed by it.
  dir.write("lemma.dic", std::string("majake 41_D") + '\0');
  reload();
  lex.sea_vxljundvorm(3);
  EXPECT_EQ(analyse("majake"),
            (Lines{"    maja=ke+0 //_D_ sg n, // \xA4 majake =majake  (SG-NOM--  >majake !41_D"}));
}

TEST_F(DerExcAnalysisTest, FirstRecordOfALemmaListedTwiceIsUsed) {
  load("majake\t41_D\n", "16_S,maja,maja[ke],ke,!\n16_S,kala,maja[ke],x,!\n");
  EXPECT_EQ(analyse("majake"), (Lines{"majake =majake  (SG-NOM--  >majake !41_D", "\"majake %maja  )ke  <maja ;16_S"}));
}

TEST_F(DerExcAnalysisTest, DerivationSwitchOff) {
  load("majake\t41_D\n", "16_S,maja,maja[ke],ke,*\n");
  lex.sea_tuletusega(0);
  EXPECT_EQ(analyse("majake"), (Lines{"majake =majake  (SG-NOM--  >majake !41_D"}));
  lex.sea_tuletusega(1);
  EXPECT_EQ(analyse("majake").size(), 2u);
}

// With the dictionary check on and the base not in the dictionary, the
// listed derivation is written after its base line marked with "?": the
// analysis is not lost behind a derivation line of its own.
TEST_F(DerExcAnalysisTest, HeldBackBaseIsWrittenBeforeTheListedDerivation) {
  load("majake\t41_D\n", "16_S,maja,maja[ke],ke,*\n");
  lex.sea_sqnastikuga(1);
  EXPECT_EQ(analyse("majake"),
            (Lines{"?majake =majake  (SG-NOM--  >majake !41_D", "\"majake %maja  )ke  <maja ;16_S"}));
  // In format 4 the mark goes into that base line.
  lex.sea_vxljundvorm(3);
  EXPECT_EQ(analyse("majake"),
            (Lines{"    maja=ke+0 //_D_ sg n, // \xA4 ?majake =majake  (SG-NOM--  >majake !41_D"}));
}

// "majake" as maja + ke, confirmed, then as its own lemma, held back, with a
// listed derivation: the held-back analysis is written before its derivation
// and takes the format-4 mark, which must not land in the line of "maja".
TEST_F(DerExcAnalysisTest, HeldBackBaseAfterAnotherAnalysisTakesItsOwnMark) {
  load("maja\t41_D\nmajake\t41_D\n", "16_S,maja,maja[ke],ke,*\n");
  dir.write("form-tab", "0,SG-NOM--,,41\nke,SG-NOM--,,41\n");
  dir.write("lemma.dic", std::string("maja 41_D") + '\0');
  reload();
  lex.sea_sqnastikuga(1);
  EXPECT_EQ(analyse("majake"), (Lines{"majake =maja  (SG-NOM--  >maja !41_D", "?majake =majake  (SG-NOM--  >majake !41_D",
                                      "\"majake %maja  )ke  <maja ;16_S"}));
  lex.sea_vxljundvorm(3);
  EXPECT_EQ(analyse("majake"), (Lines{"    maja+ke //_D_ sg n, // \xA4 majake =maja  (SG-NOM--  >maja !41_D",
                                      "    maja=ke+0 //_D_ sg n, // \xA4 ?majake =majake  (SG-NOM--  >majake !41_D"}));
}

// The copy is read as it stands: not sorted, and an empty line ends the
// table for the look-ups while it takes its place in the count.
TEST_F(DerExcAnalysisTest, CopyIsReadAsItStands) {
  load("zz\t41_D\naa\t41_D\nmm\t41_D\n", "", "16_S,z,z,zz,c,!\r\n16_S,a,a,aa,c,!\r\n\r\n16_S,m,m,mm,c,!\r\n");
  EXPECT_EQ(analyse("zz"), (Lines{"zz =zz  (SG-NOM--  >zz !41_D", "\"zz %z  )c  <z ;16_S"}));
  EXPECT_EQ(analyse("aa"), (Lines{"aa =aa  (SG-NOM--  >aa !41_D", "\"aa %a  )c  <a ;16_S"}));
  EXPECT_EQ(analyse("mm"), (Lines{"mm =mm  (SG-NOM--  >mm !41_D"}));
  EXPECT_EQ(der_log(lex), (Lines{"Avan jooksvast kataloogist: der.srt", "... max 1000, kasutatud 4"}));
}

// A copy written by hand with missing fields: they stay empty, and a record
// without its flag is no "*".
TEST_F(DerExcAnalysisTest, CopyLinesWithMissingFields) {
  load("aa\t41_D\nbb\t41_D\n", "", "16_S,a,a,aa\r\n16_S,b,b,bb,c\r\n");
  EXPECT_EQ(analyse("aa"), (Lines{"aa =aa  (SG-NOM--  >aa !41_D", "\"aa %a  )  <a ;16_S"}));
  EXPECT_EQ(analyse("bb"), (Lines{"bb =bb  (SG-NOM--  >bb !41_D", "\"bb %b  )c  <b ;16_S"}));
}

TEST_F(DerExcAnalysisTest, GarbageFilesNeitherCrashNorStopTheAnalysis) {
  std::string garbage(10000, 'x');
  garbage += "\n";
  for (int c = 1; c < 256; ++c) garbage += static_cast<char>(c);
  garbage += "\n,,,,,,,,\n[[[[,]]]],'''',`````\n,,,\n16_S,maja,maja[ke],ke,*\n";
  garbage += std::string(10000, ',') + "\n";
  load("majake\t41_D\n", garbage);
  EXPECT_EQ(analyse("majake"), (Lines{"majake =majake  (SG-NOM--  >majake !41_D", "\"majake %maja  )ke  <maja ;16_S"}));

  // The same bytes as a copy.
  dir.write("der.srt", garbage);
  reload();
  EXPECT_FALSE(lex.analyse("majake").empty());
}

}  // namespace
}  // namespace lexparse_test

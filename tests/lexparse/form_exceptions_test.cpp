// The exceptional forms through the boundary: "form.exc" and "form2.exc"
// read into one sorted table, the sorted copy "form.srt" that the load writes
// and later loads read instead, and the analyses the table gives before and
// instead of the regular ones. The copy shows every record the table holds,
// in table order, so most reading cases are checked on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

using Lines = std::vector<std::string>;
using morph::test::TempDir;
using namespace std::string_literals;

// Splits the bytes of the copy at CR LF (every line of it must end so).
Lines copy_lines(const std::string& bytes) { return crlf_lines(bytes); }

// The log lines of the exceptional forms: from the look-up of "form.srt" to
// the count line.
Lines form_log(const std::string& log) {
  Lines all = crlf_lines(log);
  Lines lines;
  bool in = false;
  for (const std::string& line : all) {
    if (line.ends_with("form.srt")) in = true;
    if (in) lines.push_back(line);
    if (in && line.starts_with("... max ")) break;
  }
  return lines;
}

struct Sources {
  std::optional<std::string> form_exc;
  std::optional<std::string> form2_exc;
  std::optional<std::string> fcodes;
};

void write_sources(const TempDir& dir, const Sources& s) {
  if (s.form_exc) dir.write("form.exc", *s.form_exc);
  if (s.form2_exc) dir.write("form2.exc", *s.form2_exc);
  if (s.fcodes) dir.write("fcodes.ini", *s.fcodes);
}

// Loads lexparse on the sources in a fresh directory; the copy it wrote.
std::string copy_written_for(const Sources& s) {
  TempDir dir;
  write_sources(dir, s);
  Lexparse lp = load_lexparse(dir.path());
  EXPECT_TRUE(lp.lib.loaded());
  EXPECT_TRUE(dir.exists("form.srt"));
  return dir.read("form.srt");
}

// ---------------------------------------------------------------------------
// Reading "form.exc".

struct FormExcLineCase {
  const char* name;
  std::string line;   // as written in the file
  Lines copy;         // the copy's lines: type, lemma, stem, word form, code, flag
};

void PrintTo(const FormExcLineCase& c, std::ostream* os) { *os << c.name; }

class FormExcLineTest : public ::testing::TestWithParam<FormExcLineCase> {};

TEST_P(FormExcLineTest, LineBecomesRecord) {
  const FormExcLineCase& c = GetParam();
  EXPECT_EQ(copy_lines(copy_written_for({c.line + "\r\n", {}, {}})), c.copy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormExcLineTest,
    ::testing::Values(
        FormExcLineCase{"BracketGivesStem", "16_S,tuba,tub[a],SgN-----,-,-,!", {"16_S,tuba,tub,tuba,SgN-----,!"}},
        // Type codes from "27" on get "ma" after the lemma.
        FormExcLineCase{"VerbLemmaGetsMa", "28_V,tege,tei[n],SgP1----,-,-,+", {"28_V,tegema,tei,tein,SgP1----,+"}},
        FormExcLineCase{"NounBefore27", "26_S,vesi,vee[st],SgEl----,-,-,!", {"26_S,vesi,vee,veest,SgEl----,!"}},
        FormExcLineCase{"IndeclinableSortsAfter27", "41_D,hilja,hilja,--------,-,-,!",
                        {"41_D,hiljama,hilja,hilja,--------,!"}},
        FormExcLineCase{"MarksRemoved", "16_S,ma'ja,ma'j[ja],SgI-----,-,-,%", {"16_S,maja,maj,majja,SgI-----,%"}},
        // The three marks nearest to the end go, further ones stay.
        FormExcLineCase{"OnlyLastThreeMarks", "16_S,''a'b'c,a+b.c?d@e`f,SgN-----,-,-,!",
                        {"16_S,'abc,a+b.cdef,a+b.cdef,SgN-----,!"}},
        FormExcLineCase{"TextAfterBracketStaysInKey", "16_S,a,x[y]z,SgN-----,-,-,!", {"16_S,a,x,xyz,SgN-----,!"}},
        // The vertical bar goes only from a form with "[".
        FormExcLineCase{"BarRemovedWithBracket", "16_S,a,x[y|z],SgN-----,-,-,!", {"16_S,a,x,xyz,SgN-----,!"}},
        FormExcLineCase{"BarKeptWithoutBracket", "16_S,a,x|z,SgN-----,-,-,!", {"16_S,a,x|z,x|z,SgN-----,!"}},
        // The form code may hold a blank; the flag is the line's last character.
        FormExcLineCase{"BlankInFormCode", "16_S,a,b,Sg N----,-,-,!", {"16_S,a,b,b,Sg N----,!"}},
        FormExcLineCase{"LineTrimmed", " \t16_S,a,b,SgN-----,-,-,* \t", {"16_S,a,b,b,SgN-----,*"}},
        FormExcLineCase{"LongFieldsKeptWhole", "16_S," + std::string(300, 'a') + ",b,SgN-----,-,-,!",
                        {"16_S," + std::string(300, 'a') + ",b,b,SgN-----,!"}},
        FormExcLineCase{"CommentHash", "# 16_S,tuba,tub[a],SgN-----,-,-,!", {}},
        FormExcLineCase{"CommentSemicolon", ";16_S,tuba,tub[a],SgN-----,-,-,!", {}},
        // Lines that break the layout give no record: an empty lemma would
        // end the table for the look-ups.
        FormExcLineCase{"TooFewFields", "16_S,tuba,tub[a],SgN-----,-,!", {}},
        FormExcLineCase{"EmptyLemma", "16_S,,tub[a],SgN-----,-,-,!", {}},
        FormExcLineCase{"LemmaOfMarksOnly", "16_S,'`,tub[a],SgN-----,-,-,!", {}},
        FormExcLineCase{"OnlyCommas", ",,,,,,", {}}),
    [](const ::testing::TestParamInfo<FormExcLineCase>& info) { return std::string(info.param.name); });

// Keys in code-point order (š after ü, unlike their bytes), a beginning
// before the longer key, equal keys in reading order with "form.exc" first.
TEST(FormExceptionsTable, SortedByCodePointEqualKeysInReadingOrder) {
  const std::string form_exc =
      "16_S,a,\xFCmber,X,-,-,!\n"
      "16_S,a,\xF0okk,X,-,-,!\n"
      "16_S,a,\xF5un,X,-,-,!\n"
      "16_S,first,maja,X,-,-,!\n"
      "16_S,a,maj,X,-,-,!\n"
      "16_S,second,maja,X,-,-,+\n";
  const std::string form2_exc = "maja =maja  (Y  >third !16_S\n";
  TempDir dir;
  write_sources(dir, {form_exc, form2_exc, {}});
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(copy_lines(dir.read("form.srt")),
            (Lines{"16_S,a,maj,maj,X,!", "16_S,first,maja,maja,X,!", "16_S,second,maja,maja,X,+",
                   "16_S,third,maja,maja,Y,!", "16_S,a,\xF5un,\xF5un,X,!", "16_S,a,\xFCmber,\xFCmber,X,!",
                   "16_S,a,\xF0okk,\xF0okk,X,!"}));
  // The look-up walks the same order; a word form's records come out as read.
  EXPECT_EQ(crlf_lines(lp.analyse("maja")), (Lines{"maja =maja  (X  >first !16_S", "maja =maja  (X  >second !16_S",
                                                   "maja =maja  (Y  >third !16_S"}));
  for (const char* word : {"maj", "\xF5un", "\xFCmber", "\xF0okk"})
    EXPECT_EQ(lp.analyse(word), std::string(word) + " =" + word + "  (X  >a !16_S\r\n") << word;
}

// ---------------------------------------------------------------------------
// Reading "form2.exc": analysis lines of output formats 1 to 3.

const char* const kFcodes =
    "@noomen\n"
    "SgIll,ains.sisse\xFCtl,SG-ILL--,sg ill\n"
    "SgN,ains.nim,SG-NOM--,sg n\n"
    "@verb\n"
    "PrSg1,kv.ol.ains.1,V-PR1S--,n\n";

struct Form2Case {
  const char* name;
  std::string line;
  Lines copy;
  const char* fcodes = kFcodes;
};

void PrintTo(const Form2Case& c, std::ostream* os) { *os << c.name; }

class Form2LineTest : public ::testing::TestWithParam<Form2Case> {};

TEST_P(Form2LineTest, LineBecomesRecordWithFlagBang) {
  const Form2Case& c = GetParam();
  EXPECT_EQ(copy_lines(copy_written_for({{}, c.line + "\n", std::string(c.fcodes)})), c.copy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form2LineTest,
    ::testing::Values(
        Form2Case{"FormCode", "tuppa =tuppa  (SG-ILL--  >tuba !16_S", {"16_S,tuba,tuppa,tuppa,SG-ILL--,!"}},
        Form2Case{"FormName1", "tuppa =tuppa  (SgIll  >tuba !16_S", {"16_S,tuba,tuppa,tuppa,SG-ILL--,!"}},
        Form2Case{"FormName2", "tuppa =tuppa  (ains.sisse\xFCtl  >tuba !16_S", {"16_S,tuba,tuppa,tuppa,SG-ILL--,!"}},
        Form2Case{"CliticMarkKept", "tuppa =tuppa  (SgIll^  >tuba !16_S", {"16_S,tuba,tuppa,tuppa,SG-ILL--^,!"}},
        Form2Case{"UnknownNameUnchanged", "tuppa =tuppa  (Foo  >tuba !16_S", {"16_S,tuba,tuppa,tuppa,Foo,!"}},
        // The lemma is taken as shown, verbs with their "ma".
        Form2Case{"VerbLemmaAsShown", "teen =tee  (PrSg1  >tegema !34_V", {"34_V,tegema,tee,teen,V-PR1S--,!"}},
        Form2Case{"TwoPartOfSpeechLetters", "vissi =vissi  (SgN  >vissi !41_DI", {"41_DI,vissi,vissi,vissi,SG-NOM--,!"}},
        Form2Case{"Trimmed", "\t tuppa =tuppa  (SgN  >tuba !16_S \r", {"16_S,tuba,tuppa,tuppa,SG-NOM--,!"}},
        // A replaced value is compared with the later rows again.
        Form2Case{"TranslatedAgainByLaterRows", "x =x  (AA  >x !16_S", {"16_S,x,x,x,CC,!"},
                  "@noomen\nAA,a,BB,n\nBB,b,CC,n\n"},
        Form2Case{"Comment", "# tuppa =tuppa  (SgIll  >tuba !16_S", {}},
        // A line without a lemma, or whose record the copy could not give
        // back unchanged, gives no record.
        Form2Case{"NoLemma", "tuppa =tuppa", {}},
        Form2Case{"CommaInField", "tu,ppa =tuppa  (SgIll  >tuba !16_S", {}},
        Form2Case{"TypeCodeAfterBlanks", "tuppa =tuppa  (SgIll  >tuba !  16_S", {}}),
    [](const ::testing::TestParamInfo<Form2Case>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The sorted copy: its log lines, when it is written and when it is read.

TEST(FormExceptionsCopy, WrittenWhenMissingAndReadInsteadOfTheSources) {
  TempDir dir;
  const std::string first = "16_S,tuba,tup[pa],SG-ILL--,-,-,!\n16_S,vesi,vee,SG-GEN--,-,-,!\n";
  dir.write("form.exc", first);
  std::string copy;
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_EQ(form_log(lp.analyse("??")),
              (Lines{"EI LEIA FAILI form.srt", "Teen uue", "Avan jooksvast kataloogist: form.exc",
                     "EI LEIA FAILI form2.exc", "... max 3000, kasutatud 2"}));
    copy = dir.read("form.srt");
    EXPECT_EQ(copy, "16_S,tuba,tup,tuppa,SG-ILL--,!\r\n16_S,vesi,vee,vee,SG-GEN--,!\r\n");
    EXPECT_EQ(lp.analyse("tuppa"), "tuppa =tup  (SG-ILL--  >tuba !16_S\r\n");
  }
  // A changed source does not reach the analyser while the copy is there,
  // and the copy is not rewritten.
  dir.write("form.exc", "16_S,kala,kalla,SG-ILL--,-,-,!\n");
  dir.write("form2.exc", "kalla =kalla  (SG-ILL--  >kala !16_S\n");
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_EQ(form_log(lp.analyse("??")),
              (Lines{"Avan jooksvast kataloogist: form.srt", "... max 3000, kasutatud 2"}));
    EXPECT_EQ(lp.analyse("tuppa"), "tuppa =tup  (SG-ILL--  >tuba !16_S\r\n");
    EXPECT_EQ(lp.analyse("kalla"), "### kalla\r\n");
    EXPECT_EQ(dir.read("form.srt"), copy);
  }
  // Deleting the copy rebuilds it; the same sources give the same copy.
  dir.remove("form.srt");
  dir.remove("form2.exc");
  dir.write("form.exc", first);
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_EQ(dir.read("form.srt"), copy);
  }
}

TEST(FormExceptionsCopy, WrittenWithoutRecordsWhenBothSourcesAreMissing) {
  TempDir dir;
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(form_log(lp.analyse("??")), (Lines{"EI LEIA FAILI form.srt", "Teen uue", "EI LEIA FAILI form.exc",
                                               "EI LEIA FAILI form2.exc", "... max 3000, kasutatud 0"}));
  ASSERT_TRUE(dir.exists("form.srt"));
  EXPECT_EQ(dir.read("form.srt"), "");
}

// A copy that has to be written and cannot be created, or a file that cannot
// be read, makes the load fail. Root may write anywhere, so the copy is kept
// from being created by what stands in its place: a directory (which is no
// file, so the copy counts as missing, and which the copy cannot replace). A
// link to /proc/self/mem is a file whose reading fails for any user. (A link
// into a missing folder is replaced by the copy: sorted_copy_files_test.cpp.)
TEST(FormExceptionsCopy, CopyThatCannotBeCreatedOrFileThatCannotBeReadFailsTheLoad) {
  struct Case {
    const char* name;
    void (*prepare)(const TempDir& dir);
  };
  const Case cases[] = {
      {"directory in the copy's place",
       [](const TempDir& dir) { std::filesystem::create_directory(dir.path() + "/form.srt"); }},
      {"unreadable copy",
       [](const TempDir& dir) { ASSERT_EQ(symlink("/proc/self/mem", (dir.path() + "/form.srt").c_str()), 0); }},
      {"unreadable form.exc",
       [](const TempDir& dir) {
         dir.remove("form.exc");
         ASSERT_EQ(symlink("/proc/self/mem", (dir.path() + "/form.exc").c_str()), 0);
       }},
      {"unreadable form2.exc",
       [](const TempDir& dir) { ASSERT_EQ(symlink("/proc/self/mem", (dir.path() + "/form2.exc").c_str()), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("form.exc", "16_S,tuba,tuppa,SG-ILL--,-,-,!\n");
    c.prepare(dir);
    morph::LoadedLibrary lib = morph::test::load_library_in(dir.path(), "lexparse", false);
    EXPECT_FALSE(lib.loaded());
  }
}

// A copy edited by hand is read as it is: record k from line k, nothing
// sorted, no comment test. An empty line takes a record position and ends
// the table for both look-ups.
struct HandCopyCase {
  const char* name;
  std::string copy;
  Lines tuba;  // the analysis of "tuba"
};

void PrintTo(const HandCopyCase& c, std::ostream* os) { *os << c.name; }

// The regular analyses of "tuba" in the analysis fixtures below.
const char* const kTubaNom = "tuba =tuba  (SG-NOM--  >tuba !16_S";
const char* const kTubaPar = "tuba =tuba  (SG-PAR--  >tuba !16_S";
const char* const kTubaAdt = "tuba =tub  (SG-ADT--  >tuba !16_S";

// Ending table, lemmas and type lists that give "tuba" two regular analyses.
void write_tuba_vocabulary(const TempDir& dir) {
  dir.write("form-tab", "0,SG-NOM--,,160\n0,SG-PAR--,,162\n");
  dir.write("declclass.txt", "tuba\t16_S\n");
  dir.write("wordbase.txt", "L\ttuba\t16\t0\ttuba\nL\ttuba\t16\t2\ttuba\n");
}

class HandCopyTest : public ::testing::TestWithParam<HandCopyCase> {};

TEST_P(HandCopyTest, ReadAsItIs) {
  const HandCopyCase& c = GetParam();
  TempDir dir;
  write_tuba_vocabulary(dir);
  dir.write("form.srt", c.copy);
  dir.write("form.exc", "16_S,tuba,tuba,SG-NOM--,-,-,!\n");  // not read while the copy is there
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(crlf_lines(lp.analyse("tuba")), c.tuba);
  EXPECT_EQ(dir.read("form.srt"), c.copy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandCopyTest,
    ::testing::Values(
        HandCopyCase{"Found", "16_S,a,a,a,X,!\r\n16_S,tuba,tub,tuba,SG-ADT--,!\r\n", {kTubaAdt}},
        HandCopyCase{"EmptyLineEndsTheScan", "16_S,a,a,a,X,!\r\n\r\n16_S,tuba,tub,tuba,SG-ADT--,!\r\n",
                     {kTubaNom, kTubaPar}},
        // The starred record after the empty line rejects nothing.
        HandCopyCase{"EmptyLineHidesStar", "16_S,a,a,a,X,!\r\n\r\n16_S,tuba,tubba,tubba,SG-NOM--,*\r\n",
                     {kTubaNom, kTubaPar}},
        HandCopyCase{"LinesEndedByLf", "16_S,tuba,tub,tuba,SG-ADT--,+\n", {kTubaAdt, kTubaNom, kTubaPar}},
        HandCopyCase{"NoCommentTest", "#x,tuba,tub,tuba,SG-ADT--,+\r\n",
                     {"tuba =tub  (SG-ADT--  >tuba !#x", kTubaNom, kTubaPar}},
        HandCopyCase{"NotSorted", "16_S,z,z,zz,X,!\r\n16_S,tuba,tub,tuba,SG-ADT--,!\r\n", {kTubaNom, kTubaPar}},
        // A line without its flag: the form stands alone.
        HandCopyCase{"NoFlag", "16_S,tuba,tub,tuba,SG-ADT--\r\n", {kTubaAdt}},
        HandCopyCase{"EmptyFlag", "16_S,tuba,tub,tuba,SG-ADT--,\r\n", {kTubaAdt}},
        HandCopyCase{"FewFields", "16_S,tuba,tub\r\n", {kTubaNom, kTubaPar}}),
    [](const ::testing::TestParamInfo<HandCopyCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The analyses: the flags decide whether the regular analysis runs.

struct FlagCase {
  const char* name;
  std::string form_exc;
  Lines tuba;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class FlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagTest, ExceptionalAnalysesBeforeOrInsteadOfTheRegularOnes) {
  const FlagCase& c = GetParam();
  TempDir dir;
  write_tuba_vocabulary(dir);
  dir.write("form.exc", c.form_exc);
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(crlf_lines(lp.analyse("tuba")), c.tuba);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlagTest,
    ::testing::Values(
        FlagCase{"NoException", "", {kTubaNom, kTubaPar}},
        FlagCase{"PlusAdds", "16_S,tuba,tub[a],SG-ADT--,-,-,+\n", {kTubaAdt, kTubaNom, kTubaPar}},
        FlagCase{"BangStandsAlone", "16_S,tuba,tub[a],SG-ADT--,-,-,!\n", {kTubaAdt}},
        FlagCase{"PercentStandsAlone", "16_S,tuba,tub[a],SG-ADT--,-,-,%\n", {kTubaAdt}},
        FlagCase{"StarStandsAlone", "16_S,tuba,tub[a],SG-ADT--,-,-,*\n", {kTubaAdt}},
        FlagCase{"AnyOtherFlagStandsAlone", "16_S,tuba,tub[a],SG-ADT--,-,-,x\n", {kTubaAdt}},
        // Listed twice: both exceptional analyses, in reading order, and no
        // regular one.
        FlagCase{"PlusAndBang", "16_S,tuba,tub[a],SG-ADT--,-,-,+\n16_S,tuba,tu[ba],SG-ESS--,-,-,!\n",
                 {kTubaAdt, "tuba =tu  (SG-ESS--  >tuba !16_S"}},
        FlagCase{"BangAndPlus", "16_S,tuba,tu[ba],SG-ESS--,-,-,!\n16_S,tuba,tub[a],SG-ADT--,-,-,+\n",
                 {"tuba =tu  (SG-ESS--  >tuba !16_S", kTubaAdt}},
        // A starred form of another word form rejects the regular analysis
        // with its form code, lemma and type code.
        FlagCase{"StarRejectsRegular", "16_S,tuba,tubba,SG-NOM--,-,-,*\n", {kTubaPar}},
        FlagCase{"StarNeedsSameTypeCode", "16_A,tuba,tubba,SG-NOM--,-,-,*\n", {kTubaNom, kTubaPar}},
        FlagCase{"StarNeedsSameLemma", "16_S,tubb,tubba,SG-NOM--,-,-,*\n", {kTubaNom, kTubaPar}},
        FlagCase{"StarNeedsSameFormCode", "16_S,tuba,tubba,SG-GEN--,-,-,*\n", {kTubaNom, kTubaPar}},
        FlagCase{"PlusOfAnotherFormRejectsNothing", "16_S,tuba,tubba,SG-NOM--,-,-,+\n", {kTubaNom, kTubaPar}},
        // The first record with that form code, lemma and type code in table
        // order decides.
        FlagCase{"OrdinaryRecordFirstKeepsRegular", "16_S,tuba,tubba,SG-NOM--,-,-,*\n16_S,tuba,aaa,SG-NOM--,-,-,!\n",
                 {kTubaNom, kTubaPar}},
        FlagCase{"StarredRecordFirstRejects", "16_S,tuba,zzz,SG-NOM--,-,-,!\n16_S,tuba,tubba,SG-NOM--,-,-,*\n",
                 {kTubaPar}}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// The starred word form itself gives its exceptional analysis; a verb's
// starred form rejects the regular analysis whose lemma has the "ma".
TEST(FormExceptionsAnalysis, StarredVerbFormReplacesTheRegularForm) {
  TempDir dir;
  dir.write("form-tab", "n,V-PR1S--,W,342\n");
  dir.write("declclass.txt", "tegema\t34_V\n");
  dir.write("wordbase.txt", "L\ttee\t34\t2\ttege\nL\ttei\t34\t2\ttege\n");
  {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_EQ(lp.analyse("teen"), "teen =tee  (V-PR1S--  >tegema !34_V\r\n");
  }
  dir.remove("form.srt");
  dir.write("form.exc", "34_V,tege,tei[n],V-PR1S--,-,-,*\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.analyse("teen"), "### teen\r\n");
  EXPECT_EQ(lp.analyse("tein"), "tein =tei  (V-PR1S--  >tegema !34_V\r\n");
}

// The exceptional analysis goes through the line writer like any other: the
// clitic mark, form names in format 2, the format-4 layout.
TEST(FormExceptionsAnalysis, LinesInEveryFormat) {
  TempDir dir;
  dir.write("fcodes.ini", kFcodes);
  dir.write("form.exc", "16_S,tuba,tup[pa],SG-ILL--,-,-,!\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.analyse("tuppa"), "tuppa =tup  (SG-ILL--  >tuba !16_S\r\n");
  EXPECT_EQ(lp.analyse("tuppagi"), "tuppagi =tup  (SG-ILL--^  >tuba !16_S\r\n");
  lp.sea_vxljundvorm(1);
  EXPECT_EQ(lp.analyse("tuppa"), "tuppa =tup  (SgIll  >tuba !16_S\r\n");
  lp.sea_vxljundvorm(3);
  EXPECT_EQ(lp.analyse("tuppa"), "    tuba+pa //_S_ sg ill, // \xA4 tuppa =tup  (SG-ILL--  >tuba !16_S\r\n");
}

// ---------------------------------------------------------------------------
// Capacity and hostile files.

// Distinct keys in ascending order, of letters only (digits would be cleaned
// off the token): "kaaa", "kaab", ...
std::string key(int i) {
  std::string text = "k";
  for (int d = 26 * 26; d > 0; d /= 26) text += static_cast<char>('a' + i / d % 26);
  return text;
}

// At most 3000 records: later lines of "form.exc" and all of "form2.exc" are
// not read. The look-up finds the first, the last and the records around its
// probe steps in a full table.
TEST(FormExceptionsTable, FullTableOfThreeThousandRecords) {
  TempDir dir;
  std::string form_exc;
  for (int i = 3000; i >= 0; --i) form_exc += "16_S," + key(i) + "," + key(i) + ",X,-,-,!\n";
  dir.write("form.exc", form_exc);
  dir.write("form2.exc", "late =late  (X  >late !16_S\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  const Lines log = form_log(lp.analyse("??"));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "... max 3000, kasutatud 3000");
  const Lines copy = copy_lines(dir.read("form.srt"));
  ASSERT_EQ(copy.size(), 3000u);
  EXPECT_EQ(copy.front(), "16_S," + key(1) + "," + key(1) + "," + key(1) + ",X,!");
  EXPECT_EQ(copy.back(), "16_S," + key(3000) + "," + key(3000) + "," + key(3000) + ",X,!");
  for (int i : {1, 2, 5, 6, 1500, 1501, 1502, 2250, 2999, 3000}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lp.analyse(key(i)), key(i) + " =" + key(i) + "  (X  >" + key(i) + " !16_S\r\n");
  }
  EXPECT_EQ(lp.analyse(key(0)), "### " + key(0) + "\r\n");
  EXPECT_EQ(lp.analyse(key(1500) + "z"), "### " + key(1500) + "z\r\n");
  EXPECT_EQ(lp.analyse("late"), "### late\r\n");
}

// A copy of more than 3000 lines: the first 3000 are read.
TEST(FormExceptionsCopy, LongCopyReadUpToTheCapacity) {
  TempDir dir;
  std::string copy;
  for (int i = 1; i <= 3001; ++i) copy += "16_S," + key(i) + "," + key(i) + "," + key(i) + ",X,!\r\n";
  dir.write("form.srt", copy);
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(form_log(lp.analyse("??")).back(), "... max 3000, kasutatud 3000");
  EXPECT_EQ(lp.analyse(key(3000)), key(3000) + " =" + key(3000) + "  (X  >" + key(3000) + " !16_S\r\n");
  EXPECT_EQ(lp.analyse(key(3001)), "### " + key(3001) + "\r\n");
}

// Long lines, control bytes, NULs, random bytes and a huge file, in any of
// the three files, load and analyse without a crash (the sanitizer build
// checks the bounds).
TEST(FormExceptionsTable, HostileFilesLoadAndAnalyse) {
  std::mt19937 random(1257);
  std::string noise(64 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xFF);
  std::string control;
  for (int c = 0; c < 32; ++c) control += "16_S,a" + std::string(1, static_cast<char>(c)) + ",b[c,X,-,-," +
                                          std::string(1, static_cast<char>(c)) + "\n";
  const std::string long_line(10000, ',');
  const std::string long_word = std::string(10000, 'a') + " =" + std::string(10000, 'a');
  std::string huge;
  for (int i = 0; i < 200000; ++i) huge += "16_S,a,b,X,-,-,!\n";
  const std::string files[] = {"form.exc", "form2.exc", "form.srt"};
  const std::string contents[] = {noise, control, long_line, long_word, "[[[]]]|,,,,,,\n"s,
                                  "\0\0,\0,\0[,\0,-,-,\0\n"s, huge};
  for (const std::string& file : files) {
    for (const std::string& content : contents) {
      SCOPED_TRACE(file + " / " + std::to_string(content.size()));
      TempDir dir;
      dir.write(file, content);
      Lexparse lp = load_lexparse(dir.path());
      ASSERT_TRUE(lp.lib.loaded());
      for (const char* word : {"a", "b", "bc", "aa", "\xE4\xE4"}) lp.analyse(word);
      lp.analyse(std::string(300, 'a'));
    }
  }
}

// ---------------------------------------------------------------------------
// The sample data: irregular forms of the sample words.

TEST(FormExceptionsSample, IrregularFormsOfSampleWords) {
  TempDir dir;
  morph::test::copy_sample_data(dir.path());
  dir.remove("form.srt");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.analyse("jalgu"), "jalgu =jalg  (PL-PAR--  >jalg !22_S\r\n");
  EXPECT_EQ(lp.analyse("tehtud"), "tehtud =teh  (V-TUD---  >tegema !34_V\r\n");
  EXPECT_EQ(lp.analyse("tehakse"), "tehakse =teh  (V-TAKSE-  >tegema !34_V\r\n");
  // A form added to the regular analysis, and one that stands alone.
  EXPECT_EQ(crlf_lines(lp.analyse("tuppa")),
            (Lines{"tuppa =tupp  (SG-ILL--  >tuba !16_S", "tuppa =tuppa  (SG-ADT--  >tuba !16_S"}));
  EXPECT_EQ(lp.analyse("kalla"), "kalla =kall  (SG-ADT--  >kala !16_S\r\n");
}

}  // namespace
}  // namespace lexparse_test

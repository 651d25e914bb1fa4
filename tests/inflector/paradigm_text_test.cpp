// The paradigm text of paradigmaString in the compact and the headed style.
#include <gtest/gtest.h>

#include "tests/inflector/inflector_fixture.h"

namespace inflector_test {
namespace {

const std::string kHeadedType = "\r\n*** muutt\xFC\xFCp / declination type -- ";
const std::string kHeadedPos = "*** s\xF5naliik / part of speech -- ";
const std::string kHeadedVariant = "*** variant ";

// The parts follow each other without a break, so the type code runs straight into the next
// asterisks. The header opens with CR LF but does not end with one, so expected texts add a CR LF
// before the first form.
std::string headed_header(const std::string& type, const std::string& pos, const std::string& variant) {
  return kHeadedType + type + kHeadedPos + pos + kHeadedVariant + variant;
}

struct NamingCase {
  int32_t mode;
  std::string name;
};

void PrintTo(const NamingCase& c, std::ostream* os) { *os << "mode_" << c.mode; }

class KassNaming : public testing::TestWithParam<NamingCase> {};

TEST_P(KassNaming, IndeclinableWordInBothStyles) {
  DataFiles f;
  f.types = type_line("kass", "41_D");
  Inflector lib(f);
  const NamingCase& c = GetParam();
  int32_t count = 0;
  // The fields are type 41, part of speech D and variant 1, then the form name, the form and the
  // length of its stem.
  EXPECT_EQ(lib.text("kass", 0, c.mode, 10, "", &count), "41,D,1;" + c.name + "=kass,4");
  EXPECT_EQ(count, 1);
  EXPECT_EQ(lib.text("kass", 1, c.mode), headed_header("41", "D", "1") + "\r\n" + c.name + "\tkass (4)");
  auto records = lib.records("kass", 1, c.mode);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(std::string(records[0].formName), c.name);
}

// Modes 0 to 2 each name the single form in their own way; with 7 or -1 the name is empty and the
// compact text becomes "41,D,1;=kass,4".
INSTANTIATE_TEST_SUITE_P(EveryMode, KassNaming,
                         testing::Values(NamingCase{0, "ID"}, NamingCase{1, "_"}, NamingCase{2, "--------"},
                                         NamingCase{7, ""}, NamingCase{-1, ""}));

TEST(ParadigmText, CallersTextThatIsNotEmpty) {
  DataFiles f;
  f.types = type_line("kass", "41_D");
  Inflector lib(f);
  // Text already there is kept. The compact style puts a bar after it; the headed style adds none,
  // because its header starts with CR LF.
  EXPECT_EQ(lib.text("kass", 0, 0, 10, "koer"), "koer|41,D,1;ID=kass,4");
  EXPECT_EQ(lib.text("kass", 1, 0, 10, "koer"), "koer" + headed_header("41", "D", "1") + "\r\nID\tkass (4)");
}

TEST(ParadigmText, StylesOtherThanZeroAreHeaded) {
  DataFiles f;
  f.types = type_line("kass", "41_D");
  Inflector lib(f);
  const std::string headed = lib.text("kass", 1);
  for (int32_t style : {2, -1, 1000}) EXPECT_EQ(lib.text("kass", style), headed) << style;
}

DataFiles noun_files(const std::string& list) {
  DataFiles f;
  f.types = type_line("tuba", list);
  // The rules ask for stem code 9, which these lines lack, so it yields # with length 0. In type 2
  // that is the whole genitive; in type 16 it follows stem 1 as a parallel form, "toa,3~#,0". Type
  // 41 has no stems or rules here and gives one record with the word itself.
  f.stems = stem_line("tuba", 2, "tuba:0 toa:1") + stem_line("tuba", 16, "tuba:0 toa:1");
  // PL-NOM-- has no rule: its record holds no form.
  f.rules = "tyyp=2\nSG-NOM--:0[]\nSG-GEN--:9[]\ntyyp=16\nSG-NOM--:0[]\nSG-GEN--:1[]&9[]\n";
  return f;
}

TEST(ParadigmText, GroupsFormsAndEmptyRecordsInTheCompactStyle) {
  Inflector lib(noun_files("02_S|41_D"));
  int32_t count = 0;
  EXPECT_EQ(lib.text("tuba", 0, 0, 10, "", &count),
            "2,S,1;SgN=tuba,4;SgG=#,0;PlN=|41,D,1;ID=tuba,4");
  // Type 2 gives three records, the empty PlN included, and type 41 gives one.
  EXPECT_EQ(count, 4);
}

TEST(ParadigmText, TwoGroupsInTheHeadedStyleAreSeparatedByAnEmptyLine) {
  Inflector lib(noun_files("16_S|41_D"));
  // The empty line comes from two CR LFs in a row: one ends the PlN line, the other opens the
  // second header.
  EXPECT_EQ(lib.text("tuba", 1),
            headed_header("16", "S", "1") + "\r\nSgN\ttuba (4)\r\nSgG\ttoa (3) ~ # (0)\r\nPlN\t" + "\r\n" +
                headed_header("41", "D", "1") + "\r\nID\ttuba (4)");
}

TEST(ParadigmText, EqualTypeCodesInARowShareOneHeader) {
  Inflector lib(noun_files("41_D|41_D"));
  EXPECT_EQ(lib.text("tuba", 0), "41,D,1;ID=tuba,4;ID=tuba,4");
  EXPECT_EQ(lib.text("tuba", 1), headed_header("41", "D", "1") + "\r\nID\ttuba (4)\r\nID\ttuba (4)");
}

TEST(ParadigmText, DifferentPartOfSpeechStartsAGroup) {
  Inflector lib(noun_files("41_D|41_I"));
  EXPECT_EQ(lib.text("tuba", 0), "41,D,1;ID=tuba,4|41,I,1;ID=tuba,4");
}

TEST(ParadigmText, CapacityLimitsTheFormattedRecords) {
  Inflector lib(noun_files("16_S|41_D"));
  int32_t count = 0;
  EXPECT_EQ(lib.text("tuba", 0, 0, 2, "", &count), "16,S,1;SgN=tuba,4;SgG=toa,3~#,0");
  // The count covers the whole paradigm, 3 + 1 records, whatever the capacity, so a caller can
  // tell that the text is incomplete.
  EXPECT_EQ(count, 4);
  EXPECT_EQ(lib.text("tuba", 0, 0, 0, "x", &count), "x");
  EXPECT_EQ(count, 4);
}

// A row of the form-code file without a form code leaves its position
// unwritten: the text shows nothing for it.
TEST(ParadigmText, UnwrittenPositionShowsNothing) {
  DataFiles f = noun_files("16_S");
  f.fcodes = "@noomen\nSgN,sg_n,SG-NOM--\nVoid,void\nSgG,sg_g,SG-GEN--\n";
  Inflector lib(f);
  int32_t count = 0;
  EXPECT_EQ(lib.text("tuba", 0, 0, 10, "", &count), "16,S,1;SgN=tuba,4;SgG=toa,3~#,0");
  // The Void position still counts as a record: SgN, Void and SgG make three.
  EXPECT_EQ(count, 3);
}

// Numbers of more than one digit, a second variant group, part-of-speech
// texts cut to two letters (and so equal: one header), and an unwritten
// first position before the first header.
TEST(ParadigmText, NumbersVariantsAndPartOfSpeechTexts) {
  // The type number 99999999999 does not fit 32 bits and is held at 2147483647.
  DataFiles f = noun_files("16_S|99999999999_D|41_DXY|41_DX|41_D");
  // The second tuba:0 starts variant 2, whose stem 1 is tuvva: the genitive changes while the
  // nominative stays the same.
  f.stems = stem_line("tuba", 16, "tuba:0 toa:1 tuba:0 tuvva:1");
  Inflector lib(f);
  EXPECT_EQ(lib.text("tuba", 0),
            "16,S,1;SgN=tuba,4;SgG=toa,3~#,0;PlN=|16,S,2;SgN=tuba,4;SgG=tuvva,5~#,0;PlN="
            "|2147483647,D,1;ID=tuba,4|41,DX,1;ID=tuba,4;ID=tuba,4|41,D,1;ID=tuba,4");
  EXPECT_EQ(lib.text("tuba", 1),
            headed_header("16", "S", "1") + "\r\nSgN\ttuba (4)\r\nSgG\ttoa (3) ~ # (0)\r\nPlN\t\r\n" +
                headed_header("16", "S", "2") + "\r\nSgN\ttuba (4)\r\nSgG\ttuvva (5) ~ # (0)\r\nPlN\t\r\n" +
                headed_header("2147483647", "D", "1") + "\r\nID\ttuba (4)\r\n" + headed_header("41", "DX", "1") +
                "\r\nID\ttuba (4)\r\nID\ttuba (4)\r\n" + headed_header("41", "D", "1") + "\r\nID\ttuba (4)");
}

TEST(ParadigmText, UnwrittenFirstPosition) {
  DataFiles f = noun_files("16_S");
  f.fcodes = "@noomen\nVoid,void\nSgN,sg_n,SG-NOM--\n";
  Inflector lib(f);
  // The skipped record neither swallows nor doubles the header, which appears once, right before
  // SgN.
  EXPECT_EQ(lib.text("tuba", 1), headed_header("16", "S", "1") + "\r\nSgN\ttuba (4)");
  EXPECT_EQ(lib.text("tuba", 0, 0, 10, "x"), "x|16,S,1;SgN=tuba,4");
}

TEST(ParadigmText, SampleParadigmInEveryModeAndStyle) {
  morph::test::TempDir dir;
  morph::test::copy_sample_data(dir.path());
  auto lib = morph::test::load_library_in(dir.path(), "inflector");
  auto fn = lib.function<int32_t (*)(const char*, int32_t, int32_t, char*, int32_t, int32_t)>("paradigmaString");
  ASSERT_NE(fn, nullptr);
  std::vector<char> buffer(200 * 367 + 1);
  for (int32_t mode : {0, 1, 2}) {
    // A call appends to text already in the buffer, so the buffer is emptied before each call that
    // fills it.
    buffer[0] = 0;
    int32_t count = fn("maja", 0, mode, buffer.data(), 200, 0);
    EXPECT_GT(count, 20);
    std::string text(buffer.data());
    EXPECT_EQ(text.rfind("16,S,1;", 0), 0u) << text;
    EXPECT_NE(text.find("=majja,5"), std::string::npos) << text;
    // The number is not the length of the form: majasid has seven letters but shows 4, the length
    // of maja before the ending. The patterns leave out the form name, which depends on the mode.
    EXPECT_NE(text.find("=maju,4~majasid,4"), std::string::npos) << text;
    buffer[0] = 0;
    // With a null buffer and capacity 0 the call still returns the full count, so a caller can ask
    // for the size first.
    EXPECT_EQ(fn("laulma", 0, mode, buffer.data(), 200, 1), fn("laulma", 0, mode, nullptr, 0, 1));
    EXPECT_NE(std::string(buffer.data()).find("\tlaulsin (4)"), std::string::npos);
  }
}

}  // namespace
}  // namespace inflector_test

// Character classes: the two readings of chars.ini, their membership tests
// and their log lines.
#include <gtest/gtest.h>

#include <string>

#include "lexparse/char_classes.h"
#include "tests/lexparse/lexparse_api.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

using ClassesTest = UnitState;

const std::string kBuiltinC = "bcdfghjklmnpqrstvwxz\xF0\xFE";  // in code order: š ž last
const std::string kBuiltinW = "aeiouy\xE4\xF5\xF6\xFC";

void load_both() {
  load_class_lines();
  load_class_sets();
}

TEST_F(ClassesTest, MissingFileGivesTheBuiltInClassesToBothReadings) {
  load_both();
  EXPECT_EQ(log(),
            "EI LEIA FAILI chars.ini\r\nKasutan sisseehitatud klasse C ja W\r\n"
            "EI LEIA FAILI chars.ini\r\nKasutan sisseehitatud klasse C ja W\r\n");
  ASSERT_EQ(lex().class_lines.size(), 2u);
  EXPECT_EQ(lex().class_lines[0], "Cbcdfghjklmnpqrs\xF0z\xFEtvwx");
  EXPECT_EQ(lex().class_lines[1], "Waeiou\xF5\xE4\xF6\xFCy");
  for (char c : kBuiltinC) {
    EXPECT_TRUE(in_class_set('C', static_cast<unsigned char>(c))) << c;
    EXPECT_TRUE(char_in_class_line(static_cast<unsigned char>(c), 'C')) << c;
    EXPECT_FALSE(in_class_set('W', static_cast<unsigned char>(c))) << c;
  }
  for (char c : kBuiltinW) {
    EXPECT_TRUE(in_class_set('W', static_cast<unsigned char>(c))) << c;
    EXPECT_TRUE(char_in_class_line(static_cast<unsigned char>(c), 'W')) << c;
    EXPECT_FALSE(in_class_set('C', static_cast<unsigned char>(c))) << c;
  }
  // The letter is a member of its line, not of its set; no other class exists.
  EXPECT_TRUE(char_in_class_line('C', 'C'));
  EXPECT_FALSE(in_class_set('C', 'C'));
  EXPECT_FALSE(char_in_class_line('a', 'V'));
  EXPECT_FALSE(in_class_set('V', 'a'));
}

struct MembershipCase {
  const char* name;
  std::string file;
  unsigned char letter;
  unsigned char ch;
  bool in_line;  // char_in_class_line
  bool in_set;   // in_class_set
};

void PrintTo(const MembershipCase& c, std::ostream* os) { *os << c.name; }

class ClassMembershipTest : public UnitState, public ::testing::WithParamInterface<MembershipCase> {};

TEST_P(ClassMembershipTest, ReadingsDifferAsTheFileFormatSays) {
  const MembershipCase& c = GetParam();
  dir.write("chars.ini", c.file);
  load_both();
  EXPECT_EQ(char_in_class_line(c.ch, c.letter), c.in_line);
  EXPECT_EQ(in_class_set(c.letter, c.ch), c.in_set);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClassMembershipTest,
    ::testing::Values(
        // Without a C line the sets keep the built-in C, the lines have none.
        MembershipCase{"NoCLineSetsKeepBuiltIn", "Xab\r\n", 'C', 'b', false, true},
        MembershipCase{"NoCLineLetterNotInLines", "Xab\r\n", 'C', 'C', false, false},
        // Two lines of X: the sets add up, the lines take the last one.
        MembershipCase{"TwoLinesFirstMemberSet", "Xab\r\nXcd\r\n", 'X', 'a', false, true},
        MembershipCase{"TwoLinesSecondMember", "Xab\r\nXcd\r\n", 'X', 'd', true, true},
        MembershipCase{"TwoLinesLetterItself", "Xab\r\nXcd\r\n", 'X', 'X', true, false},
        // "C ä": ä joins the built-in set; the line is C and ä only.
        MembershipCase{"CLineAddsToSet", "C \xE4\r\n", 'C', 0xE4, true, true},
        MembershipCase{"CLineReplacesLine", "C \xE4\r\n", 'C', 'b', false, true},
        MembershipCase{"CLineBlankIsNoMember", "C \xE4\r\n", 'C', ' ', false, false},
        // Blanks around the line are ignored by both.
        MembershipCase{"SurroundingBlanks", "  Xab  \r\n", 'X', 'b', true, true},
        // A tab between members is a member of the set only.
        MembershipCase{"TabMemberOfSetOnly", "X a\tb\r\n", 'X', '\t', false, true},
        MembershipCase{"TabLineStillHasB", "X a\tb\r\n", 'X', 'b', true, true},
        MembershipCase{"BlankInsideNoMember", "X a\tb\r\n", 'X', ' ', false, false},
        // The no-break space (0xA0) is white space for the lines only.
        MembershipCase{"NoBreakSpaceMemberOfSetOnly", "Xa\xA0" "b\r\n", 'X', 0xA0, false, true},
        MembershipCase{"NoBreakSpaceLineStillHasB", "Xa\xA0" "b\r\n", 'X', 'b', true, true},
        // A line beginning with a lower-case letter is no class.
        MembershipCase{"LowerCaseLetterIgnored", "xab\r\n", 'x', 'a', false, false},
        // ¤ (0xA4) names a set but is no letter for the lines.
        MembershipCase{"CurrencySignSetOnly", "\xA4" "ab\r\n", 0xA4, 'a', false, true},
        // Õ (0xD5) is a capital: a class of both readings.
        MembershipCase{"BalticCapital", "\xD5xy\r\n", 0xD5, 'y', true, true},
        // 0xE0 and up name no set; bytes below A name nothing.
        MembershipCase{"SmallLetterNoSet", "\xE4xy\r\n", 0xE4, 'x', false, false},
        MembershipCase{"DigitNoClass", "1xy\r\n", '1', 'x', false, false},
        // An LF-only file reads like a CR LF one.
        MembershipCase{"LfLineEnds", "Xab\nYcd\n", 'Y', 'c', true, true}),
    [](const ::testing::TestParamInfo<MembershipCase>& info) { return std::string(info.param.name); });

TEST(ClassLetterTest, AToZAndA0ToDF) {
  for (int c = 0; c < 256; ++c) {
    bool expected = (c >= 'A' && c <= 'Z') || (c >= 0xA0 && c <= 0xDF);
    EXPECT_EQ(is_class_letter(static_cast<unsigned char>(c)), expected) << c;
  }
}

TEST_F(ClassesTest, ClassLogListsMembersInCodeOrder) {
  // õ (0xF5) stands between š (0xF0) and ž (0xFE).
  dir.write("chars.ini", "C\xF5\r\nWaeiou\r\n");
  load_class_sets();
  EXPECT_EQ(log(), "Avan jooksvast kataloogist: chars.ini\r\n"
                   "... Klass C: bcdfghjklmnpqrstvwxz\xF0\xF5\xFE\r\n"
                   "... Klass W: " + kBuiltinW + "\r\n");
}

TEST_F(ClassesTest, HugeAndGarbledFilesLoad) {
  std::string file;
  for (int i = 0; i < 10000; ++i) file += concat({"Q", std::string(1, static_cast<char>('a' + i % 26)), "\r\n"});
  file += "Z" + std::string(100000, 'z') + "\x01\x02\x7F\r\n";
  file += std::string("\0\x1F\x80\xFF", 4) + "\r\n";
  file += "Y";  // a letter alone, no line end
  dir.write("chars.ini", file);
  load_both();
  EXPECT_TRUE(in_class_set('Q', 'm'));
  const unsigned char last_q = static_cast<unsigned char>('a' + 9999 % 26);
  EXPECT_TRUE(char_in_class_line(last_q, 'Q'));  // the last Q line alone
  EXPECT_FALSE(char_in_class_line(last_q == 'a' ? 'b' : 'a', 'Q'));
  EXPECT_TRUE(in_class_set('Z', 0x7F));
  EXPECT_TRUE(in_class_set('Z', 0x01));   // an inner control byte is a member of the set
  EXPECT_TRUE(char_in_class_line(0x01, 'Z'));   // and of the line: it is no white space
  EXPECT_TRUE(char_in_class_line('Y', 'Y'));
  EXPECT_FALSE(in_class_set('Y', 'Y'));
}

// Through the boundary: both readings show in the start-up log, in load order.
TEST(ClassesBoundaryTest, StartupLogShowsBothReadings) {
  morph::test::TempDir dir;
  dir.write("chars.ini", "Cbc\r\n");
  lexparse_test::Lexparse lex = lexparse_test::load_lexparse(dir.path());
  ASSERT_TRUE(lex.lib.loaded());
  const std::string log = lex.analyse("??");
  const std::string opened = "Avan jooksvast kataloogist: chars.ini\r\n";
  size_t first = log.find(opened);
  ASSERT_EQ(first, 0u);
  size_t second = log.find(opened, first + 1);
  ASSERT_NE(second, std::string::npos);
  size_t klass_c = log.find("... Klass C: " + kBuiltinC + "\r\n... Klass W: " + kBuiltinW + "\r\n");
  EXPECT_EQ(klass_c, second + opened.size());
  EXPECT_EQ(log.find("Kasutan sisseehitatud"), std::string::npos);
}

TEST(ClassesBoundaryTest, MissingFileLogsBuiltInClassesTwiceAndNoClassLines) {
  morph::test::TempDir dir;
  lexparse_test::Lexparse lex = lexparse_test::load_lexparse(dir.path());
  ASSERT_TRUE(lex.lib.loaded());
  const std::string log = lex.analyse("??");
  const std::string note = "EI LEIA FAILI chars.ini\r\nKasutan sisseehitatud klasse C ja W\r\n";
  size_t first = log.find(note);
  EXPECT_EQ(first, 0u);
  EXPECT_NE(log.find(note, first + 1), std::string::npos);
  EXPECT_EQ(log.find("... Klass"), std::string::npos);
}

}  // namespace
}  // namespace lexparse::test

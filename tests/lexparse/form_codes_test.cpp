// The form-code table read from fcodes.ini, and the form names that the
// output formats show from it.
#include <gtest/gtest.h>

#include <string>

#include "lexparse/form_codes.h"
#include "tests/lexparse/lexparse_api.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

using FormCodesTest = UnitState;

// One line of fcodes.ini and what it should leave in the table. When fills_row is false the four
// column strings are not compared, so those cases leave them empty.
struct RowCase {
  const char* name;
  std::string line;
  bool fills_row;
  // Columns 1 (form code), 2 (form name 1), 3 (form name 2), 4 (form name 4).
  std::string code, name1, name2, name4;
};

// gtest calls this to describe a failing parameter; the name alone keeps the output short.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class FormCodeRowTest : public UnitState, public ::testing::WithParamInterface<RowCase> {};

// A fixed second line follows the line under test. Where it lands tells whether the first line
// took a row: row 2 if it did, row 1 if it did not.
TEST_P(FormCodeRowTest, LineFillsTheColumns) {
  const RowCase& c = GetParam();
  dir.write("fcodes.ini", c.line + "\r\nlast,row,LAST----,x\r\n");
  load_form_codes();
  const auto& table = lex().form_code_table;
  const auto& first = table[1];
  if (c.fills_row) {
    EXPECT_EQ(first[1], c.code);
    EXPECT_EQ(first[2], c.name1);
    EXPECT_EQ(first[3], c.name2);
    EXPECT_EQ(first[4], c.name4);
    EXPECT_EQ(table[2][1], "LAST----");
  } else {
    EXPECT_EQ(first[1], "LAST----");  // the next row takes its place
    // Row 2 still holding the filler shows that the skipped line left no gap and that nothing else
    // was stored.
    EXPECT_EQ(table[2][1], kNoFormCode);
  }
}

// The expected strings follow the table columns, not the order in the file. In
// "SgN,ains.nim,SG-NOM--,sg n" the third field goes to column 1, and the first two move to columns
// 2 and 3. The case names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Lines, FormCodeRowTest,
    ::testing::Values(
        RowCase{"FourFields", "SgN,ains.nim,SG-NOM--,sg n", true, "SG-NOM--", "SgN", "ains.nim", "sg n"},
        // Blanks belong to the fields.
        RowCase{"BlanksKept", "ains nim,sg nom,S G-N---,ains nimetav", true, "S G-N---", "ains nim", "sg nom",
                "ains nimetav"},
        // Form name 4 is the rest, further commas included.
        RowCase{"RestIsNameFour", "a,b,CODE----,x, y,z", true, "CODE----", "a", "b", "x, y,z"},
        // Missing fields are empty; the text after the last comma is name 4.
        RowCase{"SingleComma", "a,b", true, "", "a", "", "b"},
        RowCase{"TwoCommas", "a,b,c", true, "", "a", "b", "c"},
        RowCase{"NoComma", "abc", true, "", "", "", "abc"},
        RowCase{"EmptyFields", ",,,", true, "", "", "", ""},
        // Trimmed before it is split.
        RowCase{"Trimmed", " \t a,b,CODE----,d \t", true, "CODE----", "a", "b", "d"},
        // Any line but a comment or a header is a row, wherever it stands.
        RowCase{"HashLineIsRow", "#a,b,CODE----,d", true, "CODE----", "#a", "b", "d"},
        RowCase{"LowerCaseIsRow", "a,b,CODE----,d", true, "CODE----", "a", "b", "d"},
        RowCase{"HeaderIsNoRow", "@verb", false, "", "", "", ""},
        RowCase{"CommentIsNoRow", ";a,b,CODE----,d", false, "", "", "", ""},
        RowCase{"BlankLineIsNoRow", "   ", false, "", "", "", ""}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(FormCodesTest, MissingFileKeepsNoFormCodeEverywhere) {
  load_form_codes();
  EXPECT_FALSE(lex().fcodes_found);
  EXPECT_EQ(log(), "EI LEIA FAILI fcodes.ini\r\n");
  // Rows and columns count from 1; index 0 is not checked.
  for (int r = 1; r <= kFormCodeRows; ++r)
    for (int c = 1; c <= kFormCodeColumns; ++c) EXPECT_EQ(lex().form_code_table[r][c], kNoFormCode);
}

TEST_F(FormCodesTest, EmptyFileIsFound) {
  dir.write("fcodes.ini", "");
  load_form_codes();
  EXPECT_TRUE(lex().fcodes_found);
  EXPECT_EQ(log(), "Avan jooksvast kataloogist: fcodes.ini\r\n");
  EXPECT_EQ(lex().form_code_table[1][1], kNoFormCode);
}

// The header takes no row, so C1 lands in row 1 and C98 in row 98. The lines for C99 and C100 find
// no place.
TEST_F(FormCodesTest, AtMostNinetyEightRowsAndRowNinetyNineNeverFilled) {
  std::string file = "@noomen\r\n";
  for (int i = 1; i <= 100; ++i) file += concat({"n", std::to_string(i), ",m,C", std::to_string(i), ",x\r\n"});
  dir.write("fcodes.ini", file);
  load_form_codes();
  const auto& table = lex().form_code_table;
  EXPECT_EQ(table[1][1], "C1");
  EXPECT_EQ(table[98][1], "C98");
  EXPECT_EQ(table[98][2], "n98");
  for (int c = 1; c <= kFormCodeColumns; ++c) EXPECT_EQ(table[99][c], kNoFormCode);
}

TEST_F(FormCodesTest, LongLinesControlBytesAndManyLinesLoad) {
  // Only the first three commas separate fields. The 20000 commas after the 0x7F byte all belong
  // to form name 4.
  std::string file = std::string(20000, 'A') + "," + std::string(20000, 'b') + ",C\x01\x02,\x7F" +
                     std::string(20000, ',') + "\r\n";
  // Far more lines than rows, so the load must stop storing at row 98 without writing past it.
  for (int i = 0; i < 10000; ++i) file += "r,s,T,u\r\n";
  dir.write("fcodes.ini", file);
  load_form_codes();
  const auto& table = lex().form_code_table;
  EXPECT_EQ(table[1][2].size(), 20000u);
  EXPECT_EQ(table[1][1], "C\x01\x02");
  EXPECT_EQ(table[1][4], concat({"\x7F", std::string(20000, ',')}));
  EXPECT_EQ(table[98][1], "T");
  EXPECT_EQ(table[99][1], kNoFormCode);
}

// Through the boundary: a numeral carries the form code "------xx", so its
// line shows the names that fcodes.ini gives that code.
class FormNamesBoundaryTest : public ::testing::Test {
 protected:
  // An empty string means that no file is written, not that an empty one is. A test that needs an
  // empty fcodes.ini writes it itself.
  lexparse_test::Lexparse load(const std::string& fcodes) {
    if (!fcodes.empty()) dir.write("fcodes.ini", fcodes);
    return lexparse_test::load_lexparse(dir.path());
  }
  morph::test::TempDir dir;
};

// The first row has another code and must be passed over; the third repeats the code and must stay
// hidden behind the second.
TEST_F(FormNamesBoundaryTest, FormatsShowTheColumnsOfTheFirstRowWithTheCode) {
  auto lex = load(
      "@noomen\r\nA,B,OTHER---,c\r\n"
      "arv sona,arvu nimi,------xx,nimi neli\r\n"
      "later,row,------xx,not this\r\n");
  ASSERT_TRUE(lex.lib.loaded());
  EXPECT_EQ(lex.analyse("12"), "12 =12  (------xx  >12 !xx_N\r\n");
  lex.sea_vxljundvorm(1);
  EXPECT_EQ(lex.analyse("12"), "12 =12  (arv sona  >12 !xx_N\r\n");
  lex.sea_vxljundvorm(2);
  EXPECT_EQ(lex.analyse("12"), "12 =12  (arvu nimi  >12 !xx_N\r\n");
  lex.sea_vxljundvorm(3);
  // Format 4 puts form name 4 in a part before the usual line, which itself goes back to showing
  // the code. Only the text from that name on is compared.
  EXPECT_NE(lex.analyse("12").find(" nimi neli, // \xA4 12 =12  (------xx  >12 !xx_N\r\n"), std::string::npos);
}

// The 98 filler rows use up the table, so the numeral's row is dropped and format 2 has no name to
// show in place of the code.
TEST_F(FormNamesBoundaryTest, CodeBeyondTheNinetyEighthRowIsShownUnchanged) {
  std::string file = "@noomen\r\n";
  for (int i = 1; i <= 98; ++i) file += concat({"n,m,C", std::to_string(i), ",x\r\n"});
  file += "numeral,name,------xx,x\r\n";
  auto lex = load(file);
  ASSERT_TRUE(lex.lib.loaded());
  lex.sea_vxljundvorm(1);
  EXPECT_EQ(lex.analyse("12"), "12 =12  (------xx  >12 !xx_N\r\n");
}

TEST_F(FormNamesBoundaryTest, FormatSwitchNeedsTheFile) {
  {
    // The inner scope ends this instance before the file is created and a second one is loaded.
    auto lex = load("");
    ASSERT_TRUE(lex.lib.loaded());
    lex.sea_vxljundvorm(3);  // no file: stays format 1
    EXPECT_EQ(lex.analyse("12"), "12 =12  (------xx  >12 !xx_N\r\n");
  }
  dir.write("fcodes.ini", "");
  auto lex = lexparse_test::load_lexparse(dir.path());
  ASSERT_TRUE(lex.lib.loaded());
  lex.sea_vxljundvorm(3);  // an empty file counts: format 4
  // rfind with position 0 tests the beginning of the text only. With no row to supply form name 4,
  // the code itself stands in its place.
  EXPECT_EQ(lex.analyse("12").rfind("    12+0 //_N_ ------xx, // \xA4 12 =12  (------xx  >12 !xx_N\r\n", 0), 0u);
}

}  // namespace
}  // namespace lexparse::test

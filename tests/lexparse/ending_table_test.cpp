// The ending table (form-tab, form-tab.ls), the apostrophe endings (yla-tab)
// and the stem-end condition matcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexparse/char_classes.h"
#include "lexparse/ending_table.h"
#include "tests/lexparse/lexparse_api.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

class EndingTableTest : public UnitState {
 protected:
  const formtyyp& row(int r) const { return lex().ending_table[static_cast<size_t>(r)]; }
  void expect_row(int r, const std::string& ending, const std::string& code, const std::string& condition,
                  const std::string& classes, const std::string& base) const {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(row(r).formatiiv, ending);
    EXPECT_EQ(row(r).vorm, code);
    EXPECT_EQ(row(r).tingimus, condition);
    EXPECT_EQ(row(r).klassid, classes);
    EXPECT_EQ(row(r).baasvorm, base);
  }
  void expect_empty_row(int r) const { expect_row(r, "", "", "", "", ""); }
};

TEST_F(EndingTableTest, RowsAreSplitAsWritten) {
  dir.write("form-tab",
            "; comment\r\n"
            ",S0000001,,01\r\n"
            "\r\n"
            "0,S0000001,,01\r\n"
            "d,X0000002,!a,=0,S0000001\r\n"
            "d,X0000002,=0,S0000001\r\n"
            "#,H0000003, W/C ,10, 11 \r\n"
            "abc\r\n"
            "e,E0000004\r\n");
  load_ending_table();
  expect_row(1, "0", "S0000001", "", "01", "S0000001");
  expect_row(2, "0", "S0000001", "", "01", "S0000001");
  // The reference is copied; the named form code becomes the base form.
  expect_row(3, "d", "X0000002", "!a", "01", "S0000001");
  // The reference is the fourth field: here "=0" is the condition.
  expect_row(4, "d", "X0000002", "=0", "S0000001", "X0000002");
  // "#" begins a row and blanks stay in the fields.
  expect_row(5, "#", "H0000003", " W/C ", "10, 11 ", "H0000003");
  // Without a comma the whole line is the class list.
  expect_row(6, "", "", "", "abc", "");
  // With one comma: the ending, and the text after it is the class list.
  expect_row(7, "e", "", "", "E0000004", "");
  expect_empty_row(8);
  expect_empty_row(250);
  EXPECT_EQ(log(), "Avan jooksvast kataloogist: form-tab.\r\n... max 250, kasutatud 7\r\n");
}

TEST_F(EndingTableTest, ReferencesAreResolvedOnceInRowOrder) {
  dir.write("form-tab",
            "a,A0000001,,=b,B0000001\n"   // names a row that still holds a reference
            "b,B0000001,,=c,C0000001\n"   // names a plain row
            "c,C0000001,,33,34\n"
            "e,E0000001,,=a,A0000001\n"   // names an earlier row, as it is now
            "f,F0000001,,=b,B0000001\n"   // names an earlier, resolved row
            "g,G0000001,,=g,G0000001\n"   // names itself
            "0,Z0000001,,77\n"
            "h,H0000001,,=,Z0000001\n");  // "=," names the ending "0"
  load_ending_table();
  expect_row(1, "a", "A0000001", "", "=c,C0000001", "B0000001");
  expect_row(2, "b", "B0000001", "", "33,34", "C0000001");
  expect_row(4, "e", "E0000001", "", "=c,C0000001", "A0000001");
  expect_row(5, "f", "F0000001", "", "33,34", "B0000001");
  expect_row(6, "g", "G0000001", "", "=g,G0000001", "G0000001");
  expect_row(8, "h", "H0000001", "", "77", "Z0000001");
  EXPECT_EQ(log().find("vale viit"), std::string::npos);
}

TEST_F(EndingTableTest, ReferenceToNoRowIsLoggedAndKept) {
  dir.write("form-tab",
            "a,A0000001,,=zz,Q0000001\r\n"
            "b,B0000001,,=a,Q0000001\r\n"  // the ending is there, the form code is not
            "c,C0000001,,=xyz\r\n");      // without a comma: ending and code alike
  load_ending_table();
  EXPECT_EQ(log(),
            "Avan jooksvast kataloogist: form-tab.\r\n... max 250, kasutatud 3\r\n"
            "vale viit formtabis: zz\r\nvale viit formtabis: a\r\nvale viit formtabis: xyz\r\n");
  expect_row(1, "a", "A0000001", "", "=zz,Q0000001", "Q0000001");
  expect_row(3, "c", "C0000001", "", "=xyz", "xyz");
}

TEST_F(EndingTableTest, TwoHundredFiftyRowsAtMost) {
  std::string file = "a,A0000001,,11\r\n";
  for (int i = 2; i <= 249; ++i) file += concat({"x", std::to_string(i), ",X0000001,,12\r\n"});
  file += "last,L0000001,,=a,A0000001\r\n";  // row 250 with a reference
  file += "over,O0000001,,13\r\n";          // line 251
  dir.write("form-tab", file);
  load_ending_table();
  expect_row(250, "last", "L0000001", "", "11", "A0000001");
  EXPECT_NE(log().find("... max 250, kasutatud 250\r\n"), std::string::npos);
  EXPECT_FALSE(ending_table_has_form_code("O0000001"));
  // Every row is filled, so no row has the empty form code.
  EXPECT_FALSE(ending_table_has_form_code(""));
}

TEST_F(EndingTableTest, FormCodeFilterSeesEveryRowIncludingUnfilledOnes) {
  dir.write("form-tab", "a,A0000001,,11\r\n");
  load_ending_table();
  EXPECT_TRUE(ending_table_has_form_code("A0000001"));
  EXPECT_TRUE(ending_table_has_form_code(""));  // rows 2 to 250
  EXPECT_FALSE(ending_table_has_form_code("B0000001"));
}

TEST_F(EndingTableTest, ReloadEmptiesTheRowsAfterTheLastAndKeepsTheTableWhenTheFileIsMissing) {
  dir.write("form-tab", "a,A0000001,,11\r\nb,B0000001,,12\r\nc,C0000001,,13\r\n");
  dir.write("form-tab.ls", "h,H0000001,,21\r\n");
  load_ending_table();
  lex().headword_mode = true;
  load_ending_table();
  expect_row(1, "h", "H0000001", "", "21", "H0000001");
  expect_empty_row(2);
  lex().headword_mode = false;
  load_ending_table();
  expect_row(3, "c", "C0000001", "", "13", "C0000001");
  // Headword mode without form-tab.ls: the rows of form-tab stay.
  dir.remove("form-tab.ls");
  lex().result_text.clear();
  lex().headword_mode = true;
  load_ending_table();
  EXPECT_EQ(log(), "Avan jooksvast kataloogist: form-tab.\r\nEI LEIA FAILI form-tab.ls\r\n");
  expect_row(3, "c", "C0000001", "", "13", "C0000001");
  // Headword mode reads form-tab.ls also when form-tab is missing.
  dir.remove("form-tab");
  dir.write("form-tab.ls", "k,K0000001,,31\r\n");
  lex().result_text.clear();
  load_ending_table();
  EXPECT_EQ(log(),
            "EI LEIA FAILI form-tab.\r\nAvan jooksvast kataloogist: form-tab.ls\r\n"
            "... max 250, kasutatud 1\r\n");
  expect_row(1, "k", "K0000001", "", "31", "K0000001");
  expect_empty_row(2);
}

TEST_F(EndingTableTest, MissingFileLeavesTheTableEmpty) {
  load_ending_table();
  EXPECT_EQ(log(), "EI LEIA FAILI form-tab.\r\n");
  expect_empty_row(1);
}

TEST_F(EndingTableTest, LongLinesEmptyFieldsAndControlBytesLoad) {
  std::string file = std::string(10000, 'e') + "," + std::string(10000, 'f') + "," + std::string(10000, '!') +
                     "," + std::string(10000, ',') + "\r\n";
  file += ",,,\r\n";
  file += std::string("\x01\x7F\xFF,\x02,\x03,=") + std::string(10000, 'z') + "\r\n";
  file += "q,Q0000001,,=\r\n";  // "=" alone names the empty ending and code of the unfilled rows
  dir.write("form-tab", file);
  load_ending_table();
  EXPECT_EQ(row(1).formatiiv.size(), 10000u);
  EXPECT_EQ(row(1).tingimus.size(), 10000u);
  EXPECT_EQ(row(1).klassid.size(), 10000u);
  expect_row(2, "0", "", "", "", "");
  EXPECT_EQ(row(3).baasvorm, std::string(10000, 'z').substr(0, kReferenceCodeLength));
  expect_row(4, "q", "Q0000001", "", "", "");  // the class list of the first unfilled row
  EXPECT_NE(log().find("kasutatud 4\r\n"), std::string::npos);
}

class ApostropheEndingsTest : public UnitState {
 protected:
  const yk_line& row(int r) const { return lex().apostrophe_endings[static_cast<size_t>(r)]; }
};

TEST_F(ApostropheEndingsTest, LinesAreTrimmedAndSplitAtTheFirstComma) {
  dir.write("yla-tab",
            "# names\r\n"
            "; comment\r\n"
            "\r\n"
            "  i,SG-GEN--  \r\n"
            ",SG-NOM--\r\n"
            "i,SG-PAR--,extra\r\n"
            "nocomma\r\n"
            "le,SG-ALL--\r\n");
  load_apostrophe_endings();
  EXPECT_EQ(log(), "Avan jooksvast kataloogist: yla-tab.\r\n");
  EXPECT_EQ(row(1).formatiiv, "i");
  EXPECT_EQ(row(1).vormikood, "SG-GEN--");
  EXPECT_EQ(row(2).formatiiv, "0");
  EXPECT_EQ(row(3).vormikood, "SG-PAR--,extra");
  EXPECT_EQ(row(4).formatiiv, "");  // takes a row, never matches
  EXPECT_EQ(row(5).formatiiv, "le");
  EXPECT_EQ(find_apostrophe_endings("i"), (std::vector<std::string>{"SG-GEN--", "SG-PAR--,extra"}));
  EXPECT_EQ(find_apostrophe_endings("0"), (std::vector<std::string>{"SG-NOM--"}));
  EXPECT_TRUE(find_apostrophe_endings("").empty());
  EXPECT_TRUE(find_apostrophe_endings("nocomma").empty());
}

TEST_F(ApostropheEndingsTest, TwoHundredRowsAtMost) {
  std::string file;
  for (int i = 1; i <= 201; ++i) file += concat({"e", std::to_string(i), ",C", std::to_string(i), "\n"});
  dir.write("yla-tab", file);
  load_apostrophe_endings();
  EXPECT_EQ(row(200).formatiiv, "e200");
  EXPECT_TRUE(find_apostrophe_endings("e201").empty());
}

TEST_F(ApostropheEndingsTest, MissingFileLeavesNoRows) {
  load_apostrophe_endings();
  EXPECT_EQ(log(), "EI LEIA FAILI yla-tab.\r\n");
  EXPECT_TRUE(find_apostrophe_endings("0").empty());
}

struct ConditionCase {
  std::string stem;
  std::string conditions;
  bool fits;
};

// Bytes above 0x7F are printed as escapes, so that test names stay ASCII.
std::string escaped(const std::string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out += "\\x";
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  return out;
}

void PrintTo(const ConditionCase& c, std::ostream* os) {
  *os << "stem \"" << escaped(c.stem) << "\" conditions \"" << escaped(c.conditions) << "\"";
}

class StemConditionTest : public UnitState, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(StemConditionTest, ConditionFitsTheEndOfTheStem) {
  load_class_sets();  // the built-in classes C and W
  const ConditionCase& c = GetParam();
  EXPECT_EQ(match_stem_conditions(c.stem, c.conditions), c.fits)
      << "stem \"" << c.stem << "\" conditions \"" << c.conditions << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StemConditionTest,
    ::testing::Values(ConditionCase{"kal", "!a", true}, ConditionCase{"ko", "!a", true},
                      ConditionCase{"kala", "!a", false}, ConditionCase{"kam", "aC", true},
                      ConditionCase{"kalm", "aC", false}, ConditionCase{"kb", "C!a", true},
                      // The stem used up at a plain position, at a negated one,
                      // and before a position that is never looked at.
                      ConditionCase{"b", "C!a", false}, ConditionCase{"b", "!ab", true},
                      ConditionCase{"b", "x!ab", true},
                      // "/" alternatives; a final "/" adds no empty one.
                      ConditionCase{"kale", "e/", true}, ConditionCase{"kalk", "e/", false},
                      ConditionCase{"x", "/e", true}, ConditionCase{"x", "e//f", true},
                      ConditionCase{"maja", "u/i/a", true}, ConditionCase{"maja", "u/i", false},
                      // Class members by their code-page code.
                      ConditionCase{"ki\xF0", "C", true}, ConditionCase{"k\xF5", "W", true},
                      ConditionCase{"k\xF5", "C", false},
                      // A class letter also fits itself; other characters, "." included,
                      // stand for themselves.
                      ConditionCase{"kC", "C", true}, ConditionCase{"ka.", ".", true},
                      ConditionCase{"kab", ".", false}, ConditionCase{"kaX", "X", true},
                      ConditionCase{"kaY", "X", false},
                      // A lone or leading "!" stands for itself.
                      ConditionCase{"a!", "!", true}, ConditionCase{"ab", "!", false},
                      ConditionCase{"!b", "!!b", false}, ConditionCase{"!a", "!!b", true},
                      ConditionCase{"ca", "!!b", false},
                      ConditionCase{"", "", true}, ConditionCase{"kala", "", true},
                      ConditionCase{"", "a", false}, ConditionCase{"", "/", false},
                      ConditionCase{"", "!a", false}));

}  // namespace
}  // namespace lexparse::test

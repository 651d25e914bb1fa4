// Reading the two sections of the form-code file, seen through the records:
// a section's rows give the positions of every paradigm, their first three
// tokens the form names of the naming modes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "tests/inflector/inflector_fixture.h"

namespace inflector_test {
namespace {

constexpr char kUnwritten[] = "<unwritten>";

// A nominal word "w" (type 1) and a verb "wma" (type 27) with one stem each
// and no rules: every record that the walk reaches is written, without forms.
DataFiles files_with_codes(const std::string& fcodes) {
  DataFiles f;
  f.fcodes = fcodes;
  f.types = type_line("w", "01_S") + type_line("wma", "27_V");
  f.stems = stem_line("w", 1, "w:0") + stem_line("w", 27, "w:0");
  return f;
}

// The form name of every position of the word's paradigm in one naming mode,
// "<unwritten>" for a position that no form code fills.
std::vector<std::string> names(const Inflector& lib, const std::string& word, int32_t mode) {
  std::vector<unsigned char> b;
  int32_t count = lib.synthesize(word, b, 300, 300, mode);
  std::vector<std::string> out;
  for (int32_t i = 0; i < count && i < 300; ++i) {
    const unsigned char* r = b.data() + static_cast<size_t>(i) * INFLECTOR_FORM_RECORD_SIZE;
    if (r[0] == kCanary) {
      out.push_back(kUnwritten);
    } else {
      out.push_back(std::string(reinterpret_cast<const char*>(r + 15), strnlen(reinterpret_cast<const char*>(r + 15), 30)));
    }
  }
  return out;
}

using Names = std::vector<std::string>;

struct RowCase {
  std::string row;
  Names cells;  // form names 1, 2 and 3, or {} when the row makes no map entry
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << label(c.row); }

class SectionRow : public testing::TestWithParam<RowCase> {};

TEST_P(SectionRow, TokensOfARow) {
  const RowCase& c = GetParam();
  Inflector lib(files_with_codes("@noomen\n" + c.row + "\n"));
  for (int32_t mode = 0; mode < 3; ++mode) {
    Names got = names(lib, "w", mode);
    ASSERT_EQ(got.size(), 1u) << "every row takes a position";
    EXPECT_EQ(got[0], c.cells.empty() ? kUnwritten : c.cells[static_cast<size_t>(mode)]) << "mode " << mode;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SectionRow,
    testing::Values(RowCase{"A,B,30-----A,x y,z", {"A", "B", "30-----A"}},
                    RowCase{"A,,B,30-----A", {"A", "B", "30-----A"}},
                    RowCase{"A B,C,30-----A", {"A", "B", "C"}},
                    RowCase{"AB\tC,D,30-----A", {"AB\tC", "D", "30-----A"}},
                    RowCase{"-A,B,30-----A", {"-A", "B", "30-----A"}},
                    RowCase{"9,B,30-----A\r", {"9", "B", "30-----A"}},
                    RowCase{"A,B", {}}));

TEST(FormCodeSections, RowTakesItsPositionEvenWithoutACode) {
  Inflector lib(files_with_codes("@noomen\nA,B\nC,D,CODE-001\n"));
  EXPECT_EQ(names(lib, "w", 0), (Names{kUnwritten, "C"}));
}

TEST(FormCodeSections, FirstRowOfACodeWins) {
  Inflector lib(files_with_codes("@noomen\nA,a,CODE-001\nB,b,CODE-002\nC,c,CODE-001\nD,d,CODE-003\n"));
  EXPECT_EQ(names(lib, "w", 0), (Names{"A", "B", kUnwritten, "D"}));
}

TEST(FormCodeSections, LinesThatAreNoRowsAreSkipped) {
  Inflector lib(files_with_codes("@noomen\nA,a,CODE-001\n\n a,b,CODE-002\n\tb,c,CODE-003\na,b,CODE-004\n"
                                 ";c,d,CODE-005\n#e,f,CODE-006\n\xF5,g,CODE-007\nB,b,CODE-008\n"));
  EXPECT_EQ(names(lib, "w", 0), (Names{"A", "B"}));
}

TEST(FormCodeSections, SectionsInEitherOrderGiveTheSameTable) {
  const std::string noun = "@noomen\nN1,n1,CODE-N1\nN2,n2,CODE-N2\n";
  const std::string verb = "@verb\nV1,v1,CODE-V1\n";
  Inflector first(files_with_codes(noun + verb));
  Inflector second(files_with_codes(verb + noun));
  for (const Inflector* lib : {&first, &second}) {
    EXPECT_EQ(names(*lib, "w", 0), (Names{"N1", "N2"}));
    EXPECT_EQ(names(*lib, "wma", 1), (Names{"v1"}));
  }
}

// Only modes 0 to 2 name a cell of the row; any other mode gives empty
// names, for the nominal and the verb section alike.
TEST(FormCodeSections, OtherNamingModesGiveEmptyNames) {
  Inflector lib(files_with_codes("@noomen\nN1,n1,CODE-N1\nN2,n2,CODE-N2\n@verb\nV1,v1,CODE-V1\n"));
  for (int32_t mode : {3, 7, -1, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(names(lib, "w", mode), (Names{"", ""}));
    EXPECT_EQ(names(lib, "wma", mode), (Names{""}));
  }
}

TEST(FormCodeSections, AnyHeaderEndsASectionAndASecondHeaderIsNotRead) {
  Inflector lib(files_with_codes("N0,n0,CODE-00\n@other\nN9,n9,CODE-09\n@noomen\nN1,n1,CODE-01\n@verbs\n"
                                 "V1,v1,CODE-V1\n@noomen\nN2,n2,CODE-02\n@\nV2,v2,CODE-V2\n"));
  EXPECT_EQ(names(lib, "w", 0), (Names{"N1"}));
  EXPECT_EQ(names(lib, "wma", 0), (Names{"V1"}));
}

TEST(FormCodeSections, MissingSectionGivesNoPositions) {
  Inflector lib(files_with_codes("@noomen\nN1,n1,CODE-01\n"));
  std::vector<unsigned char> b;
  EXPECT_EQ(lib.synthesize("wma", b, 10, 10), 0);
  EXPECT_EQ(names(lib, "w", 0), (Names{"N1"}));
}

TEST(FormCodeSections, EmptySectionGivesNoPositions) {
  Inflector lib(files_with_codes("@noomen\n@verb\nV1,v1,CODE-V1\n"));
  std::vector<unsigned char> b;
  EXPECT_EQ(lib.synthesize("w", b, 10, 10), 0);
  EXPECT_EQ(names(lib, "wma", 0), (Names{"V1"}));
}

// A code in both sections keeps its nominal row: the verb row stays
// unwritten and the walk goes on to the end of the map.
TEST(FormCodeSections, CodeInBothSectionsBelongsToTheNominalOne) {
  Inflector lib(files_with_codes("@noomen\nN1,n1,SAME----\n@verb\nV1,v1,SAME----\nV2,v2,ZZZZ----\n"));
  EXPECT_EQ(names(lib, "w", 0), (Names{"N1"}));
  EXPECT_EQ(names(lib, "wma", 0), (Names{kUnwritten, "V2"}));
}

// 85 characters, the 80th a digit: the last 6 form a row of their own.
TEST(FormCodeSections, LongLineIsReadInPiecesOf79) {
  std::string line = "A,a,CODE-01,";
  line += std::string(79 - line.size(), 'x');
  line += "1,b,C2";
  ASSERT_EQ(line.size(), 85u);
  Inflector lib(files_with_codes("@noomen\n" + line + "\nB,c,CODE-03"));
  EXPECT_EQ(names(lib, "w", 0), (Names{"A", "1", "B"}));
  EXPECT_EQ(names(lib, "w", 2), (Names{"CODE-01", "C2", "CODE-03"}));
}

TEST(FormCodeSections, CrLfAndLastLineWithoutLineEnd) {
  Inflector lib(files_with_codes("@noomen\r\nA,a,CODE-01\r\nB,b,CODE-02"));
  EXPECT_EQ(names(lib, "w", 2), (Names{"CODE-01", "CODE-02"}));
}

// The table holds 100 rows a section and names of 29 characters (the line
// of the long names has 79 characters, so it is read whole).
TEST(FormCodeSections, OverlongSectionAndNamesAreCut) {
  std::string fcodes = "@noomen\n";
  for (int i = 0; i < 250; ++i) fcodes.append("N").append(std::to_string(i)).append(",n,CODE").append(std::to_string(1000 + i)).append("\n");
  fcodes += "@verb\n" + std::string(30, 'L') + "," + std::string(31, 'm') + "," + std::string(16, 'C') + "\n";
  for (int i = 0; i < 250; ++i) fcodes.append("V").append(std::to_string(i)).append(",v,VCOD").append(std::to_string(1000 + i)).append("\n");
  Inflector lib(files_with_codes(fcodes));
  Names nouns = names(lib, "w", 0);
  ASSERT_EQ(nouns.size(), 100u);
  EXPECT_EQ(nouns[99], "N99");
  Names verbs = names(lib, "wma", 0);
  ASSERT_EQ(verbs.size(), 100u);
  EXPECT_EQ(verbs[0], std::string(29, 'L'));
  EXPECT_EQ(names(lib, "wma", 1)[0], std::string(29, 'm'));
  EXPECT_EQ(names(lib, "wma", 2)[0], std::string(16, 'C'));
  EXPECT_EQ(verbs[99], "V98");
}

}  // namespace
}  // namespace inflector_test

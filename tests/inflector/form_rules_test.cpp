// Reading "form.rul" and the meaning of its alternatives, seen through the
// forms of the records.
#include <gtest/gtest.h>

#include "tests/inflector/inflector_fixture.h"

namespace inflector_test {
namespace {

// The word "w" of type 1 with the stems sa, sb and sc (codes a, b and c) and
// se (empty code); the forms of its first record (SG-NOM--, row 0) and of the
// verb "wma" (type 27, same stems) by row.
DataFiles rule_files(const std::string& rules, const std::string& stems = "sa:a sb:b sc:c se:") {
  DataFiles f;
  f.rules = rules;
  f.types = type_line("w", "01_S") + type_line("w0", "00_S") + type_line("wma", "27_V");
  f.stems = stem_line("w", 1, stems) + stem_line("w0", 0, stems) + stem_line("w", 27, stems);
  return f;
}

std::string forms_at(const Inflector& lib, const std::string& word, size_t row) {
  auto records = lib.records(word);
  return row < records.size() ? forms_of(records[row]) : "<none>";
}

struct RuleCase {
  const char* what;
  std::string rules;
  std::string forms;  // of SG-NOM-- for "w"
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << label(c.what); }

class RuleReading : public testing::TestWithParam<RuleCase> {};

TEST_P(RuleReading, FormsOfTheFirstRow) {
  Inflector lib(rule_files(GetParam().rules));
  EXPECT_EQ(forms_at(lib, "w", 0), GetParam().forms) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RuleReading,
    testing::Values(
        RuleCase{"plain alternative", "tyyp=1\nSG-NOM--:a[x]\n", "sax/2"},
        RuleCase{"key cut to 8 characters", "tyyp=1\nSG-NOM--B:a[x]\n", "sax/2"},
        RuleCase{"key before the last colon", "tyyp=1\nSG-NOM--:x:a[x]\n", "sax/2"},
        RuleCase{"short key is not a code", "tyyp=1\nSG-NOM:a[x]\n", ""},
        RuleCase{"X", "tyyp=1\nSG-NOM--:X\n", "#/0"},
        RuleCase{"X ends the line", "tyyp=1\nSG-NOM--:Xa[b]\n", "#/0"},
        RuleCase{"or-else then and-also", "tyyp=1\nSG-NOM--:a[x]|b[y]&c[z]\n", "sax/2 scz/2"},
        RuleCase{"blank after ] ends the line", "tyyp=1\nSG-NOM--:d[x] |b[y]\n", "#/0"},
        RuleCase{"other character after ] ends the line", "tyyp=1\nSG-NOM--:a[x]; b[y]\n", "sax/2"},
        RuleCase{"empty stem code", "tyyp=1\nSG-NOM--:[x]\n", "sex/2"},
        RuleCase{"empty ending", "tyyp=1\nSG-NOM--:a[]\n", "sa/2"},
        RuleCase{"two lines join one list", "tyyp=1\nSG-NOM--:a[1]\nSG-GEN--:c[]\nSG-NOM--:b[2]\n", "sa1/2 sb2/2"},
        RuleCase{"rules of another type", "tyyp=2\nSG-NOM--:a[x]\n", ""},
        RuleCase{"type named again", "tyyp=1\nSG-NOM--:a[1]\ntyyp=2\nSG-NOM--:b[]\ntyyp=1\nSG-NOM--:c[3]\n",
                 "sa1/2 sc3/2"},
        RuleCase{"type with blank and sign", "tyyp= +1\nSG-NOM--:a[x]\n", "sax/2"},
        RuleCase{"type letter case", "TYYP=1\nSG-NOM--:a[x]\ntyyp=1\nSG-NOM--:b[y]\n", "sby/2"},
        RuleCase{"comment lines", "tyyp=1\n SG-NOM--:a[1]\n;SG-NOM--:a[2]\n#SG-NOM--:a[3]\n*SG-NOM--:a[4]\n"
                 "\tSG-NOM--:a[5]\n\xE4SG-NOM--:a[6]\nSG-NOM--:b[7]\n", "sb7/2"},
        RuleCase{"CR LF line ends", "tyyp=1\r\nSG-NOM--:a[x]\r\nSG-NOM--:b[y]\r\n", "sax/2 sby/2"},
        // Lines that break the layout are skipped whole.
        RuleCase{"no colon", "tyyp=1\nSG-NOM--a[x]\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"nothing after the colon", "tyyp=1\nSG-NOM--:\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"no opening bracket", "tyyp=1\nSG-NOM--:a\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"no closing bracket", "tyyp=1\nSG-NOM--:a[x\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"line ends in |", "tyyp=1\nSG-NOM--:a[x]|\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"line ends in &", "tyyp=1\nSG-NOM--:a[x]&c\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"stem code of 12", "tyyp=1\nSG-NOM--:aaaaaaaaaaaa[x]\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"ending of 12", "tyyp=1\nSG-NOM--:a[xxxxxxxxxxxx]\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"ending of 11", "tyyp=1\nSG-NOM--:a[xxxxxxxxxxx]\n", "saxxxxxxxxxxx/2"},
        RuleCase{"type beyond 40", "tyyp=41\nSG-NOM--:a[x]\ntyyp=1\nSG-NOM--:b[]\n", "sb/2"},
        RuleCase{"negative type", "tyyp=-1\nSG-NOM--:a[x]\ntyyp=1\nSG-NOM--:b[]\n", "sb/2"}));

TEST(RuleFile, LinesBeforeTheFirstTypeLineBelongToTypeZero) {
  Inflector lib(rule_files("SG-NOM--:a[0]\ntyyp=abc\nSG-GEN--:b[0]\ntyyp=1\nSG-NOM--:c[1]\n"));
  EXPECT_EQ(forms_at(lib, "w0", 0), "sa0/2");
  EXPECT_EQ(forms_at(lib, "w0", 1), "sb0/2");
  EXPECT_EQ(forms_at(lib, "w", 0), "sc1/2");
}

// A rule filed under a nominal code's row applies, for a verb type, to the
// verb form of the same row.
TEST(RuleFile, CodeOfTheOtherSectionFilesByRowNumber) {
  Inflector lib(rule_files("tyyp=27\nSG-GEN--:a[da]\nV-MA----:a[ma]\ntyyp=1\nV-DA----:b[x]\n"));
  EXPECT_EQ(forms_at(lib, "wma", 0), "sama/2");
  EXPECT_EQ(forms_at(lib, "wma", 1), "sada/2");
  EXPECT_EQ(forms_at(lib, "w", 1), "sbx/2");
}

// An ending of 1,000 characters spans many pieces of 79; none of them is
// read as a rule, and the lines around them are.
TEST(RuleFile, EndingOfAThousandCharacters) {
  Inflector lib(rule_files("tyyp=1\nSG-NOM--:a[" + std::string(1000, 'x') + "]\nSG-GEN--:b[" +
                           std::string(500, ':') + "]&c[]\nSG-NOM--:b[]\n"));
  EXPECT_EQ(forms_at(lib, "w", 0), "sb/2");
  EXPECT_EQ(forms_at(lib, "w", 1), "");
}

struct AlternativeCase {
  std::string rule;
  std::string stems;
  std::string forms;
};

void PrintTo(const AlternativeCase& c, std::ostream* os) { *os << label(c.rule) << "_with_" << label(c.stems); }

class Alternatives : public testing::TestWithParam<AlternativeCase> {};

TEST_P(Alternatives, FormsMade) {
  const AlternativeCase& c = GetParam();
  Inflector lib(rule_files("tyyp=1\nSG-NOM--:" + c.rule + "\n", c.stems));
  EXPECT_EQ(forms_at(lib, "w", 0), c.forms) << c.rule << " with " << c.stems;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Alternatives,
    testing::Values(AlternativeCase{"a[x]", "sa:a", "sax/2"}, AlternativeCase{"a[x]", "sb:b", "#/0"},
                    AlternativeCase{"a[x]|b[y]", "sa:a sb:b", "sax/2"},
                    AlternativeCase{"a[x]|b[y]", "sb:b", "sby/2"}, AlternativeCase{"a[x]|b[y]", "sc:c", "#/0"},
                    AlternativeCase{"a[x]&b[y]", "sb:b", "#/0 sby/2"},
                    AlternativeCase{"a[x]&b[y]", "sa:a sb:b", "sax/2 sby/2"},
                    AlternativeCase{"a[x]|b[y]&c[z]", "sb:b", "sby/2 #/0"},
                    AlternativeCase{"a[x]&b[y]|c[z]", "sa:a sc:c", "sax/2 scz/2"},
                    AlternativeCase{"a[x]&b[y]|c[z]", "sb:b sc:c", "#/0 sby/2"},
                    AlternativeCase{"a[x]|b[y]|c[z]", "sa:a sb:b sc:c", "sax/2 scz/2"},
                    AlternativeCase{"a[x]|b[y]|c[z]", "sa:a sb:b", "sax/2 #/0"},
                    AlternativeCase{"a[x]|b[y]|c[z]", "sb:b sc:c", "sby/2"},
                    AlternativeCase{"a[x]|b[y]|c[z]", "sc:c", "scz/2"},
                    AlternativeCase{"a[x]|b[y]|c[z]", "", "#/0"},
                    AlternativeCase{"X", "sa:a", "#/0"},
                    // A stem text that is empty or begins with "0" or "#" is missing.
                    AlternativeCase{"a[x]|b[y]", "0a:a sb:b", "sby/2"},
                    AlternativeCase{"a[x]|b[y]", "#a:a sb:b", "sby/2"},
                    AlternativeCase{"a[x]|b[y]", ":a sb:b", "sby/2"},
                    AlternativeCase{"a[x]&a[y]", "s0:a", "s0x/2 s0y/2"},
                    // The first stem of a code counts, the codes compare exactly.
                    AlternativeCase{"a[x]", "A1:A s1:a s2:a", "s1x/2"},
                    AlternativeCase{"a[x]", "s1:ab", "#/0"},
                    // Five form slots: a sixth form is dropped.
                    AlternativeCase{"a[1]&a[2]&a[3]&a[4]&a[5]&a[6]&a[7]", "sa:a",
                                    "sa1/2 sa2/2 sa3/2 sa4/2 sa5/2"}));

}  // namespace
}  // namespace inflector_test

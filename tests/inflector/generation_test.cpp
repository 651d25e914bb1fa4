// Paradigm generation: type codes, base words, stems and variant groups, and
// input at and beyond the fixed capacities.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/inflector/inflector_fixture.h"

namespace inflector_test {
namespace {

// Gives the three nominal rows of kSmallCodes a plain ending, an or-else choice and an and-also
// pair. With stems p (code a) and q (code b) the forms are "p", "q" and "pd qt"; with p alone the
// second row falls back to "pi" and the third becomes "pd #".
const char kNounRules[] = "tyyp=1\nSG-NOM--:a[]\nSG-GEN--:b[]|a[i]\nPL-NOM--:a[d]&b[t]\n";

// The part of a record that these tests compare. The variant numbers the stem groups from 1 and
// starts again for each type code; forms uses the "text/stemLength" notation of forms_of.
struct Row {
  int32_t type;
  std::string pos;
  int32_t variant;
  std::string forms;
};

// The read of pos stops after three bytes, so letters that fill the field need no NUL. Offering
// 300 records leaves room for the largest paradigm here, which has 200 rows.
std::vector<Row> rows_of(const Inflector& lib, const std::string& word, int32_t* count = nullptr) {
  std::vector<Row> out;
  for (const InflectorFormRecord& r : lib.records(word, 300, 0, count)) {
    out.push_back(Row{r.typeNumber, std::string(r.pos, strnlen(r.pos, 3)), r.variant, forms_of(r)});
  }
  return out;
}

void expect_rows(const std::vector<Row>& got, const std::vector<Row>& want) {
  // A failed ASSERT leaves only this helper, before the loop can index past the shorter list; the
  // calling test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].type, want[i].type);
    EXPECT_EQ(got[i].pos, want[i].pos);
    EXPECT_EQ(got[i].variant, want[i].variant);
    EXPECT_EQ(got[i].forms, want[i].forms);
  }
}

struct VariantCase {
  std::string stems;
  std::vector<Row> rows;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << "stems_" << label(c.stems); }

class VariantGroups : public testing::TestWithParam<VariantCase> {};

TEST_P(VariantGroups, GroupEndsWhereItsFirstStemCodeComesAgain) {
  DataFiles f;
  f.rules = kNounRules;
  f.types = type_line("w", "01_S");
  f.stems = stem_line("w", 1, GetParam().stems);
  Inflector lib(f);
  expect_rows(rows_of(lib, "w"), GetParam().rows);
}

// In the second case code a returns at once, so group 1 holds only p: its genitive falls back to
// "pi" and its plural lacks the b form. In the third case b comes twice, but the group began with
// a, so no new group starts and q, the first b, is used.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantGroups,
    testing::Values(
        VariantCase{"p:a q:b r:a s:b",
                    {{1, "S", 1, "p/1"}, {1, "S", 1, "q/1"}, {1, "S", 1, "pd/1 qt/1"},
                     {1, "S", 2, "r/1"}, {1, "S", 2, "s/1"}, {1, "S", 2, "rd/1 st/1"}}},
        VariantCase{"p:a r:a s:b",
                    {{1, "S", 1, "p/1"}, {1, "S", 1, "pi/1"}, {1, "S", 1, "pd/1 #/0"},
                     {1, "S", 2, "r/1"}, {1, "S", 2, "s/1"}, {1, "S", 2, "rd/1 st/1"}}},
        VariantCase{"p:a q:b s:b", {{1, "S", 1, "p/1"}, {1, "S", 1, "q/1"}, {1, "S", 1, "pd/1 qt/1"}}},
        // No stems: one group of variant 1; an or-else alternative gives way.
        VariantCase{"", {{1, "S", 1, "#/0"}, {1, "S", 1, "#/0"}, {1, "S", 1, "#/0 #/0"}}}));

TEST(TypeCodes, EveryPieceOfTheListIsATypeCode) {
  DataFiles f;
  f.rules = kNounRules + std::string("tyyp=19\nSG-NOM--:a[19]\ntyyp=2\nSG-NOM--:a[2]\n");
  // The pieces are split at "~", "|" and "?". Neither "S_19" nor "x" adds a row, while a bare
  // number such as "41" or "1" counts as a type without letters.
  f.types = type_line("w", "19_S~02_S|S_19|x?41_AB|41|1|");
  f.stems = stem_line("w", 19, "p:a") + stem_line("w", 2, "p:a") + stem_line("w", 1, "p:a");
  Inflector lib(f);
  int32_t count = 0;
  auto rows = rows_of(lib, "w", &count);
  // Three rows each for types 19 and 2, one for each of the two 41 codes, and three for type 1.
  // The runs therefore start at rows 0, 3, 6, 7 and 8, the indexes checked below.
  ASSERT_EQ(count, 3 + 3 + 1 + 1 + 3);
  EXPECT_EQ(rows[0].type, 19);
  EXPECT_EQ(rows[0].forms, "p19/1");
  EXPECT_EQ(rows[3].type, 2);
  EXPECT_EQ(rows[3].forms, "p2/1");
  EXPECT_EQ(rows[6].type, 41);
  EXPECT_EQ(rows[6].pos, "AB");
  EXPECT_EQ(rows[7].type, 41);
  EXPECT_EQ(rows[7].pos, "");  // no "_": no letters
  EXPECT_EQ(rows[8].type, 1);
}

TEST(TypeCodes, WordWithoutStemsYieldsNothingForThatCode) {
  DataFiles f;
  f.rules = kNounRules;
  // Type 05 has no stem line and adds no rows, not even empty ones: three rows of type 1 and one
  // of type 41 make 4.
  f.types = type_line("w", "05_S|01_S|41_D");
  f.stems = stem_line("w", 1, "p:a");
  Inflector lib(f);
  int32_t count = 0;
  auto rows = rows_of(lib, "w", &count);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(rows[0].forms, "p/1");
  EXPECT_EQ(rows[3].type, 41);
}

TEST(TypeCodes, SameCodeTwiceIsSynthesisedTwice) {
  DataFiles f;
  f.rules = kNounRules;
  f.types = type_line("w", "01_S|01_S");
  f.stems = stem_line("w", 1, "p:a");
  Inflector lib(f);
  int32_t count = 0;
  auto rows = rows_of(lib, "w", &count);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(rows[3].forms, "p/1");
  EXPECT_EQ(rows[3].variant, 1);
  // Both runs share one group header.
  EXPECT_EQ(lib.text("w", 0), "1,S,1;SgN=p,1;SgG=pi,1;PlN=pd,1~#,0;SgN=p,1;SgG=pi,1;PlN=pd,1~#,0");
}

// Ten type codes are handled; those after the tenth are dropped.
TEST(TypeCodes, FiftyTypeCodes) {
  // Builds "41_A|41_B|...", with the letters starting over after Z. Each code yields one record,
  // so the letter of the last record tells which code was handled last: J is the tenth.
  std::string list;
  for (int i = 0; i < 50; ++i) list.append(i ? "|41_" : "41_").append(1, static_cast<char>('A' + i % 26));
  DataFiles f;
  f.types = type_line("w", list);
  Inflector lib(f);
  std::vector<unsigned char> b;
  EXPECT_EQ(lib.synthesize("w", b, 60, 60), 10);
  auto rows = rows_of(lib, "w");
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[9].pos, "J");
  // Sixty records were offered, so the stop after ten comes from the limit on codes and not from
  // the room; the bytes after the tenth must still be the canary.
  for (size_t i = 10 * INFLECTOR_FORM_RECORD_SIZE; i < b.size(); ++i) ASSERT_EQ(b[i], kCanary) << i;
}

TEST(VerbTypes, BaseWordLosesItsLastTwoCharacters) {
  DataFiles f;
  f.rules = kNounRules + std::string("tyyp=27\nV-MA----:a[ma]\nV-DA----:a[da]\n");
  f.types = type_line("laulma", "27_V") + type_line("xy", "27_V") + type_line("laul", "27_V|01_S");
  // Stem lines are keyed by the base word and not by the listed word: "laulma" finds "laul" under
  // type 27, and "laul" read as a verb finds "la".
  f.stems = stem_line("laul", 27, "laul:a") + stem_line("la", 27, "lo:a") + stem_line("laul", 1, "q:a");
  Inflector lib(f);
  expect_rows(rows_of(lib, "laulma"), {{27, "V", 1, "laulma/4"}, {27, "V", 1, "laulda/4"}});
  // Starts at -1 so that the 0 expected for "xy" must come from the call.
  int32_t count = -1;
  rows_of(lib, "xy", &count);  // base word "", which has no stems
  EXPECT_EQ(count, 0);
  auto rows = rows_of(lib, "laul", &count);  // base word "la" for the verb, "laul" for the noun
  // Two verb rows from stem "lo" come first, then three noun rows from stem "q", so row 2 is the
  // first noun row.
  EXPECT_EQ(count, 5);
  EXPECT_EQ(rows[0].forms, "loma/2");
  EXPECT_EQ(rows[2].forms, "q/1");
}

TEST(Indeclinables, WordIsItsOwnFormAndTypeAbove41Counts) {
  DataFiles f;
  // Neither rules nor stems are given, since these types use neither. The stem length is that of
  // the whole word, with the apostrophe of "ka'" counted: 3.
  f.types = type_line("ja", "41_J|99_X|41") + type_line("ka'", "45_D");
  Inflector lib(f);
  expect_rows(rows_of(lib, "ja"), {{41, "J", 1, "ja/2"}, {99, "X", 1, "ja/2"}, {41, "", 1, "ja/2"}});
  expect_rows(rows_of(lib, "ka'"), {{45, "D", 1, "ka'/3"}});
}

// A word of 100,000 bytes: its indeclinable form is cut to the slot, and it
// is too long a base word for stems.
TEST(BadInput, VeryLongWord) {
  const std::string word(100000, 'a');
  DataFiles f;
  f.rules = kNounRules;
  f.types = type_line(word, "41_D|01_S|27_V");
  f.stems = stem_line(word, 1, "p:a");
  Inflector lib(f);
  std::vector<unsigned char> b;
  // Only the 41 code yields a record. The verb code drops two characters, but 99,998 are still too
  // many for a base word.
  EXPECT_EQ(lib.synthesize(word, b, 5, 5), 1);
  auto rows = rows_of(lib, word);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].forms, std::string(29, 'a') + "/29");
  for (size_t i = INFLECTOR_FORM_RECORD_SIZE; i < b.size(); ++i) ASSERT_EQ(b[i], kCanary) << i;
  std::string text = lib.text(word, 1, 0, 5);
  EXPECT_NE(text.find("\r\nID\t" + std::string(29, 'a') + " (29)"), std::string::npos) << text;
}

TEST(BadInput, BaseWordOf39CharactersStillHasStems) {
  const std::string word(39, 'b');
  DataFiles f;
  f.rules = kNounRules;
  // The limit applies to the base word, not to the word asked for. Forty characters as a noun give
  // nothing although a stem line exists, while the 41 characters of the verb leave a base word of
  // 39 and give both verb rows.
  f.types = type_line(word, "01_S") + type_line(word + "x", "01_S") + type_line(word + "ma", "27_V");
  f.stems = stem_line(word, 1, "p:a") + stem_line(word + "x", 1, "p:a") + stem_line(word, 27, "p:a");
  Inflector lib(f);
  int32_t count = 0;
  rows_of(lib, word, &count);
  EXPECT_EQ(count, 3);
  rows_of(lib, word + "x", &count);
  EXPECT_EQ(count, 0);
  rows_of(lib, word + "ma", &count);
  EXPECT_EQ(count, 2);
}

// Forty stem records of 41 characters (the stand-in keeps 29 of each) and a
// rule whose form is longer than a slot.
TEST(BadInput, ManyLongStems) {
  std::string stems;
  // Codes a and b alternate, so every pair makes one variant group. All 45 stems would make 23
  // groups and 69 rows; the 40 that are kept make 20 groups and 60 rows.
  for (int i = 0; i < 45; ++i) stems.append(41, static_cast<char>('a' + i % 26)).append(i % 2 ? ":b " : ":a ");
  DataFiles f;
  f.rules = "tyyp=1\nSG-NOM--:a[xxxxxxxxxxx]\nSG-GEN--:b[]&b[]&b[]&b[]&b[]&b[]&b[]\n";
  f.types = type_line("w", "01_S");
  f.stems = stem_line("w", 1, stems);
  Inflector lib(f);
  std::vector<unsigned char> b;
  EXPECT_EQ(lib.synthesize("w", b, 60, 70), 20 * 3);
  auto rows = rows_of(lib, "w");
  ASSERT_EQ(rows.size(), 60u);
  EXPECT_EQ(rows[0].forms, std::string(29, 'a') + "/29");
  EXPECT_EQ(rows[59].variant, 20);
  // Row 58 is the genitive of group 20. Seven alternatives are cut to five slots, each printed as
  // 29 characters plus "/29", with four blanks between them: 5 * 32 + 4 = 164.
  EXPECT_EQ(rows[58].forms.size(), 5 * (29 + 3) + 4);
  for (size_t i = 60 * INFLECTOR_FORM_RECORD_SIZE; i < b.size(); ++i) ASSERT_EQ(b[i], kCanary) << i;
}

TEST(BadInput, FiveHundredRowsAndBrokenRules) {
  std::string fcodes = "@noomen\n";
  for (int i = 0; i < 500; ++i) fcodes.append("N").append(std::to_string(i)).append(",n,C").append(std::to_string(1000000 + i)).append("\n");
  DataFiles f;
  f.fcodes = fcodes;
  // The first four rules are malformed and must leave their rows without forms. The last one names
  // row 99, the last row that the table of 100 keeps, and shows that reading goes on after them.
  f.rules = "tyyp=1\nC1000000:a[\nC1000001:a]\nC1000002:a[x]|\nC1000003:" + std::string(300, '[') + "\nC1000099:a[z]\n";
  f.types = type_line("w", "01_S|01_S");
  f.stems = stem_line("w", 1, "p:a");
  Inflector lib(f);
  std::vector<unsigned char> b;
  // The count is the full 2 * 100 rows although only 150 records are offered; writing stops at the
  // 150th, as the canary check at the end confirms.
  EXPECT_EQ(lib.synthesize("w", b, 150, 220), 200);
  auto rows = rows_of(lib, "w");
  ASSERT_EQ(rows.size(), 200u);
  EXPECT_EQ(rows[0].forms, "");
  EXPECT_EQ(rows[99].forms, "pz/1");
  EXPECT_EQ(rows[199].forms, "pz/1");
  for (size_t i = 150 * INFLECTOR_FORM_RECORD_SIZE; i < b.size(); ++i) ASSERT_EQ(b[i], kCanary) << i;
}

TEST(SampleData, RealParadigmsAsRecords) {
  morph::test::TempDir dir;
  morph::test::copy_sample_data(dir.path());
  auto lib = morph::test::load_library_in(dir.path(), "inflector");
  auto fn = lib.function<int32_t (*)(const char*, int32_t, int32_t, void*, int32_t)>("SynthesizeForms");
  ASSERT_NE(fn, nullptr);
  std::vector<InflectorFormRecord> records(400);
  struct Probe {
    const char* word;
    const char* name;
    const char* forms;
  };
  // The number after the slash marks where the stem ends: "jalgasid/5" is "jalga" plus "sid", and
  // "tegi/3" is "teg" plus "i". "#/0" stands for a form that the word lacks.
  for (const Probe& p : {Probe{"tuba", "SgG", "toa/3"}, Probe{"tuba", "SgAdt", "tuppa/5"},
                         Probe{"jalg", "PlP", "jalgasid/5"}, Probe{"tuli", "SgP", "tuld/4"},
                         Probe{"vesi", "PlG", "vete/4"}, Probe{"tegema", "IpfSg3", "tegi/3"},
                         Probe{"lugema", "PrSg1", "loen/3"}, Probe{"lauljanna", "SgAdt", "#/0"}}) {
    SCOPED_TRACE(p.word);
    int32_t n = fn(p.word, 0, 0, records.data(), 400);
    ASSERT_GT(n, 0);
    bool found = false;
    for (int32_t i = 0; i < n; ++i) {
      // Only the first record with the name is compared; later variants of the same form are not
      // looked at.
      if (std::string(records[i].formName) == p.name) {
        EXPECT_EQ(forms_of(records[i]), p.forms);
        found = true;
        break;
      }
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace inflector_test

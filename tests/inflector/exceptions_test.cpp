// Exceptional forms in the paradigm: the flags before, instead of and after
// the rule forms, the walk over a word's entries, the stem condition, marks,
// and the lines of "form.exc" that are and are not entries.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/inflector/inflector_fixture.h"

namespace inflector_test {
namespace {

// Rows in row order SG-NOM-- (0), SG-GEN-- (1), PL-NOM-- (2); the walk meets
// them in key order PL-NOM--, SG-GEN--, SG-NOM--.
const char kMajaRules[] = "tyyp=16\nSG-NOM--:0[]\nSG-GEN--:1[]\nPL-NOM--:1[d]\n";

// Type 16 with the stem "maja" under codes 0 and 1, the two codes that the rules name. The
// exceptions are the part that varies between cases, and tests that need other words or stems
// change the returned fields before building the library.
DataFiles maja_files(const std::string& exceptions) {
  DataFiles f;
  f.rules = kMajaRules;
  f.exceptions = exceptions;
  f.types = type_line("maja", "16_S");
  f.stems = stem_line("maja", 16, "maja:0 maja:1");
  return f;
}

// The forms of each record, in row order.
std::vector<std::string> forms_by_row(const Inflector& lib, const std::string& word, int32_t capacity = 100,
                                      int32_t markup = 0) {
  // Reads the records back as text, one string per record, with forms written as "form/stem
  // length" and separated by blanks. A record without forms gives an empty string.
  std::vector<unsigned char> bytes;
  const int32_t n = lib.synthesize(word, bytes, capacity, capacity, 0, markup);
  std::vector<std::string> out;
  // The returned count can be larger than the capacity, so the loop stops at whichever is smaller
  // and never reads past the records that were written.
  for (int32_t i = 0; i < n && i < capacity; ++i) {
    InflectorFormRecord r;
    // The buffer is made of plain bytes, so each record is copied out and not accessed through a
    // cast pointer, which could be misaligned.
    std::memcpy(&r, bytes.data() + static_cast<size_t>(i) * INFLECTOR_FORM_RECORD_SIZE, sizeof r);
    out.push_back(forms_of(r));
  }
  return out;
}

using Rows = std::vector<std::string>;
// What the rules give when no entry applies. "majad/4" is stem 1, "maja", followed by the ending
// "d", and the stem length leaves the ending out.
const Rows kRuleRows = {"maja/4", "maja/4", "majad/4"};

struct MergeCase {
  std::string name;
  std::string exceptions;
  Rows rows;  // SG-NOM--, SG-GEN--, PL-NOM--
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MergeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class Merge : public testing::TestWithParam<MergeCase> {};

// One body serves the flag, lemma and line suites. Each case builds its own library from its own
// exceptions text, so nothing carries over between cases.
TEST_P(Merge, RecordsHoldTheExceptionalAndTheRuleForms) {
  Inflector lib(maja_files(GetParam().exceptions));
  EXPECT_EQ(forms_by_row(lib, "maja"), GetParam().rows);
}

// Forms flagged "%" come first, then the rule forms, then those flagged "+", while any other flag
// suppresses the rule forms. Suppression does not depend on the stem condition: "1,kodu" fails
// against stem 1, "maja", and with "!" leaves the row empty, but with "%" leaves the rule form
// alone. A record holds five forms, so three "%" forms, "maja" and "maj4" fill it and "maj5" is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Flags, Merge,
    testing::Values(
        MergeCase{"no_entries", "", kRuleRows},
        MergeCase{"ordinary_flag_stands_alone", "16_S,maja,maj[u],SG-GEN--,-,-,*\n",
                  {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"exclamation_flag_stands_alone", "16_S,maja,maj[u],SG-GEN--,-,-,!\n",
                  {"maja/4", "maju/3", "majad/4"}},
        // Written "+" first: the order comes from the index, not the file.
        MergeCase{"percent_before_rules_plus_after",
                  "16_S,maja,maj[e],SG-GEN--,-,-,+\n16_S,maja,maj[u],SG-GEN--,-,-,%\n",
                  {"maja/4", "maju/3 maja/4 maje/3", "majad/4"}},
        MergeCase{"plus_alone_follows_the_rules", "16_S,maja,maj[e],PL-NOM--,-,-,+\n",
                  {"maja/4", "maja/4", "majad/4 maje/3"}},
        MergeCase{"failed_stem_condition_still_replaces", "16_S,maja,maj[u],SG-GEN--,1,kodu,!\n",
                  {"maja/4", "", "majad/4"}},
        MergeCase{"failed_stem_condition_with_percent_keeps_rules", "16_S,maja,maj[u],SG-GEN--,1,kodu,%\n",
                  kRuleRows},
        MergeCase{"stem_condition_holds", "16_S,maja,maj[u],SG-GEN--,1,maja,!\n", {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"stem_code_the_group_lacks", "16_S,maja,maj[u],SG-GEN--,7,maja,!\n", {"maja/4", "", "majad/4"}},
        MergeCase{"dash_fields_are_no_condition", "16_S,maja,maj[u],SG-GEN--,-x,kodu,!\n",
                  {"maja/4", "maju/3", "majad/4"}},
        // The "+" entry left under the cursor makes "+" the reference flag
        // of the next form code, whose "%" entry is then not applied.
        MergeCase{"plus_left_under_the_cursor_blocks_the_next_code",
                  "16_S,maja,maj[at],PL-NOM--,-,-,!\n16_S,maja,maj[az],PL-NOM--,-,-,+\n"
                  "16_S,maja,maj[ax],SG-GEN--,-,-,%\n",
                  {"maja/4", "maja/4", "majat/3"}},
        MergeCase{"two_ordinary_entries_in_index_order",
                  "16_S,maja,maj[u],SG-GEN--,-,-,!\n16_S,maja,maj[o],SG-GEN--,-,-,!\n",
                  {"maja/4", "maju/3 majo/3", "majad/4"}},
        MergeCase{"ordinary_after_percent_is_not_applied",
                  "16_S,maja,maj[o],SG-GEN--,-,-,!\n16_S,maja,maj[u],SG-GEN--,-,-,%\n",
                  {"maja/4", "maju/3 maja/4", "majad/4"}},
        MergeCase{"second_ordinary_flag_is_not_applied",
                  "16_S,maja,maj[u],SG-GEN--,-,-,!\n16_S,maja,maj[o],SG-GEN--,-,-,*\n",
                  {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"hash_form_has_stem_length_0", "16_S,maja,#,SG-GEN--,-,-,!\n", {"maja/4", "#/0", "majad/4"}},
        MergeCase{"form_without_brackets", "16_S,maja,majja,SG-GEN--,-,-,!\n", {"maja/4", "majja/0", "majad/4"}},
        MergeCase{"an_entry_for_every_code_in_any_file_order",
                  "16_S,maja,maj[a1],SG-NOM--,-,-,!\n16_S,maja,maj[a3],PL-NOM--,-,-,%\n"
                  "16_S,maja,maj[a2],SG-GEN--,-,-,+\n",
                  {"maja1/3", "maja/4 maja2/3", "maja3/3 majad/4"}},
        MergeCase{"code_unknown_to_the_walk_is_passed_over",
                  "16_S,maja,maj[x],PL-AAA--,-,-,%\n16_S,maja,maj[u],SG-GEN--,-,-,%\n",
                  {"maja/4", "maju/3 maja/4", "majad/4"}},
        MergeCase{"six_forms_keep_the_first_five",
                  "16_S,maja,maj[1],SG-GEN--,-,-,%\n16_S,maja,maj[2],SG-GEN--,-,-,%\n"
                  "16_S,maja,maj[3],SG-GEN--,-,-,%\n16_S,maja,maj[4],SG-GEN--,-,-,+\n"
                  "16_S,maja,maj[5],SG-GEN--,-,-,+\n",
                  {"maja/4", "maj1/3 maj2/3 maj3/3 maja/4 maj4/3", "majad/4"}}));

// An entry applies only if its type and its whole lemma match. In the last case the lemmas sort as
// "\xF5un", "kala", "maj", "maja", "majad", so the word's single entry has foreign ones on both
// sides, and a walk that started too early or ran on too far would show an "x" form.
INSTANTIATE_TEST_SUITE_P(
    Lemmas, Merge,
    testing::Values(
        MergeCase{"mark_in_the_lemma_is_passed_over", "16_S,ma'ja,maj[u],SG-GEN--,-,-,!\n",
                  {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"mark_at_the_end_is_passed_over", "16_S,maja.,maj[u],SG-GEN--,-,-,!\n",
                  {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"second_of_two_marks_counts", "16_S,ma''ja,maj[u],SG-GEN--,-,-,!\n", kRuleRows},
        MergeCase{"other_lemmas_and_types_do_not_apply",
                  "16_S,maj,maj[u],SG-GEN--,-,-,!\n16_S,majad,maj[u],SG-GEN--,-,-,!\n"
                  "16_S,Maja,maj[u],SG-GEN--,-,-,!\n17_S,maja,maj[u],SG-GEN--,-,-,!\n"
                  "16_S,\xF5un,\xF5un[a],SG-GEN--,-,-,!\n",
                  kRuleRows},
        MergeCase{"entries_of_neighbouring_lemmas",
                  "16_S,majad,x[1],SG-NOM--,-,-,!\n16_S,kala,x[2],SG-NOM--,-,-,!\n"
                  "16_S,maja,maj[u],SG-NOM--,-,-,!\n16_S,\xF5un,x[3],SG-NOM--,-,-,!\n"
                  "16_S,maj,x[4],SG-NOM--,-,-,!\n",
                  {"maju/3", "maja/4", "majad/4"}}));

// How the lines of the file are read into entries.
INSTANTIATE_TEST_SUITE_P(
    Lines, Merge,
    testing::Values(
        MergeCase{"blanks_and_tabs_separate", " \t16_S maja\tmaj[u],SG-GEN--\t- -  !\r\n",
                  {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"empty_fields_vanish", ",,16_S,,maja,,maj[u],,SG-GEN--,,-,,-,,!,\n",
                  {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"type_code_gives_its_leading_number", "16,maja,maj[u],SG-GEN--,-,-,!\n",
                  {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"flag_is_the_first_character_of_field_7", "16_S,maja,maj[u],SG-GEN--,-,-,%!\n",
                  {"maja/4", "maju/3 maja/4", "majad/4"}},
        MergeCase{"fields_after_the_seventh_are_ignored", "16_S,maja,maj[u],SG-GEN--,-,-,!,x,y\n",
                  {"maja/4", "maju/3", "majad/4"}},
        MergeCase{"last_line_without_line_end", "; exceptions\n16_S,maja,maj[u],SG-GEN--,-,-,!",
                  {"maja/4", "maju/3", "majad/4"}},
        // A blank after the comma belongs to the form code, which then has
        // nine characters: no entry.
        MergeCase{"blank_belongs_to_the_form_code", "16_S,maja,maj[u], SG-GEN--,-,-,!\n", kRuleRows},
        MergeCase{"lines_that_are_no_entries",
                  "# 16_S,maja,maj[u],SG-GEN--,-,-,!\n; 16_S,maja,maj[u],SG-GEN--,-,-,!\n\n"
                  "S16,maja,maj[u],SG-GEN--,-,-,!\n"
                  "160_S,maja,maj[u],SG-GEN--,-,-,!\n"
                  "16_S,maja,maj[u],SG-GEN--,-,-\n"
                  "16_S,maja,maj[u],SG-GEN---X,-,-,!\n"
                  "16_S,maja,maj[u],SG-GEN--,123456,maja,!\n",
                  kRuleRows}));

TEST(MergeMarks, MarksLeaveTheFormOnlyWithMarkupOff) {
  Inflector lib(maja_files("16_S,maja,ma'j[j`a],SG-GEN--,-,-,!\n16_S,maja,m''a[],SG-NOM--,-,-,!\n"));
  // With markup off one mark goes at each place, so "m''a" keeps its second one. The stem length
  // is counted on the text that is returned: the stem "ma'j" counts 3 as "maj" and 4 with its
  // mark.
  EXPECT_EQ(forms_by_row(lib, "maja", 100, 0), (Rows{"m'a/3", "majja/3", "majad/4"}));
  EXPECT_EQ(forms_by_row(lib, "maja", 100, 1), (Rows{"m''a/4", "ma'jj`a/4", "majad/4"}));
}

// Marks are passed over on the word's side as well, so "ma'ja" finds the entry written for "maja".
// The rule forms still come from the stems listed for "ma'ja".
TEST(MergeMarks, MarkedBaseWordFindsAnUnmarkedLemma) {
  DataFiles f = maja_files("16_S,maja,maj[u],SG-GEN--,-,-,!\n");
  f.types += type_line("ma'ja", "16_S");
  f.stems += stem_line("ma'ja", 16, "maja:0 maja:1");
  Inflector lib(f);
  EXPECT_EQ(forms_by_row(lib, "ma'ja"), (Rows{"maja/4", "maju/3", "majad/4"}));
}

// Fields 2, 3 and 6 are cut to 29 characters; a form cut inside its
// ending keeps the stem length of its "[".
TEST(MergeLongFields, FieldsAreCutTo29Characters) {
  // Exactly the longest text that the cut fields can hold. It serves as a stem and as a word, so
  // that longer fields in the exceptions match it once they are cut.
  const std::string a29(29, 'a');
  DataFiles f;
  f.rules = kMajaRules;
  f.types = type_line("w", "16_S") + type_line(a29, "16_S");
  f.stems = stem_line("w", 16, a29 + ":0 " + a29 + ":1") + stem_line(a29, 16, "a:0 a:1");
  f.exceptions = "16_S,w,x[y],SG-GEN--,1," + std::string(31, 'a') + ",!\n" +  // stem value
                 "16_S,w," + std::string(27, 'b') + "[cd],SG-NOM--,-,-,!\n" +  // form
                 "16_S," + std::string(30, 'a') + ",x[z],SG-GEN--,-,-,!\n";    // lemma
  Inflector lib(f);
  // The first form has 31 characters with its brackets and is cut after "[c", which leaves 27
  // letters of stem and the ending "c". The stem value of 31 letters is cut to 29 and so equals
  // stem 1, and the condition holds. The last row is a rule form: its 30 characters are cut as
  // well, and the "d" is lost.
  EXPECT_EQ(forms_by_row(lib, "w"), (Rows{std::string(27, 'b') + "c/27", "xy/1", a29 + "/29"}));
  // The lemma of 30 letters was cut to 29 when it was read, so it matches this word.
  EXPECT_EQ(forms_by_row(lib, a29), (Rows{"a/1", "xz/1", "ad/1"}));
}

// The stem condition is tested in every variant group on its own; the stem
// value compares without marks.
TEST(MergeStemCondition, AppliesOnlyInGroupsWhoseStemFits) {
  DataFiles f = maja_files("16_S,maja,maj[u],SG-GEN--,1,ma'ja,!\n16_S,maja,kod[u],SG-NOM--,0,kodu,%\n");
  // The four stems form two groups, each with its own codes 0 and 1, and the result has three rows
  // for each group.
  f.stems = stem_line("maja", 16, "maja:0 maja:1 kodu:0 kodu:1");
  Inflector lib(f);
  // In the first group stem 1 is "maja", so "maju" replaces the rule form, while the "%" entry
  // asks for "kodu" as stem 0 and is left out. In the second group "kodu" is added before the rule
  // form, and the "!" entry fails its condition but still removes the rule form, leaving the row
  // empty.
  EXPECT_EQ(forms_by_row(lib, "maja"), (Rows{"maja/4", "maju/3", "majad/4", "kodu/3 kodu/4", "", "kodud/4"}));
}

// Verbs are looked up under the word without its final "ma". The entry for "laul" adds "lauldagi"
// after the rule form, and the one written under "laulma" is not found, so the V-MA---- row keeps
// its rule form.
TEST(MergeVerbs, VerbEntriesNameTheLemmaWithoutMa) {
  DataFiles f;
  f.rules = "tyyp=27\nV-MA----:0[ma]\nV-DA----:0[da]\n";
  f.exceptions = "27_V,laul,laul[dagi],V-DA----,-,-,+\n27_V,laulma,x[y],V-MA----,-,-,!\n";
  f.types = type_line("laulma", "27_V");
  f.stems = stem_line("laul", 27, "laul:0");
  Inflector lib(f);
  EXPECT_EQ(forms_by_row(lib, "laulma"), (Rows{"laulma/4", "laulda/4 lauldagi/4"}));
}

// Where no rules run for a form index, the forms before the rules still
// come, and the additional ones do not.
TEST(MergeWithoutRules, FormsBeforeTheRulesOnlyWhereNoRuleRuns) {
  DataFiles f = maja_files("16_S,maja,maj[u],SG-GEN--,-,-,+\n16_S,maja,maj[o],PL-NOM--,-,-,%\n"
                           "17_S,isa,is[ale],SG-GEN--,-,-,!\n17_S,isa,is[ad],SG-NOM--,-,-,+\n");
  // The number of rows does not shrink with the rules: three records still come back, and those
  // without a rule are empty unless an entry fills them.
  f.rules = "tyyp=16\nSG-NOM--:0[]\n";  // count 1: rows 1 and 2 have no rules
  f.types += type_line("isa", "17_S");
  f.stems += stem_line("isa", 17, "isa:0");
  Inflector lib(f);
  // The "+" form "maju" is missing from the second row because it would be added only after rules
  // have run. The "%" form "majo" is placed before them and appears.
  EXPECT_EQ(forms_by_row(lib, "maja"), (Rows{"maja/4", "", "majo/3"}));
  // Type 17 has no rules at all.
  EXPECT_EQ(forms_by_row(lib, "isa"), (Rows{"", "isale/2", ""}));
}

// A word without stems still gets its exceptional forms.
TEST(MergeWithoutStems, EntriesApplyToTheEmptyGroup) {
  DataFiles f = maja_files("16_S,maja,maj[u],SG-GEN--,-,-,!\n16_S,maja,maj[o],SG-NOM--,1,maja,!\n");
  f.stems = stem_line("maja", 16, "");
  Inflector lib(f);
  // The "!" entry without a condition gives "maju". The one that asks for "maja" as stem 1 finds
  // no such stem, so its row stays empty, since the rule form is suppressed all the same. The last
  // row has no entry, and its rule, lacking a stem, gives "#" with length 0.
  EXPECT_EQ(forms_by_row(lib, "maja"), (Rows{"", "maju/3", "#/0"}));
}

// Each variant group and each type code of the word walks the entries anew.
TEST(MergeWalk, EveryGroupAndTypeCodeStartsAtTheWordsEntries) {
  DataFiles f = maja_files("16_S,maja,maj[u],SG-GEN--,-,-,!\n16_S,maja,maj[o],SG-NOM--,-,-,+\n");
  // The same type code twice, so that the second pass has to find the same entries again. A cursor
  // left at the end of the first pass would lose them.
  f.types = type_line("maja", "16_S|16_S");
  f.stems = stem_line("maja", 16, "maja:0 maja:1 kodu:0 kodu:1");
  Inflector lib(f);
  const Rows group1 = {"maja/4 majo/3", "maju/3", "majad/4"};
  // The entries have no stem condition, so the second group gets the same exceptional forms
  // although its stem is "kodu".
  const Rows group2 = {"kodu/4 majo/3", "maju/3", "kodud/4"};
  Rows want;
  // Two type codes with two groups of three rows make twelve records, and the groups of one type
  // code come together.
  for (int i = 0; i < 2; ++i) {
    want.insert(want.end(), group1.begin(), group1.end());
    want.insert(want.end(), group2.begin(), group2.end());
  }
  EXPECT_EQ(forms_by_row(lib, "maja"), want);
}

// The records below the capacity are those of a large array, also where
// the entries of a form code beyond the capacity come first in the walk.
TEST(MergeCapacity, RecordsBelowTheCapacityDoNotDependOnIt) {
  // The walk meets PL-NOM-- first, although its record is the last of the three. With a capacity
  // of 1 or 2 that record is not returned, but its entry must still be stepped over, or the
  // entries of the later codes would not be reached.
  Inflector lib(maja_files("16_S,maja,maj[at],PL-NOM--,-,-,!\n16_S,maja,maj[u],SG-GEN--,-,-,%\n"
                           "16_S,maja,maj[o],SG-NOM--,-,-,+\n"));
  const Rows full = {"maja/4 majo/3", "maju/3 maja/4", "majat/3"};
  ASSERT_EQ(forms_by_row(lib, "maja", 3), full);
  for (int32_t capacity : {1, 2}) {
    SCOPED_TRACE(capacity);
    // The expected rows are the beginning of the full result, so a smaller array may shorten the
    // list but not change a row.
    EXPECT_EQ(forms_by_row(lib, "maja", capacity), Rows(full.begin(), full.begin() + capacity));
  }
  // The text output must show the same merge for its two records: the forms of one code are joined
  // by "~", each followed by its stem length.
  EXPECT_EQ(lib.text("maja", 0, 2, 2), "16,S,1;SG-NOM--=maja,4~majo,3;SG-GEN--=maju,3~maja,4");
}

// The sample vocabulary's exceptional forms in its paradigms.
TEST(MergeSampleData, ExceptionalFormsOfTheSampleWords) {
  morph::test::TempDir dir;
  morph::test::copy_sample_data(dir.path());
  // With the index file removed from the copy, loading the library has to create it again. The
  // check below comes before any word is synthesized.
  dir.remove("form.ndx");
  auto lib = morph::test::load_library_in(dir.path(), "inflector");
  auto fn = lib.function<int32_t (*)(const char*, int32_t, int32_t, void*, int32_t)>("SynthesizeForms");
  // An assertion, because the pointer is called further down and a failed lookup must end the test
  // here.
  ASSERT_NE(fn, nullptr);
  EXPECT_TRUE(dir.exists("form.ndx"));
  struct Probe {
    const char* word;
    const char* name;
    const char* forms;
  };
  // The size of this array is the capacity passed in each call below, so the two must change
  // together.
  std::vector<InflectorFormRecord> records(100);
  for (const Probe& p : {Probe{"maja", "SgIll", "majasse/4 majja/3"}, Probe{"maja", "SgAdt", "majja/5"},
                         Probe{"tuba", "SgIll", "toasse/3 tuppa/4"}, Probe{"kala", "SgAdt", "kalla/4"},
                         Probe{"kala", "SgIll", "kalasse/4"}, Probe{"jalg", "SgIll", "jalasse/4 jalga/4"},
                         Probe{"kass", "SgIll", "kassisse/5 kassi/4"}, Probe{"tuli", "SgIll", "tulle/4 tulesse/4"},
                         Probe{"vesi", "SgIll", "veesse/3 vette/4"}, Probe{"isa", "SgIll", "isasse/3"}}) {
    SCOPED_TRACE(std::string(p.word) + " " + p.name);
    const int32_t n = fn(p.word, 0, 0, records.data(), 100);
    // This start value tells a form name that never turned up from a record that exists but has no
    // forms, which would give an empty string.
    std::string forms = "<no record>";
    for (int32_t i = 0; i < n && i < 100; ++i) {
      // Only the first record with the name is compared. If a word has several groups or type
      // codes, the later ones are not looked at.
      if (std::string(records[i].formName) == p.name) {
        forms = forms_of(records[i]);
        break;
      }
    }
    EXPECT_EQ(forms, p.forms);
  }
}

}  // namespace
}  // namespace inflector_test

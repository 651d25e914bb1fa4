// The pieces of the exception registry, with its sources linked in: the
// comparison and removal of marks, the stem split, the entry order and its
// sort, the index file's name, and the fields that a line gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "inflector/exception_index.h"
#include "inflector/exception_registry.h"
#include "tests/common/testenv.h"

namespace inflector {
namespace {

// The result is matched exactly, so compareUnmarked must return -1, 0 or 1 and not just a value of
// the right sign.
struct CompareCase {
  const char* a;
  const char* b;
  int32_t result;
};

TEST(CompareUnmarked, PassesOverOneMarkAtATime) {
  const CompareCase cases[] = {
      {"maja", "maja", 0},
      {"ma'ja", "maja", 0},
      {"maja", "m`a.j'a", 0},
      {"maja'", "maja", 0},          // a mark at the end is ignored
      {"ma''ja", "maja", -1},        // the second mark is compared: "'" < "j"
      {"maja", "ma''ja", 1},
      {"ma'.ja", "ma.'ja", 1},       // a mark after a passed-over one is compared: "." > "'"
      {"ma'.ja", "ma'.ja", 0},
      {"maja", "majad", -1},         // a prefix first
      {"majaa", "maja", 1},
      {"maja\xF5", "maja", -1},      // bytes from 0x80 up are negative
      {"\xF5un", "auto", -1},
      {"auto", "\xF5un", 1},
      {"\xFE", "\xF5", 1},           // both negative: ž after õ
      {"", "", 0},
      {"'", "", 0},
      {"Maja", "maja", -1},          // letter case counts
  };
  for (const CompareCase& c : cases) EXPECT_EQ(compareUnmarked(c.a, c.b), c.result) << c.a << " / " << c.b;
}

// Two tables share this type. The mark removal test reads only in and out, so the 0 in its third
// column checks nothing there.
struct TextCase {
  const char* in;
  const char* out;
  int32_t stemLength;
};

TEST(RemoveMarks, RemovesTheMarksThatTheComparisonPassesOver) {
  const TextCase cases[] = {
      {"ma'ja", "maja", 0}, {"ma''ja", "ma'ja", 0}, {"maja.", "maja", 0}, {"`'x", "'x", 0},
      {".a`b'", "ab", 0},   {"", "", 0},            {"maja", "maja", 0},  {"'''", "'", 0},
  };
  for (const TextCase& c : cases) {
    // Both functions under test edit the text in place, so each case is copied out of its literal
    // into a writable buffer. A case must fit in 32 bytes with its terminator, because strcpy does
    // not check.
    char text[32];
    std::strcpy(text, c.in);
    removeMarks(text);
    EXPECT_STREQ(text, c.out) << c.in;
  }
}

TEST(SplitStem, JoinsTheEndingAndCountsTheStem) {
  const TextCase cases[] = {
      {"maj[ja]", "majja", 3},
      {"majja[]", "majja", 5},
      {"majja", "majja", 0},
      {"#", "#", 0},
      {"#[a]", "#[a]", 0},
      {"", "", 0},
      {"[ab]", "ab", 0},
      {"ab[cd]ef", "abcd", 2},  // everything after "]" is dropped
      {"ab[cd", "abcd", 2},     // no "]": the rest of the text
      {"a[b[c]", "ab[c", 1},
      {"ma'j[ja]", "ma'jja", 4},
  };
  for (const TextCase& c : cases) {
    char text[32];
    std::strcpy(text, c.in);
    // Starting from -7 shows that splitStem sets the length on every path. For "majja", which has
    // no bracket, the expected 0 has to be written by the function.
    int32_t stemLength = -7;
    splitStem(text, stemLength);
    EXPECT_STREQ(text, c.out) << c.in;
    EXPECT_EQ(stemLength, c.stemLength) << c.in;
  }
}

TEST(IndexFileName, ExtensionAfterTheLastDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"form.exc", "form.ndx"}, {"form", "form.ndx"},   {"form.", "form.ndx"},
      {"a.b.c", "a.b.ndx"},     {"dir.d/form", "dir.ndx"}, {"", ".ndx"},
  };
  for (const auto& [name, index] : cases) {
    // The name is only cut at its last dot, wherever that stands: "dir.d/form" loses "d/form" as
    // if it were the extension and gives "dir.ndx".
    SynthExceptionRegistry registry(name);
    EXPECT_EQ(registry.indexFileName("ndx"), index) << name;
  }
}

// Builds an entry from just the fields that the order depends on. The rest is zeroed, so form,
// stemCode and stemValue are empty strings. The lemma and form code are copied without a length
// check and must fit their fields.
ExceptionEntry entry(const char* lemma, const char* formCode, char flag) {
  ExceptionEntry e;
  std::memset(&e, 0, sizeof e);
  e.type = 1;
  std::strcpy(e.lemma, lemma);
  std::strcpy(e.formCode, formCode);
  e.flag = flag;
  return e;
}

TEST(EntryOrder, LemmaThenFormCodeThenFlag) {
  const std::vector<ExceptionEntry> entries = {
      entry("maja", "SG-GEN--", '+'),   // 0
      entry("maja", "SG-GEN--", '!'),   // 1
      entry("ma'ja", "SG-GEN--", '%'),  // 2
      entry("maja", "SG-GE", '+'),      // 3: a prefix of a code sorts first
      entry("maja", "\xF5G", '!'),      // 4: codes compare as unsigned bytes
      entry("\xF5un", "ZZ", '+'),       // 5
      entry("kala", "SG-GEN--", '*'),   // 6
  };
  std::vector<uint16_t> numbers = {0, 1, 2, 3, 4, 5, 6};
  // The sort rearranges the numbers and leaves the entries where they are. Entry 5 leads because
  // its first byte is negative, then comes "kala". The five "maja" entries follow, "ma'ja"
  // counting as equal to them: the shorter code (3), then flags "%" (2), "!" (1) and "+" (0), and
  // last the code starting with 0xF5 (4).
  sortEntryNumbers(numbers, entries);
  EXPECT_EQ(numbers, (std::vector<uint16_t>{5, 6, 3, 2, 1, 0, 4}));
  // Different ordinary flags are equal; so are equal flags.
  const std::vector<ExceptionEntry> flags = {entry("a", "X", '!'), entry("a", "X", '*'), entry("a", "X", '+'),
                                             entry("a", "X", '+')};
  // The arguments are positions in the vector. "!" and "*" are each not less than the other, which
  // makes them equivalent, while "*" still sorts before "+".
  EXPECT_FALSE(entryLess(0, 1, flags));
  EXPECT_FALSE(entryLess(1, 0, flags));
  EXPECT_FALSE(entryLess(2, 3, flags));
  EXPECT_TRUE(entryLess(1, 2, flags));
}

// Arrays above the quicksort's cut-off, of few and of many distinct keys,
// come out as a sorted permutation of their numbers.
TEST(EntryOrder, SortOfLargeArrays) {
  // The fixed seed gives the same entries on every run, so a failure can be repeated.
  std::mt19937 random(7);
  const char flags[] = {'!', '%', '+', '*'};
  // The sizes must stay within the range of uint16_t, since the entry numbers are stored in that
  // type.
  for (size_t size : {17u, 40u, 1000u, 20000u}) {
    // With one lemma all entries are "w0", and only two form codes and three flag ranks tell them
    // apart, so at most six different keys fill even 20000 entries.
    for (int distinct : {1, 3, 500}) {
      SCOPED_TRACE(testing::Message() << size << " numbers, " << distinct << " lemmas");
      std::vector<ExceptionEntry> entries;
      for (size_t i = 0; i < size; ++i) {
        std::string lemma = std::to_string(random() % distinct);
        lemma.insert(lemma.begin(), 'w');
        entries.push_back(entry(lemma.c_str(), random() % 2 ? "SG-GEN--" : "PL-NOM--", flags[random() % 4]));
      }
      // Shape 0 keeps the file order, which is random in its keys, shape 1 starts already sorted,
      // and shape 2 starts in descending order.
      for (int shape = 0; shape < 3; ++shape) {
        std::vector<uint16_t> numbers(size);
        for (size_t i = 0; i < size; ++i) numbers[i] = static_cast<uint16_t>(i);
        auto less = [&](uint16_t a, uint16_t b) { return entryLess(a, b, entries); };
        if (shape == 1) std::sort(numbers.begin(), numbers.end(), less);
        // Sorting through reverse iterators puts the smallest key at the back.
        if (shape == 2) std::sort(numbers.rbegin(), numbers.rend(), less);
        sortEntryNumbers(numbers, entries);
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end(), less));
        // An ordered result could still have lost or doubled a number. Sorted by value, the
        // numbers must be exactly 0 to size - 1.
        std::vector<uint16_t> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(sorted[i], i);
      }
    }
  }
}

TEST(LemmaLowerBound, FirstLemmaNotBelowTheWord) {
  const std::vector<ExceptionEntry> entries = {entry("\xF5un", "A", '!'), entry("kala", "A", '!'),
                                               entry("ma'ja", "A", '!'), entry("maja", "B", '!'),
                                               entry("majad", "A", '!')};
  // The entries are written in sorted order already, so the plain sequence serves as the index
  // that the binary search needs.
  const std::vector<uint16_t> numbers = {0, 1, 2, 3, 4};
  EXPECT_EQ(lemmaLowerBound(numbers, entries, "maja"), 2u);
  EXPECT_EQ(lemmaLowerBound(numbers, entries, "m'aja"), 2u);
  EXPECT_EQ(lemmaLowerBound(numbers, entries, "\xF5un"), 0u);
  EXPECT_EQ(lemmaLowerBound(numbers, entries, "auto"), 1u);
  // A word above every lemma gives the size of the index, so a caller must check the result before
  // using it as a position.
  EXPECT_EQ(lemmaLowerBound(numbers, entries, "z"), 5u);
  EXPECT_EQ(lemmaLowerBound({}, entries, "maja"), 0u);
}

// The fields that the lines of a file give.
TEST(ReadingEntries, FieldsOfTheLines) {
  morph::test::TempDir dir;
  dir.write("form.exc",
            "16_S,tuba,tub[a],SgN-----,-,-,!\n"
            "28_V,tege,tei[n],SgP1----,-,-,+\n"
            "16_S,ma'ja,ma'j[ja],SgI-----,ab,m'a,%\n"
            "3,x, y,A B C,-q,-r,*x\n"
            "40_S,a,b,c,12345,d,!\n"
            "41_D,a,b,c,-,-,!\n"
            "16_S,a,b,c,123456,d,!\n"
            "16_S,a,b,123456789,-,-,!\n"
            "16_S,a,b,c,-,-\n");
  // The registry is given a bare file name, so the working directory has to be the one that holds
  // the file.
  morph::test::ScopedCwd cwd(dir.path());
  auto registry = std::make_unique<SynthExceptionRegistry>("form.exc");
  registry->loadExceptions();
  // Four of the nine lines give no entry: type code 41_D, a stem code of six characters, a form
  // code of nine, and a line without a flag. The assertions also protect the indexing below.
  ASSERT_EQ(registry->entryCount, 5u);
  ASSERT_EQ(registry->entries.size(), 5u);
  const ExceptionEntry& e = registry->entries[2];
  EXPECT_EQ(e.type, 16);
  EXPECT_STREQ(e.lemma, "ma'ja");
  EXPECT_STREQ(e.form, "ma'j[ja]");
  EXPECT_STREQ(e.formCode, "SgI-----");
  EXPECT_STREQ(e.stemCode, "ab");
  EXPECT_STREQ(e.stemValue, "m'a");
  EXPECT_EQ(e.flag, '%');
  // The blank before "y" is dropped, but those inside "A B C" stay. A stem field that starts with
  // "-" is stored empty, and only the first character of "*x" becomes the flag.
  const ExceptionEntry& odd = registry->entries[3];
  EXPECT_EQ(odd.type, 3);
  EXPECT_STREQ(odd.form, "y");
  EXPECT_STREQ(odd.formCode, "A B C");
  EXPECT_STREQ(odd.stemCode, "");
  EXPECT_STREQ(odd.stemValue, "");
  EXPECT_EQ(odd.flag, '*');
  EXPECT_EQ(registry->entries[1].type, 28);
  EXPECT_STREQ(registry->entries[4].stemCode, "12345");
  EXPECT_EQ(registry->typeCount[16], 2);
  EXPECT_EQ(registry->typeCount[28], 1);
  EXPECT_EQ(registry->typeCount[3], 1);
  EXPECT_EQ(registry->typeCount[40], 1);
  // The entries keep their file order, and the list for each type holds their numbers in sorted
  // order: "ma'ja" (2) comes before "tuba" (0).
  EXPECT_EQ(registry->typeIndex[16], (std::vector<uint16_t>{2, 0}));
  EXPECT_EQ(registry->cursor, -1);
}

}  // namespace
}  // namespace inflector

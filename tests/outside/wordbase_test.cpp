/*
 * Checks the CreateLemma and CreateFormsOnArray exports of the wordbase library against one small
 * word file. The fixture writes wordbase.txt and then loads the library, in that order, since the
 * library reads its data from the directory that is current while it loads. CreateLemma fills two
 * text buffers, and CreateFormsOnArray fills an array of records and returns a count. Both kinds
 * of output memory are set to a known pattern first, so the tests can tell what was written from
 * what was left alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "shared/outside.h"
#include "tests/outside/standin.h"

namespace morph::test {
namespace {

using CreateLemmaFn = decltype(&CreateLemma);
using CreateFormsFn = decltype(&CreateFormsOnArray);

// An "L" line holds a stem, a type number, a stem code and the lemma list; an "F" line holds a
// word, a type number and text:code items. Items are separated by blanks, and two blanks in a row,
// as after "jala:1", do not make an empty item.
const char* const kWordFile =
    "# lemmas and stems\n"
    "L\tmaja\t16\t0\tmaja\n"
    "L\tlaul\t27\t0\tlaul\r\n"
    "L\tjala\t22\t1\tjalg|jala(ke)\n"
    "L\tmaja\t16\t0\tteine\n"  // a second line of a key is not used
    "L\tkala\t16\n"            // too few fields: skipped
    "L\tkala\tx6\t0\tkala\n"   // type number not a number: skipped
    "F\tjalg\t22\tjalg:0 jala:1  jalga:2\n"
    "F\tmaja\t16\t\n"           // listed without stems
    "F\tkala\t16\tkala:0 kala\n"  // an item without ":": skipped
    "F\ttuba\tx\ttuba:0\n"      // type number not a number: skipped
    "X\ttuba\t16\ttuba:0\n"     // unknown kind: skipped
    "F\tpikk\t22\t"
    "abcdefghijklmnopqrstuvwxyz0123456789:1234567 #:3\n";

struct Lemmas {
  std::string first, second;
};

// Both buffers start out full of 'x', so an empty result means that a NUL was really written, also
// for a null stem or code.
Lemmas lemmas_of(CreateLemmaFn f, const char* stem, int32_t type, const char* code) {
  char a[256], b[256];
  std::memset(a, 'x', sizeof a);
  std::memset(b, 'x', sizeof b);
  f(stem, type, code, a, 250, b, 250, 0);
  return {bounded_text(a, sizeof a), bounded_text(b, sizeof b)};
}

class WordbaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("wordbase.txt", kWordFile);
    // The library is created here and not as a plain member because the file must exist first.
    // lib_ is declared after dir_, so it is unloaded before the directory object is destroyed.
    lib_ = std::make_unique<StandIn>(dir_, "wordbase");
  }
  TempDir dir_;
  std::unique_ptr<StandIn> lib_;
};

TEST_F(WordbaseTest, LemmaListsAreLookedUpByStemTypeAndCode) {
  auto f = lib_->function<CreateLemmaFn>("CreateLemma");
  const struct {
    const char* stem;
    int32_t type;
    const char* code;
    const char* lemmas;
  } cases[] = {
      {"maja", 16, "0", "maja"},
      {"laul", 27, "0", "laul"},
      {"jala", 22, "1", "jalg|jala(ke)"},
      {"jala", 22, "0", ""},  // other stem code
      {"jala", 23, "1", ""},  // other type number
      {"Maja", 16, "0", ""},
      {"kala", 16, "0", ""},
      {"", 16, "0", ""},
  };
  for (const auto& c : cases) {
    Lemmas got = lemmas_of(f, c.stem, c.type, c.code);
    EXPECT_EQ(got.first, c.lemmas) << c.stem << " " << c.type << " " << c.code;
    EXPECT_EQ(got.second, "") << c.stem;
  }
  EXPECT_EQ(lemmas_of(f, nullptr, 16, "0").first, "");
  EXPECT_EQ(lemmas_of(f, "maja", 16, nullptr).first, "");
}

TEST_F(WordbaseTest, LemmaBuffersGetAtMostTheirSize) {
  auto f = lib_->function<CreateLemmaFn>("CreateLemma");
  const std::string full = "jalg|jala(ke)";
  // The list has 13 characters: size 13 keeps 12 of them and the NUL, and size 14 holds it all.
  const struct {
    int32_t size;
    std::string expected;
  } cases[] = {
      {-1, ""},
      {INT32_MIN, ""},
      {0, ""},
      {1, ""},
      {static_cast<int32_t>(full.size()), full.substr(0, full.size() - 1)},
      {static_cast<int32_t>(full.size() + 1), full},
      {INT32_MAX, full},  // only the text and its NUL are written
  };
  for (const auto& c : cases) {
    char a[64], b[64];
    std::memset(a, 'x', sizeof a);
    std::memset(b, 'x', sizeof b);
    f("jala", 22, "1", a, c.size, b, c.size, 0);
    size_t used = c.size > 0 ? c.expected.size() + 1 : 0;
    if (used) {
      EXPECT_EQ(std::string(a), c.expected);
      EXPECT_EQ(b[0], '\0');
    }
    for (size_t i = used; i < sizeof a; ++i) ASSERT_EQ(a[i], 'x') << "size " << c.size << " byte " << i;
    // The second buffer gets nothing but a NUL in its first byte, and not even that when the size
    // is zero or negative.
    for (size_t i = used ? 1 : 0; i < sizeof b; ++i) ASSERT_EQ(b[i], 'x') << "size " << c.size << " byte " << i;
  }
  f("jala", 22, "1", nullptr, 250, nullptr, 250, 0);  // null buffers are harmless
}

// The byte 0xAA is neither a NUL nor part of any expected text, so a record that was not written
// can be recognised.
std::vector<StemRecord> filled(size_t n) {
  std::vector<StemRecord> records(n);
  std::memset(records.data(), 0xAA, n * sizeof(StemRecord));
  return records;
}

bool untouched(const StemRecord& r) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&r);
  for (size_t i = 0; i < sizeof r; ++i)
    if (p[i] != 0xAA) return false;
  return true;
}

TEST_F(WordbaseTest, StemRecordsAreWrittenUpToTheCapacity) {
  auto f = lib_->function<CreateFormsFn>("CreateFormsOnArray");
  auto records = filled(5);
  ASSERT_EQ(f("jalg", 22, records.data(), 5, 0), 3);
  const char* expected[][2] = {{"jalg", "0"}, {"jala", "1"}, {"jalga", "2"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(records[i].text, expected[i][0]);
    EXPECT_STREQ(records[i].code, expected[i][1]);
    // The unused bytes must be cleared and not left at the 0xAA of the filling.
    for (unsigned char u : records[i].unused) EXPECT_EQ(u, 0);
  }
  EXPECT_TRUE(untouched(records[3]));

  records = filled(3);
  // The word has three stems, but the result counts the records written, not those available.
  EXPECT_EQ(f("jalg", 22, records.data(), 2, 0), 2);
  EXPECT_STREQ(records[1].text, "jala");
  EXPECT_TRUE(untouched(records[2]));

  records = filled(1);
  EXPECT_EQ(f("jalg", 22, records.data(), 0, 0), 0);
  EXPECT_EQ(f("jalg", 22, records.data(), -1, 0), 0);
  EXPECT_EQ(f("jalg", 22, records.data(), INT32_MIN, 0), 0);
  EXPECT_EQ(f("jalg", 22, nullptr, 40, 0), 0);
  EXPECT_TRUE(untouched(records[0]));

  // A capacity beyond the records the word has writes only those.
  records = filled(4);
  EXPECT_EQ(f("jalg", 22, records.data(), INT32_MAX, 0), 3);
  EXPECT_TRUE(untouched(records[3]));
}

TEST_F(WordbaseTest, LongStemTextsAndCodesAreCutInsideTheirFields) {
  auto f = lib_->function<CreateFormsFn>("CreateFormsOnArray");
  auto records = filled(3);
  ASSERT_EQ(f("pikk", 22, records.data(), 2, 0), 2);
  // The stem has 36 characters and the field keeps 29, the alphabet and "012", before its NUL. The
  // code "1234567" is cut to five characters in the same way.
  EXPECT_EQ(bounded_text(records[0].text, sizeof records[0].text), "abcdefghijklmnopqrstuvwxyz012");
  EXPECT_EQ(records[0].text[29], '\0');
  EXPECT_EQ(bounded_text(records[0].code, sizeof records[0].code), "12345");
  EXPECT_EQ(records[0].code[5], '\0');
  // A "#" inside a line is an ordinary stem and does not start a comment.
  EXPECT_STREQ(records[1].text, "#");
  EXPECT_STREQ(records[1].code, "3");
  EXPECT_TRUE(untouched(records[2]));
}

TEST_F(WordbaseTest, UnlistedWordsGiveMinusOneAndListedWithoutStemsZero) {
  auto f = lib_->function<CreateFormsFn>("CreateFormsOnArray");
  auto records = filled(2);
  // The two results let a caller tell a word that is listed without stems from one that is not
  // listed. "jalg" with type 23 gives -1 because the type number is part of the key, and "kala"
  // because one bad item discards its whole line.
  const struct {
    const char* word;
    int32_t type;
    int32_t n;
  } cases[] = {
      {"maja", 16, 0}, {"jalg", 23, -1}, {"kala", 16, -1}, {"tuba", 16, -1}, {"", 16, -1}, {nullptr, 16, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(f(c.word, c.type, records.data(), 2, 0), c.n) << (c.word ? c.word : "null");
  EXPECT_TRUE(untouched(records[0]));
}

}  // namespace
}  // namespace morph::test

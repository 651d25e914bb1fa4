// The calls that reach declclass, counted by a test stand-in of it: the
// type-list cache through tyybituvastus and the analysis, the analysis cache
// filled to its last slot, the longest stem of type 41 looked up; and a
// failure inside a call.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"
#include "tests/lexparse/standin_folder.h"

namespace lexparse_test {
namespace {

using morph::test::TempDir;

// One noun: the ending table's nominative row, and wordbase's lemma of the
// stem "maja". The stand-in declclass gives "16_S" for every word.
void write_maja_data(const TempDir& dir) {
  dir.write("form-tab", "0,SG-NOM--,,160\n");
  dir.write("wordbase.txt", "L\tmaja\t16\t0\tmaja\n");
}

class TypeCacheTest : public ::testing::Test {
 protected:
  static std::string word(int i) { return std::to_string(i).insert(0, 1, 'w'); }
  void SetUp() override {
    write_maja_data(dir);
    lp = load_lexparse_from(standins.lexparse_path(), dir.path());
    ASSERT_TRUE(lp.lib.loaded());
  }
  StandinFolder standins;
  TempDir dir;
  Lexparse lp;
};

TEST_F(TypeCacheTest, TenWordsAreKeptAndTheEleventhReplacesTheOldest) {
  // The empty keys answer the empty word without a call.
  EXPECT_EQ(lp.types(""), "");
  EXPECT_EQ(standins.calls(), 0);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(lp.types(word(i)), "16_S");
  EXPECT_EQ(standins.calls(), 10);
  for (int i = 1; i <= 10; ++i) lp.types(word(i));
  EXPECT_EQ(standins.calls(), 10);
  lp.types("w11");
  EXPECT_EQ(standins.calls(), 11);
  for (int i = 2; i <= 11; ++i) lp.types(word(i));
  EXPECT_EQ(standins.calls(), 11);
  lp.types("w1");
  EXPECT_EQ(standins.calls(), 12);
  // Once all ten keys are words, the empty word is asked for too.
  EXPECT_EQ(lp.types(""), "");
  EXPECT_EQ(standins.calls(), 13);
}

TEST_F(TypeCacheTest, TextIsHandedOnUnchanged) {
  lp.types(" Maja!");
  EXPECT_STREQ(standins.variable<char>("test_last_word"), " Maja!");
  lp.types("maja");
  EXPECT_EQ(standins.calls(), 2);
}

// Switch calls clear the analysis cache but never the type cache.
TEST_F(TypeCacheTest, AnalysisAndTypeListShareTheCache) {
  EXPECT_EQ(lp.analyse("maja"), "maja =maja  (SG-NOM--  >maja !16_S\r\n");
  const int32_t after_analysis = standins.calls();
  EXPECT_EQ(after_analysis, 1);
  EXPECT_EQ(lp.types("maja"), "16_S");
  lp.sea_liitsqna(0);
  EXPECT_EQ(lp.analyse("maja"), "maja =maja  (SG-NOM--  >maja !16_S\r\n");
  EXPECT_EQ(standins.calls(), after_analysis);
}

// Type 41 alone: every word is its own lemma candidate, so each analysis
// asks declclass for the word (and gets "16_S", whose type number does not
// agree: no line).
class OwnLemmaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("form-tab", "0,SG-NOM--,,41\n");
    lp = load_lexparse_from(standins.lexparse_path(), dir.path());
    ASSERT_TRUE(lp.lib.loaded());
  }
  StandinFolder standins;
  TempDir dir;
  Lexparse lp;
};

// The analysis cache holds 1000 results: after a switch call the empty token
// takes slot 1, so 999 tokens fill it to its last slot without pruning, and
// the first of them is still answered without a call to declclass.
TEST_F(OwnLemmaTest, TheAnalysisCacheFillsItsLastSlotBeforeAnythingIsDropped) {
  constexpr int kSlots = 1000;
  auto token = [](int i) {
    std::string t = "x";
    for (int k = 0; k < 3; ++k, i /= 26) t += static_cast<char>('a' + i % 26);
    return t;
  };
  lp.sea_liitsqna(0);
  for (int i = 0; i < kSlots - 1; ++i) lp.analyse(token(i));
  const int32_t calls = standins.calls();
  EXPECT_EQ(calls, kSlots - 1);
  EXPECT_EQ(lp.analyse(token(0)), "### xaaa\r\n");
  EXPECT_EQ(standins.calls(), calls);
  // One token more prunes the cache of single-use entries: the first token
  // is analysed again.
  lp.analyse(token(kSlots));
  lp.analyse(token(1));
  EXPECT_EQ(standins.calls(), calls + 2);
}

// A stem of type 41 is looked up whole up to 4096 characters; a longer one
// gives no candidate and no call.
TEST_F(OwnLemmaTest, StemsUpTo4096CharactersAreLookedUp) {
  constexpr size_t kLongest = 4096;
  lp.sea_liitsqna(0);
  lp.analyse(std::string(kLongest, 'a'));
  EXPECT_EQ(standins.calls(), 1);
  lp.analyse(std::string(kLongest + 1, 'a'));
  EXPECT_EQ(standins.calls(), 1);
}

// A failure inside an analysis call ends the call with the empty text; the
// busy flag is cleared and nothing is cached.
TEST_F(TypeCacheTest, FailureInsideACallStaysInside) {
  int32_t* fail = standins.variable<int32_t>("test_throw");
  ASSERT_NE(fail, nullptr);
  *fail = 1;
  EXPECT_EQ(lp.analyse("maja"), "");
  EXPECT_EQ(lp.types("kala"), "");
  *fail = 0;
  EXPECT_EQ(lp.analyse("maja"), "maja =maja  (SG-NOM--  >maja !16_S\r\n");
  EXPECT_EQ(lp.types("kala"), "16_S");
}

}  // namespace
}  // namespace lexparse_test

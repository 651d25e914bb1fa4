#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shared/outside.h"
#include "tests/outside/standin.h"

namespace morph::test {
namespace {

using SyllabifyFn = decltype(&syllabify);
using DeleteResultsFn = decltype(&deleteResults);

// The divisions of a word as (text, count) pairs, the list released again.
struct Partword {
  explicit Partword(const TempDir& dir) : lib(dir, "partword") {
    divide_fn = lib.function<SyllabifyFn>("syllabify");
    release_fn = lib.function<DeleteResultsFn>("deleteResults");
  }
  std::vector<std::pair<std::string, int>> divide(const char* word) const {
    std::vector<std::pair<std::string, int>> out;
    SyllableRecord* first = divide_fn(word);
    for (SyllableRecord* r = first; r; r = r->next)
      out.emplace_back(bounded_text(r->text, sizeof r->text), r->count);
    EXPECT_EQ(release_fn(first), static_cast<int32_t>(out.size()));
    return out;
  }
  StandIn lib;
  SyllabifyFn divide_fn;
  DeleteResultsFn release_fn;
};

using Divisions = std::vector<std::pair<std::string, int>>;

TEST(PartwordTest, DividesByTheRulesWithoutAFile) {
  TempDir dir;
  Partword p(dir);
  const struct {
    const char* word;
    const char* division;
    int count;
  } cases[] = {
      {"isa", "i-sa", 2},
      {"trio", "tri-o", 2},
      {"muuseum", "muu-se-um", 3},
      {"vissi", "vis-si", 2},
      {"hilja", "hil-ja", 2},
      {"lauljanna", "laul-jan-na", 3},
      {"maja", "ma-ja", 2},
      {"jalg", "jalg", 1},
      {"raamat", "raa-mat", 2},
      {"kauaks", "kau-aks", 2},           // at most two vowels in a nucleus
      {"pea", "pea", 1},                  // ea is a diphthong
      {"t\xE4iesti", "t\xE4i-es-ti", 3},  // täiesti
      {"\xF5un", "\xF5un", 1},            // õun
      {"v\xE4ga", "v\xE4-ga", 2},         // väga
      {"\xF0okolaad", "\xF0o-ko-laad", 3},  // šokolaad: š is a consonant
      {"ISA", "I-SA", 2},
      {"maja-kala", "ma-ja-ka-la", 4},  // a "-" in the word stays a boundary
      {"-ki", "ki", 1},
      {"XXX", "XXX", 1},  // no vowel: one syllable
  };
  for (const auto& c : cases) EXPECT_EQ(p.divide(c.word), (Divisions{{c.division, c.count}})) << c.word;
}

TEST(PartwordTest, NoListForEmptyOrNullWords) {
  TempDir dir;
  Partword p(dir);
  for (const char* word : {static_cast<const char*>(nullptr), "", "-", "--"})
    EXPECT_TRUE(p.divide(word).empty()) << (word ? word : "null");
  EXPECT_EQ(p.release_fn(nullptr), 0);
}

TEST(PartwordTest, LongDivisionsAreCutTo127BytesAndANul) {
  TempDir dir;
  Partword p(dir);
  std::string word;
  for (int i = 0; i < 100; ++i) word += "ka";
  SyllableRecord* first = p.divide_fn(word.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text[127], '\0');
  std::string text(first->text);
  EXPECT_EQ(text.size(), 127u);
  EXPECT_EQ(text.substr(0, 6), "ka-ka-");
  EXPECT_EQ(first->count, 100);
  EXPECT_EQ(first->next, nullptr);
  EXPECT_EQ(p.release_fn(first), 1);
}

// The text field holds 128 bytes; a division of 127 bytes fits with its NUL,
// longer ones are cut to 127 bytes so that the field always ends in a NUL.
TEST(PartwordTest, ListedDivisionsAroundTheFieldSize) {
  const struct {
    size_t length;
    size_t kept;
  } cases[] = {{126, 126}, {127, 127}, {128, 127}, {129, 127}};
  for (const auto& c : cases) {
    TempDir dir;
    const std::string division = "ka-" + std::string(c.length - 3, 'a');
    dir.write("partword.txt", "kaa\t" + division + "\n");
    Partword p(dir);
    SyllableRecord* first = p.divide_fn("kaa");
    ASSERT_NE(first, nullptr) << c.length;
    EXPECT_EQ(bounded_text(first->text, sizeof first->text), division.substr(0, c.kept)) << c.length;
    EXPECT_EQ(first->text[c.kept], '\0') << c.length;
    EXPECT_EQ(first->count, 2) << c.length;
    p.release_fn(first);
  }
}

TEST(PartwordTest, FileDivisionsOverrideTheRules) {
  TempDir dir;
  std::string listed(200, 'a');
  dir.write("partword.txt",
            "# divisions\n"
            "trio\ttr-io|tri-o\n"
            "muuseum\tmuu-se-um\r\n"
            "vissi\t\n"           // listed without a division
            "isa\tis-a\textra\n"  // three fields: skipped
            "hilja hi-lja\n"      // no TAB: skipped
            "trio\tt-r-i-o\n"     // a second line of a word is not used
            "maja\tma-ja||m-aja\n"  // empty divisions are dropped
            "long\t" + listed + "\n");
  Partword p(dir);
  EXPECT_EQ(p.divide("trio"), (Divisions{{"tr-io", 2}, {"tri-o", 2}}));
  EXPECT_EQ(p.divide("tri-o"), (Divisions{{"tr-io", 2}, {"tri-o", 2}}));  // looked up without "-"
  EXPECT_EQ(p.divide("muuseum"), (Divisions{{"muu-se-um", 3}}));
  EXPECT_EQ(p.divide("maja"), (Divisions{{"ma-ja", 2}, {"m-aja", 2}}));
  EXPECT_TRUE(p.divide("vissi").empty());
  EXPECT_EQ(p.divide("isa"), (Divisions{{"i-sa", 2}}));     // by the rules
  EXPECT_EQ(p.divide("hilja"), (Divisions{{"hil-ja", 2}}));  // by the rules
  EXPECT_EQ(p.divide("Trio"), (Divisions{{"Tri-o", 2}}));    // exact look-up, then the rules
  EXPECT_EQ(p.divide("long"), (Divisions{{listed.substr(0, 127), 1}}));
}

}  // namespace
}  // namespace morph::test

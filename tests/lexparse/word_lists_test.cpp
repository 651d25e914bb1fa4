// The six word lists: their line rules, keys, duplicates, the expansion of
// the compound components and the count lines of the start-up log.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "lexparse/word_lists.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

using WordListsTest = UnitState;

const WordLists& lists() { return lexparse::state->word_lists; }

TEST_F(WordListsTest, MissingFilesStillGiveTheFourCountLines) {
  load_compound_lists();
  EXPECT_EQ(log(),
            "EI LEIA FAILI tervik.ls\r\n"
            "EI LEIA FAILI indekl.ls\r\n"
            "EI LEIA FAILI osad.ls\r\n"
            "...esikomponente tuli 0\r\n"
            "...tagakomponente tuli 0\r\n"
            "EI LEIA FAILI yh_verb.ls\r\n"
            "EI LEIA FAILI osised.ls\r\n"
            "...liits\xF5nade esiotsi tuli 0\r\n"
            "EI LEIA FAILI refdict2.ls\r\n"
            "...liits\xF5nade viimaseid otsi tuli 0\r\n");
}

TEST_F(WordListsTest, CountLinesOfFoundFiles) {
  dir.write("tervik.ls", "kala+maja 16_S\n");
  dir.write("osad.ls", "+tee 01_S a,b 1,2\nkala a,,b\nmaja\n");
  dir.write("yh_verb.ls", "ette_\n");
  dir.write("osised.ls", "kala\nKala\nkala \n#x\n\nmaja\n");
  dir.write("refdict2.ls", "maja\r\nisa");
  load_compound_lists();
  EXPECT_EQ(log(),
            "Avan jooksvast kataloogist: tervik.ls\r\n"
            "EI LEIA FAILI indekl.ls\r\n"
            "Avan jooksvast kataloogist: osad.ls\r\n"
            "...esikomponente tuli 4\r\n"
            "...tagakomponente tuli 4\r\n"
            "Avan jooksvast kataloogist: yh_verb.ls\r\n"
            "Avan jooksvast kataloogist: osised.ls\r\n"
            "...liits\xF5nade esiotsi tuli 5\r\n"
            "Avan jooksvast kataloogist: refdict2.ls\r\n"
            "...liits\xF5nade viimaseid otsi tuli 2\r\n");
}

TEST_F(WordListsTest, WholeCompounds) {
  dir.write("tervik.ls",
            "# comment\n"
            "; comment\n"
            "  ka'la+maja 16_S  x  \n"
            "Kala+maja 99_S\n"  // differs only in letter case: dropped
            "\n"
            "isamaja\n");       // no blank: the empty word
  load_compound_lists();
  ASSERT_EQ(lists().whole_compounds.size(), 2u);
  const Tyllesodi* entry = find_whole_compound("KALA+MAJA");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->puhastamata, "ka'la+maja");
  EXPECT_EQ(entry->tyypliik, "16_S  x");
  EXPECT_EQ(find_whole_compound("kalamaja"), nullptr);  // "+" stays in the key
  entry = find_whole_compound("");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->tyypliik, "isamaja");
}

TEST_F(WordListsTest, Indeclinables) {
  dir.write("indekl.ls",
            "v'\xE4ga 41_D\n"
            "k\xF5ige+pealt 41_D\n"
            "vissi 41_D x >\n"
            "hilja 41_D x\n"
            "ju 41_D>\n"
            "ka 41_D\n"
            "KA 41_J\n");
  load_compound_lists();
  const struct {
    const char* key;
    const char* puhastamata;
    const char* tyypliik;
    bool jxtka;
  } cases[] = {
      {"v\xE4ga", "v\xE4ga", "41_D", false},          // apostrophes go from the whole line
      {"k\xF5igepealt", "k\xF5ige+pealt", "41_D", false},  // the key without "+"
      {"vissi", "vissi", "41_D", true},               // " >": cut at the first blank
      {"hilja", "hilja", "41_D x", false},            // otherwise the whole text
      {"ju", "ju", "41_D>", false},                   // ">" without a blank before it
      {"Ka", "ka", "41_D", false},                    // the first line of a key wins
  };
  for (const auto& c : cases) {
    const Tyllesodi* entry = find_indeclinable(c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    EXPECT_EQ(entry->puhastamata, c.puhastamata) << c.key;
    EXPECT_EQ(entry->tyypliik, c.tyypliik) << c.key;
    EXPECT_EQ(entry->jxtka, c.jxtka) << c.key;
  }
  EXPECT_EQ(lists().indeclinables.size(), 6u);
}

TEST_F(WordListsTest, ComponentsAreExpandedIntoEveryPair) {
  dir.write("osad.ls",
            "+t'e/e 01_S a,b 1,2 ignored\n"
            "+maja 16_S\n"
            "+isa  17_S\n"   // two blanks: an empty type field
            "kala a,,b\n"
            "+ka+la 16_S c 3\n");
  load_compound_lists();
  std::multiset<std::tuple<std::string, std::string, std::string, std::string>> back;
  for (const auto& e : lists().back_components)
    back.emplace(e.text, e.object.tyypliik, e.object.sliik, e.object.vormikood);
  const std::multiset<std::tuple<std::string, std::string, std::string, std::string>> expected = {
      {"tee", "01_S", "a", "1"},  {"tee", "01_S", "a", "2"}, {"tee", "01_S", "b", "1"},
      {"tee", "01_S", "b", "2"},  {"maja", "16_S", "", ""},  {"isa", "", "17_S", ""},
      {"kala", "16_S", "c", "3"},
  };
  EXPECT_EQ(back, expected);
  EXPECT_TRUE(is_back_component("TEE"));
  EXPECT_TRUE(is_back_component("kala"));
  EXPECT_FALSE(is_back_component("t'e/e"));
  std::multiset<std::string> front;
  for (const auto& e : lists().front_components) front.insert(e.text + ":" + e.object.sliik);
  EXPECT_EQ(front, (std::multiset<std::string>{"kala:a", "kala:", "kala:b"}));
  EXPECT_NE(log().find("...esikomponente tuli 3\r\n...tagakomponente tuli 7\r\n"), std::string::npos);
}

TEST_F(WordListsTest, ParticleVerbs) {
  dir.write("yh_verb.ls", "  l\xE4" "bi_lugema \n# x_y\nette_\nETTE_\n");
  load_compound_lists();
  EXPECT_EQ(lists().particle_verbs.size(), 2u);
  EXPECT_TRUE(is_particle_verb("l\xE4" "bi+lugema"));
  EXPECT_TRUE(is_particle_verb("L\xC4" "BI+LUGEMA"));
  EXPECT_TRUE(is_particle_verb("ette+"));
  EXPECT_FALSE(is_particle_verb("l\xE4" "bi_lugema"));
  EXPECT_FALSE(is_particle_verb("x+y"));
}

TEST_F(WordListsTest, FrontAndEndPartsAreReadWhole) {
  dir.write("osised.ls", "kala\nKALA\nmaja \n#isa\n\n  tuba\rvesi\r\n");
  dir.write("refdict2.ls", "\xEF\xBB\xBFl\xC3\xA4" "bi\n");  // UTF-8 with its mark
  load_compound_lists();
  const struct {
    const char* key;
    bool listed;
  } front_cases[] = {
      {"kala", true}, {"Kala", true}, {"maja ", true}, {"maja", false}, {"#isa", true},
      {"", true},     {"  tuba", true}, {"tuba", false}, {"vesi", true},
  };
  for (const auto& c : front_cases) EXPECT_EQ(is_front_part(c.key), c.listed) << "[" << c.key << "]";
  EXPECT_EQ(lists().front_parts.size(), 6u);
  EXPECT_TRUE(is_end_part("l\xE4" "bi"));
  EXPECT_EQ(lists().end_parts.size(), 1u);
}

TEST_F(WordListsTest, ADirectoryIsNoListFile) {
  std::filesystem::create_directory(dir.path() + "/osised.ls");
  load_compound_lists();
  EXPECT_NE(log().find("EI LEIA FAILI osised.ls\r\n...liits\xF5nade esiotsi tuli 0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lexparse::test

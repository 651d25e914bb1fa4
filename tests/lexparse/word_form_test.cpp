// Word-form analysis through the boundary: indeclinable words, the compound
// pass with its cuts, front decomposition and filter, headword mode, and the
// time that long tokens take.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/lexparse/compound_fixture.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

std::string fallback(const std::string& token) { return "### " + token + "\r\n"; }

TEST(WordForm, FiveCharactersAreCutAtFrontLengthsThreeAndTwoFourAreNotCut) {
  CompoundData data;
  data.file("osised.ls", "kal\nka\n");
  data.noun("ei");
  data.noun("lei");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  // Both cuts are analysed, the longer front first, under one separator line.
  EXPECT_EQ(lp.analyse("kalei"), std::string(kSeparatorLine) +
                                     analysis_line("kalei", "ei", kNominative, "kal+ei", "16_S") +
                                     analysis_line("kalei", "lei", kNominative, "ka+lei", "16_S"));
  EXPECT_EQ(lp.analyse("kaei"), fallback("kaei"));
}

TEST(WordForm, CompoundLinesFollowTheSimpleAnalysis) {
  CompoundData data;
  data.file("osised.ls", "kala\n");
  data.noun("kalamaja");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.analyse("kalamaja"), analysis_line("kalamaja", "kalamaja", kNominative, "kalamaja", "16_S") +
                                        kSeparatorLine +
                                        analysis_line("kalamaja", "maja", kNominative, "kala+maja", "16_S"));
}

TEST(WordForm, AStrippedCliticStaysWithTheCompound) {
  CompoundData data;
  data.file("osised.ls", "kala\n");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  // The tail carries the clitic mark of the word.
  EXPECT_EQ(lp.analyse("kalamajagi"),
            std::string(kSeparatorLine) + "kalamajagi =maja  (SG-NOM--^  >kala+maja !16_S\r\n");
}

TEST(WordForm, EachRunOfThePassThatWritesLinesHasItsSeparator) {
  CompoundData data;
  data.file("osised.ls", "kala\n");
  data.noun("majagi");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  // The word as it is, then without its clitic: two runs of the pass.
  EXPECT_EQ(lp.analyse("kalamajagi"), std::string(kSeparatorLine) +
                                          analysis_line("kalamajagi", "majagi", kNominative, "kala+majagi", "16_S") +
                                          kSeparatorLine + "kalamajagi =maja  (SG-NOM--^  >kala+maja !16_S\r\n");
}

TEST(WordForm, SwitchesThatStartTheCompoundPass) {
  CompoundData data;
  data.file("osised.ls", "kala\n");
  data.file("refdict2.ls", "maja\n");
  data.file("fcodes.ini", "@noomen\nSgN,ains.nim,SG-NOM--,sg n\n");
  const struct {
    bool compounds;
    bool headword;
    uint16_t format_value;  // 0 to 3 for formats 1 to 4
    bool compound_lines;
    bool separator;
  } cases[] = {
      {true, false, 0, true, true},    {false, false, 0, false, false}, {false, true, 0, true, true},
      {false, false, 3, true, false},  {true, false, 3, true, false},   {false, false, 1, false, false},
  };
  for (const auto& c : cases) {
    Lexparse lp = data.load();
    ASSERT_TRUE(lp.lib.loaded());
    lp.sea_liitsqna(c.compounds);
    lp.sea_marksqna(c.headword);
    lp.sea_vxljundvorm(c.format_value);
    const std::string result = lp.analyse("kalamaja");
    SCOPED_TRACE(testing::Message() << "compounds " << c.compounds << " headword " << c.headword << " format "
                                    << c.format_value + 1 << ": " << result);
    const bool has_compound = result.find(c.format_value == 3 ? "kala_maja+0 //_S_" : ">kala+maja !") !=
                              std::string::npos;
    EXPECT_EQ(has_compound, c.compound_lines);
    EXPECT_EQ(result.find("# ----------") != std::string::npos, c.separator);
    if (!c.compound_lines && c.format_value != 3) {
      EXPECT_EQ(result, fallback("kalamaja"));
    }
  }
}

TEST(WordForm, WholeCompoundsBackComponentsAndHeadwordMode) {
  const struct {
    const char* tervik;
    const char* osad;
    bool headword;
    const char* type;  // the type the compound line shows, or null when rejected
  } cases[] = {
      {"", "", false, "16_S"},
      {"ka'la+maja 16_A\n", "", false, "16_A"},   // found without its apostrophe
      {"KALA+MAJA 16_A\n", "", false, "16_A"},    // letter case ignored
      {"", "+maja 16_S 0 SG-NOM--\n", false, nullptr},
      {"kala+maja 16_A\n", "+maja 16_S 0 SG-NOM--\n", false, "16_A"},
      {"", "+maja 16_S 0 SG-NOM--\n", true, "16_S"},
      {"kala+maja 16_A\n", "", true, "16_A"},
      {"kala+maja 16_A\n", "+maja 16_S 0 SG-NOM--\n", true, "16_A"},
  };
  for (const auto& c : cases) {
    CompoundData data;
    data.file("osised.ls", "kala\n");
    data.file("refdict2.ls", "maja\n");
    data.file("tervik.ls", c.tervik);
    data.file("osad.ls", c.osad);
    Lexparse lp = data.load();
    ASSERT_TRUE(lp.lib.loaded());
    lp.sea_marksqna(c.headword);
    SCOPED_TRACE(testing::Message() << "tervik " << c.tervik << " osad " << c.osad << " headword " << c.headword);
    if (c.type == nullptr)
      EXPECT_EQ(lp.analyse("kalamaja"), fallback("kalamaja"));
    else
      EXPECT_EQ(lp.analyse("kalamaja"),
                kSeparatorLine + analysis_line("kalamaja", "maja", kNominative, "kala+maja", c.type));
  }
}

TEST(WordForm, HeadwordModeSplitsOnlyAtEndParts) {
  CompoundData data;
  data.file("osised.ls", "kala\n");
  data.file("refdict2.ls", "maja\n");
  data.noun("isa");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_NE(lp.analyse("kalaisa"), fallback("kalaisa"));
  lp.sea_marksqna(1);
  EXPECT_EQ(lp.analyse("kalaisa"), fallback("kalaisa"));
  EXPECT_EQ(lp.analyse("kalamaja"),
            kSeparatorLine + analysis_line("kalamaja", "maja", kNominative, "kala+maja", "16_S"));
}

TEST(WordForm, HeadwordModeTakesTheLongestEndPartWhoseFrontDecomposes) {
  const struct {
    const char* front_parts;
    const char* end_part;  // null: no compound line
    const char* lemma;
  } cases[] = {
      {"kala\nkalam\n", "maja", "kala+maja"},
      {"kalam\n", "aja", "kalam+aja"},  // the front of the longer end part does not decompose
      {"kal\n", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    CompoundData data;
    data.file("osised.ls", c.front_parts);
    data.file("refdict2.ls", "aja\nmaja\n");
    data.noun("aja");
    Lexparse lp = data.load();
    ASSERT_TRUE(lp.lib.loaded());
    lp.sea_marksqna(1);
    if (c.end_part == nullptr)
      EXPECT_EQ(lp.analyse("kalamaja"), fallback("kalamaja")) << c.front_parts;
    else
      EXPECT_EQ(lp.analyse("kalamaja"),
                kSeparatorLine + analysis_line("kalamaja", c.end_part, kNominative, c.lemma, "16_S"))
          << c.front_parts;
  }
}

TEST(WordForm, TailsAreAcceptedByTheirPartOfSpeech) {
  const struct {
    const char* tail;
    const char* types;
    bool accepted;
  } cases[] = {
      {"maja", "16_S", true},   {"tuba", "16_A", true},   {"vesi", "16_J", false},
      {"tuli", "16_K", false},  {"kass", "16_N", false},  {"isa", "16_P", false},
      {"vissi", "16_D", false}, {"hilja", "41_A", false}, {"ilus", "41_S", false},
  };
  CompoundData data;
  data.file("osised.ls", "kala\n");
  for (const auto& c : cases) {
    if (c.types[0] == '4')
      data.types_of(c.tail, c.types);  // type 41: the stem is its own lemma
    else
      data.noun(c.tail, c.types);
  }
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  for (const auto& c : cases) {
    const std::string word = std::string("kala") + c.tail;
    if (c.accepted)
      EXPECT_EQ(lp.analyse(word), kSeparatorLine + analysis_line(word, c.tail, kNominative,
                                                                 "kala+" + std::string(c.tail), c.types));
    else
      EXPECT_EQ(lp.analyse(word), fallback(word)) << c.types;
  }
}

TEST(WordForm, ParticleVerbsNeedTheirListAndFormCode) {
  CompoundData data;
  data.file("osised.ls", "ette\nl\xE4" "bi\n\xFC" "les\n");
  data.file("yh_verb.ls", "ette_laulma\nl\xE4" "bi_\n");
  data.verb("laulma");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  const struct {
    const char* word;
    const char* code;  // null when the line is rejected
    const char* prefix;
  } cases[] = {
      {"ettelaulma", "30-----A", "ette+"},        // listed with its verb
      {"ettelaulda", "40------", "ette+"},        // a form code beginning "4"
      {"ettelauls", nullptr, "ette+"},           // any other form code
      {"l\xE4" "bilaulma", "30-----A", "l\xE4" "bi+"},  // the particle alone admits every verb
      {"\xFC" "leslaulma", nullptr, "\xFC" "les+"},    // a front part that is no particle
  };
  for (const auto& c : cases) {
    const std::string word = c.word;
    if (c.code == nullptr)
      EXPECT_EQ(lp.analyse(word), fallback(word));
    else
      EXPECT_EQ(lp.analyse(word), kSeparatorLine + analysis_line(word, "laul", c.code,
                                                                 std::string(c.prefix) + "_laulma", "27_V"));
  }
}

TEST(WordForm, IndeclinableWords) {
  CompoundData data;
  data.file("indekl.ls", "v'\xE4ga 41_D\nvissi 41_D >\nja 41_J\nk\xF5ige+pealt 41_D\nmaja 41_J\n");
  // Their analyses through the ending table, when it runs.
  data.types_of("v\xE4ga", "41_D");
  data.types_of("vissi", "41_D");
  data.types_of("ja", "41_J");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  const std::string vaga = "v\xE4ga";
  const struct {
    std::string token;
    std::string result;
  } cases[] = {
      // The entry ends the analysis.
      {vaga, analysis_line(vaga, vaga, "--------", vaga, "41_D")},
      // " >": the normal analysis follows.
      {"vissi", analysis_line("vissi", "vissi", "--------", "vissi", "41_D") +
                    analysis_line("vissi", "vissi", kNominative, "vissi", "41_D")},
      // Found without its "+", shown with it.
      {"k\xF5igepealt", analysis_line("k\xF5igepealt", "k\xF5igepealt", "--------", "k\xF5ige+pealt", "41_D")},
      // After a clitic the entry still stands, marked, unless its type holds I or J.
      {vaga + "gi", vaga + "gi =" + vaga + "  (--------^  >" + vaga + " !41_D\r\n"},
      {"ja", analysis_line("ja", "ja", "--------", "ja", "41_J")},
      {"jagi", fallback("jagi")},
      // An entry skipped after a clitic does not end the analysis.
      {"maja", analysis_line("maja", "maja", "--------", "maja", "41_J")},
      {"majagi", "majagi =maja  (SG-NOM--^  >maja !16_S\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(lp.analyse(c.token), c.result) << c.token;
}

// A clitic comes off words of four characters or more: "ogi" keeps its "gi"
// although "o" alone is an indeclinable word, while "oogi" is analysed as
// "oo" with the clitic mark.
TEST(WordForm, ACliticComesOffWordsOfFourCharactersOrMore) {
  CompoundData data;
  data.file("indekl.ls", "o 41_D\noo 41_D\n");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.analyse("ogi"), fallback("ogi"));
  EXPECT_EQ(lp.analyse("oogi"), "oogi =oo  (--------^  >oo !41_D\r\n");
}

TEST(WordForm, ATailIsNotLookedUpAmongTheIndeclinables) {
  CompoundData data;
  data.file("osised.ls", "kala\n");
  data.file("indekl.ls", "maja 16_S\n");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.analyse("maja"), analysis_line("maja", "maja", "--------", "maja", "16_S"));
  EXPECT_EQ(lp.analyse("kalamaja"),
            kSeparatorLine + analysis_line("kalamaja", "maja", kNominative, "kala+maja", "16_S"));
}

TEST(WordForm, FrontsDecomposeIntoFrontParts) {
  const struct {
    const char* front_parts;
    const char* word;
    const char* lemma;  // null: no compound line
  } cases[] = {
      // The longest listed tail of the front is tried first.
      {"kala\nmaja\nkalam\naja\n", "kalamajaisa", "kala+maja+isa"},
      // A piece longer than four characters may be split.
      {"ka\nla\nlama\n", "kalamaisa", "ka+lama+isa"},
      {"ka\nlam\n", "kalamisa", "ka+lam+isa"},
      // One of four characters or fewer must be listed whole.
      {"ka\nla\n", "kalaisa", nullptr},
      // Listed parts are found whatever their letter case.
      {"KALA\n", "kalaisa", "kala+isa"},
  };
  for (const auto& c : cases) {
    CompoundData data;
    data.file("osised.ls", c.front_parts);
    data.noun("isa");
    data.noun("maisa");
    Lexparse lp = data.load();
    ASSERT_TRUE(lp.lib.loaded());
    const std::string word = c.word;
    if (c.lemma == nullptr)
      EXPECT_EQ(lp.analyse(word), fallback(word));
    else
      EXPECT_EQ(lp.analyse(word), kSeparatorLine + analysis_line(word, "isa", kNominative, c.lemma, "16_S"));
  }
}

TEST(WordForm, ThePartBeforeAHyphenIsSplitIntoFrontParts) {
  CompoundData data;
  data.file("osised.ls", "kala\nmaja\n");
  data.noun("isa");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.analyse("kalamaja-isa"),
            analysis_line("kalamaja-isa", "isa", kNominative, "kala+maja-isa", "16_S"));
  lp.sea_liitsqna(0);
  EXPECT_EQ(lp.analyse("kalamaja-isa"),
            analysis_line("kalamaja-isa", "isa", kNominative, "kalamaja-isa", "16_S"));
}

TEST(WordForm, BoundaryRulesAndTailShapeDecideTheCut) {
  const struct {
    const char* reeglid;
    const char* kompo;
    const char* word;
    bool compound;
  } cases[] = {
      {"", "", "kalamaja", true},
      {"a_m\n", "", "kalamaja", false},
      {"a_m\n", "la=ma\n", "kalamaja", true},   // an allowing rule wins, from either file
      {"*****\na_m\n", "", "kalamaja", true},   // nothing after the end line is read
      {"*****\n", "a_m\n", "kalamaja", false},  // the next file is read all the same
      {"", "", "kalaab", false},                // two characters, not an accepted tail
      {"", "", "kalaei", true},                 // an accepted tail
  };
  for (const auto& c : cases) {
    CompoundData data;
    data.file("osised.ls", "kala\n");
    data.file("reeglid.ls", c.reeglid);
    data.file("kompo.ls", c.kompo);
    data.noun("ab");
    data.noun("ei");
    Lexparse lp = data.load();
    ASSERT_TRUE(lp.lib.loaded());
    const std::string result = lp.analyse(c.word);
    EXPECT_EQ(result != fallback(c.word), c.compound) << c.reeglid << "|" << c.kompo << "|" << result;
  }
}

TEST(WordForm, CompoundsOfTheSampleVocabulary) {
  morph::test::TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  const struct {
    const char* token;
    const char* shows;  // null: no analysis at all
  } cases[] = {
      {"kalamaja", "  >kala+maja !16_S\r\n"},
      {"lauluraamatut", "  >laulu+raamat !02_S\r\n"},
      {"majaisa", "  >maja+isa !17_S\r\n"},            // a whole compound ...
      {"kalaisa", nullptr},                              // ... of a back component
      {"l\xE4\x62iloetav", "  >l\xE4\x62i+_lugema !27_V\r\n"},  // a particle verb
      {"k\xF5igepealt", "  >k\xF5ige+pealt !41_D\r\n"},      // an indeclinable word
  };
  for (const auto& c : cases) {
    const std::string result = lp.analyse(c.token);
    if (c.shows == nullptr)
      EXPECT_EQ(result, fallback(c.token));
    else
      EXPECT_NE(result.find(c.shows), std::string::npos) << c.token << ": " << result;
  }
}

// Format 4 shows at most 100 characters of the word after the form stem as
// the ending: here the tail "maja" of a long compound, whose form stem is
// also the word's beginning.
TEST(WordForm, FormatFourShowsAtMostAHundredCharactersOfTheEnding) {
  CompoundData data;
  data.file("osised.ls", "maja\n");
  data.file("fcodes.ini", "@noomen\r\nSgN,ains.nimet,SG-NOM--,sg n\r\n");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  lp.sea_vxljundvorm(3);
  std::string word;
  for (int i = 0; i < 30; ++i) word += "maja";
  std::string head = "    maja";
  for (int i = 1; i < 30; ++i) head += "_maja";
  std::string prefix;
  for (int i = 1; i < 30; ++i) prefix += "maja+";
  // No lemma dictionary confirms the tail: the guess pass writes it.
  EXPECT_EQ(lp.analyse(word), head + "+" + word.substr(4, 100) + " //_S_ sg n, // \xA4 ?" +
                                  analysis_line(word, "maja", kNominative, prefix + "maja", "16_S"));
}

TEST(WordForm, LongTokensFinishQuickly) {
  // Each takes well under a tenth of a second in a release build; the bound
  // leaves room for the sanitizers in a debug build, while a front split that
  // tried its failed heads again would take far longer.
  constexpr double kGenerousSeconds = 5.0;
  CompoundData data;
  // Fronts of repeated short parts have very many decompositions, and one
  // that begins with a letter no part begins with has none at all.
  data.file("osised.ls", "aa\naaa\naaaa\nkala\n");
  Lexparse lp = data.load();
  ASSERT_TRUE(lp.lib.loaded());
  std::string repeated;
  while (repeated.size() < 10000) repeated += "kala";
  const std::string tokens[] = {
      "b" + std::string(254, 'a'), "b" + std::string(9999, 'a'), repeated.substr(0, 255), repeated,
      std::string(10000, 'k'),
  };
  for (const std::string& token : tokens) {
    const auto start = std::chrono::steady_clock::now();
    const std::string result = lp.analyse(token);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, kGenerousSeconds) << token.size() << " characters from " << token.substr(0, 8);
    EXPECT_FALSE(result.empty());
  }
}

}  // namespace
}  // namespace lexparse_test

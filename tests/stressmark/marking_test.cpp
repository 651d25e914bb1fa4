// Marking one word per reading: the reading walk, the marking exceptions,
// the rules, verbs and syllable counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stressmark/marker_fixture.h"

namespace stressmark_test {
namespace {

// stress_with_rule output split into the result entries, the form line and
// the trace lines.
struct Marking {
  std::string entries;
  std::string form_line;
  std::vector<std::string> trace;
};

Marking mark(Marker& marker, const std::string& input) {
  std::vector<std::string> lines = crlf_lines(marker.stress_with_rule(input));
  Marking m;
  if (lines.size() < 2) {
    ADD_FAILURE() << "no form line for " << input;
    return m;
  }
  m.entries = lines[0];
  m.form_line = lines[1];
  m.trace.assign(lines.begin() + 2, lines.end());
  return m;
}

using Lines = std::vector<std::string>;

TEST(StressmarkMarking, ReadingsMarkedByRules) {
  Marker marker({
      {"declclass.txt", "trio\t26_S|16_S\n"},
      {"partword.txt", "trio\ttri-o\n"},
      {"quantmark.rul", "26\t.\t2\t2\n16\t.\t2+\t0\n"},
  });
  Marking m = mark(marker, "trio");
  EXPECT_EQ(m.entries, "tr'io 26_S|trio 16_S");
  EXPECT_EQ(m.form_line, "tr'io|trio 26_S|16_S");
  EXPECT_EQ(m.trace, (Lines{"R: tr'io 26 tr'i-o (26\t.\t2\t2)", "R: trio 16 tri-o (16\t.\t2+\t0)"}));
}

TEST(StressmarkMarking, MarkingExceptionsDecideEveryReading) {
  Marker marker({
      {"declclass.txt", "vissi\t16_S|41_D|41_I\n"},
      {"partword.txt", "vissi\tvis-si\n"},
      {"quantmark.rul", "41\t.\t2\t2\n16\t.\t2\t1\n"},
      {"quantmark.era", "vissi 16_S\nv'issi 41_D\nvissi 41_I\n"},
  });
  const Lines entries = {"E: 16_S vissi", "E: 41_D v'issi", "E: 41_I vissi"};
  const std::string rule41 = "R: v'issi 41 v'is-si (41\t.\t2\t2)";

  // A reading without letters takes the entries whose type key it is.
  Marking m = mark(marker, "vissi 41");
  EXPECT_EQ(m.entries, "v'issi 41_D|vissi 41_I");
  EXPECT_EQ(m.form_line, "v'issi|vissi 41");
  EXPECT_EQ(m.trace, (Lines{entries[0], entries[1], entries[2], rule41}));

  m = mark(marker, "vissi 41_D");
  EXPECT_EQ(m.entries, "v'issi 41_D");
  EXPECT_EQ(m.form_line, "v'issi 41_D");

  // Every reading: duplicates are removed from the form line only.
  m = mark(marker, "vissi");
  EXPECT_EQ(m.entries, "vissi 16_S|v'issi 41_D|vissi 41_I");
  EXPECT_EQ(m.form_line, "vissi|v'issi 16_S|41_D|41_I");
  EXPECT_EQ(m.trace.size(), 3u * 4u);  // per reading three "E: " lines and one "R: " line
}

TEST(StressmarkMarking, EntryOfAReadingWithLettersIsNotTakenForItsKey) {
  Marker marker(Files{{"quantmark.era", "v'issi 41\n"}});
  EXPECT_EQ(mark(marker, "vissi 41_D").form_line, "# 41_D");
  EXPECT_EQ(mark(marker, "vissi 41").form_line, "v'issi 41");
}

TEST(StressmarkMarking, WordWithExceptionsOnlyUnderOtherTypesGetsNoRuleForm) {
  Marker marker({
      {"partword.txt", "hilja\thil-ja\n"},
      {"quantmark.rul", "16\t.\t2\t2\n"},
      {"quantmark.era", "h'ilja 41_D\n"},
  });
  Marking m = mark(marker, "hilja 16_S");
  EXPECT_EQ(m.entries, "");
  EXPECT_EQ(m.form_line, "# 16_S");
  EXPECT_EQ(m.trace, (Lines{"E: 41_D h'ilja", "R: h'ilja 16 h'il-ja (16\t.\t2\t2)"}));
}

TEST(StressmarkMarking, ReadingWalk) {
  Marker marker({
      {"declclass.txt", "hilja\t41_D|41_D\nvissi\t16_S\n"},
      {"partword.txt", "hilja\thil-ja\nmuuseum\tmuu-se-um\nvissi\tvis-si\ntrio\ttri-o\n"},
      {"quantmark.rul", "41\t.\t2\t0/2\n19~02\t.\t3\t3\n02\t.\t3\t2\n16\t.\t2\t0\n26\t.\t2\t2\n"},
  });
  struct Case {
    std::string input;
    std::string entries;
    std::string form_line;
    size_t trace_lines;
  } cases[] = {
      // A repeated reading is marked once.
      {"hilja", "hilja 41_D|h'ilja 41_D", "hilja|h'ilja 41_D|41_D", 2},
      // A reading that ends an earlier one is skipped.
      {"muuseum 19_S~02_S|02_S", "m'uuseum 19_S~02_S", "m'uuseum 19_S~02_S|02_S", 1},
      {"muuseum 02_S|19_S~02_S", "muus'eum 02_S|m'uuseum 19_S~02_S", "muus'eum|m'uuseum 02_S|19_S~02_S", 2},
      // A blank and nothing after it: the empty list, declclass not asked.
      {"vissi ", "", "# ", 0},
      // Empty readings are skipped; further blanks belong to the list.
      {"trio |26_S||", "tr'io 26_S", "tr'io |26_S||", 1},
      {"trio 16_S|26_S|16_S", "trio 16_S|tr'io 26_S", "trio|tr'io 16_S|26_S|16_S", 2},
      {"trio 26_S 16_S", "", "# 26_S 16_S", 0},
      // The marks are removed from the whole input.
      {"t'r`io 2'6_S", "tr'io 26_S", "tr'io 26_S", 1},
      // No types.
      {"XXX", "", "# ", 0},
  };
  for (const Case& c : cases) {
    Marking m = mark(marker, c.input);
    EXPECT_EQ(m.entries, c.entries) << c.input;
    EXPECT_EQ(m.form_line, c.form_line) << c.input;
    EXPECT_EQ(m.trace.size(), c.trace_lines) << c.input;
  }
}

TEST(StressmarkMarking, FirstFittingRuleWithATemplate) {
  Marker marker({
      {"partword.txt", "kala\tka-la\nkalad\tka-lad\n"},
      // Skipped: wrong key, pattern, count, an empty template; then the
      // first fitting rule, and one after it that would fit as well.
      {"quantmark.rul", "17\t.\t2\t1\n16\tx\t2\t1\n16\t.\t3\t1\n16\t.\t1\t1\n16\t.\t2\t\tno marks\n"
                        "16\td\t1+\t1\n16\t.\t1+\t2\n16\t.\t2\t1\n"},
  });
  EXPECT_EQ(mark(marker, "kala 16_S").trace, (Lines{"R: k'ala 16 k'a-la (16\t.\t1+\t2)"}));
  EXPECT_EQ(mark(marker, "kalad 16_S").trace, (Lines{"R: kal'ad 16 ka-l'ad (16\td\t1+\t1)"}));
}

TEST(StressmarkMarking, SamePlainFormTwice) {
  Marker marker({{"partword.txt", "trio\ttri-o\n"}, {"quantmark.rul", "16\t.\t2\t0/0\n"}});
  Marking m = mark(marker, "trio 16_S");
  EXPECT_EQ(m.entries, "trio 16_S|trio 16_S");
  EXPECT_EQ(m.form_line, "trio 16_S");
  EXPECT_EQ(m.trace.size(), 2u);
}

TEST(StressmarkMarking, VerbTypesLoseAndRegainTheirMa) {
  Marker marker({
      {"partword.txt", "laulma\tlaul-ma\nlaul\tlaul\n"},
      {"quantmark.rul", "27\t.\t1\t1\n40\t.\t2\t1\n"},
  });
  // 27 is a verb type: "ma" off the word and its division, one syllable
  // less, "-ma" back on every form.
  Marking m = mark(marker, "laulma 27_V");
  EXPECT_EQ(m.entries, "l'aulma 27_V");
  EXPECT_EQ(m.trace, (Lines{"R: l'aulma 27 l'aul-ma (27\t.\t1\t1)"}));
  // 40 is none here.
  m = mark(marker, "laulma 40_V");
  EXPECT_EQ(m.entries, "laulm'a 40_V");
  EXPECT_EQ(m.trace, (Lines{"R: laulm'a 40 laul-m'a (40\t.\t2\t1)"}));
}

TEST(StressmarkMarking, WhichTypeKeysAreVerbs) {
  // Template 99 gives no form: a verb type still gets its "ma".
  std::string rules;
  const char* keys[] = {"26", "27", "33", "39", "40", "41", "3", "2", "2x", "27~02", "04"};
  for (const char* key : keys) rules += std::string(key) + "\t.\t0+\t99\n";
  Marker marker({{"partword.txt", "kala\tka-la\n"}, {"quantmark.rul", rules}});
  struct Case {
    const char* reading;
    const char* entries;
  } cases[] = {
      {"26_S", " 26_S"}, {"27_V", "ma 27_V"}, {"33_V", "ma 33_V"}, {"39_V", "ma 39_V"},
      {"40_V", " 40_V"}, {"41_D", " 41_D"},   {"3_V", " 3_V"},     {"2_V", " 2_V"},
      {"2x", " 2x"},     {"27_V~02_S", "ma 27_V~02_S"},           {"04_A", " 04_A"},
  };
  for (const Case& c : cases) EXPECT_EQ(mark(marker, std::string("kala ") + c.reading).entries, c.entries) << c.reading;
}

TEST(StressmarkMarking, VerbWithoutMa) {
  Marker marker({{"partword.txt", "laul\tlaul\n"}, {"quantmark.rul", "27\t.\t0\t1\n"}});
  // The count is lowered all the same: the rule for 0 syllables fits.
  Marking m = mark(marker, "laul 27_V");
  EXPECT_EQ(m.entries, "l'aulma 27_V");
  EXPECT_EQ(m.trace, (Lines{"R: l'aulma 27 l'aul-ma (27\t.\t0\t1)"}));
}

TEST(StressmarkMarking, OnlyEntriesWhoseKeyIsExactlyTheWordCount) {
  Marker marker({
      {"partword.txt", "Vissi\tVis-si\nvissi\tvis-si\n"},
      {"quantmark.rul", "41\t.\t2\t2\n16\t.\t2\t0\n"},
      {"quantmark.era", "Vissi 16_S\nv'issi 41_D\nVISSI 41_I\nvissi 41_I\n"},
  });
  Marking m = mark(marker, "Vissi 41_D");
  EXPECT_EQ(m.form_line, "# 41_D");
  EXPECT_EQ(m.trace, (Lines{"E: 16_S Vissi", "R: V'issi 41 V'is-si (41\t.\t2\t2)"}));
  // All entries of exactly the word count, wherever keys of other case
  // stand between them.
  m = mark(marker, "vissi 41");
  EXPECT_EQ(m.form_line, "v'issi|vissi 41");
  EXPECT_EQ(m.trace, (Lines{"E: 41_D v'issi", "E: 41_I vissi", "R: v'issi 41 v'is-si (41\t.\t2\t2)"}));
}

TEST(StressmarkMarking, WordThatEqualsKeysOnlyIgnoringCaseIsMarkedByTheRules) {
  Marker marker({
      {"partword.txt", "Vissi\tVis-si\n"},
      {"quantmark.rul", "41\t.\t2\t2\n"},
      {"quantmark.era", "v'issi 41_D\n"},
  });
  Marking m = mark(marker, "Vissi 41_D");
  EXPECT_EQ(m.entries, "V'issi 41_D");
  EXPECT_EQ(m.trace, (Lines{"R: V'issi 41 V'is-si (41\t.\t2\t2)"}));
}

TEST(StressmarkMarking, SyllableCountTakesTheFirstOfTheGreatestCount) {
  Marker marker({
      // Two divisions of two syllables: the first is the word's division;
      // it is divided afresh for marking.
      {"partword.txt", "trio\ttr-io|tri-o\ntr-io\ttr-io\nkala\tka-la|k-a-l-a|ka-l-a|kal-a\nk-a-l-a\tk-a-l-a\n"},
      {"quantmark.rul", "26\t.\t2\t2\n16\t.\t4\t3\n"},
  });
  EXPECT_EQ(mark(marker, "trio 26_S").trace, (Lines{"R: tr'io 26 tr-'io (26\t.\t2\t2)"}));
  EXPECT_EQ(mark(marker, "kala 16_S").trace, (Lines{"R: k'ala 16 k-'a-l-a (16\t.\t4\t3)"}));
}

TEST(StressmarkMarking, PartwordGetsTheFirst255BytesOfTheWord) {
  // Only the division listed for the first 255 bytes gives "ka-la"; words
  // of 255 bytes and more are cut to them, a shorter word is divided by the
  // stand-in's rules.
  Marker marker({
      {"partword.txt", std::string(255, 'a') + "\tka-la\nkala\tka-la\n"},
      {"quantmark.rul", "16\t.\t2\t1\n"},
  });
  struct Case {
    size_t length;
    bool cut_division;
  } cases[] = {{254, false}, {255, true}, {256, true}, {300, true}};
  for (const Case& c : cases) {
    std::string entries = marker.stress(std::string(c.length, 'a') + " 16_S");
    EXPECT_EQ(entries == "kal'a 16_S", c.cut_division) << c.length << ": " << entries;
  }
}

TEST(StressmarkMarking, TypeListFromDeclclassIsCutTo254Bytes) {
  // declclass gets room for 255 bytes, its NUL included.
  const std::string list = "16_S|" + std::string(300, 'x');
  Marker marker({{"declclass.txt", "kala\t" + list + "\n"}});
  EXPECT_EQ(mark(marker, "kala").form_line, "# " + list.substr(0, 254));
}

TEST(StressmarkMarking, MarkingUsesTheLastDivisionOfTheHyphenatedForm) {
  Marker marker({
      {"partword.txt", "trio\ttri-o\ntri-o\ttr-io|t-rio\n"},
      {"quantmark.rul", "26\t.\t2\t1\n"},
  });
  EXPECT_EQ(mark(marker, "trio 26_S").trace, (Lines{"R: tr'io 26 t-r'io (26\t.\t2\t1)"}));
}

TEST(StressmarkMarking, WordWithoutDivision) {
  Marker marker({
      {"partword.txt", "trio\t\n"},
      {"quantmark.rul", "26\t.\t1+\t1\n26\t.\t0\t1\n"},
  });
  // Count 0 and the empty division: the rule for 0 syllables gives the
  // empty form, which still makes an entry.
  Marking m = mark(marker, "trio 26_S");
  EXPECT_EQ(m.entries, " 26_S");
  EXPECT_EQ(m.form_line, "# 26_S");
  EXPECT_EQ(m.trace, (Lines{"R:  26  (26\t.\t0\t1)"}));
}

}  // namespace
}  // namespace stressmark_test

// Oversized and malformed input and data: no crash, nothing written outside
// the buffers (the fixture checks the bytes after each buffer).
#include <gtest/gtest.h>

#include <string>

#include "tests/stressmark/marker_fixture.h"

namespace stressmark_test {
namespace {

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(StressmarkBadInput, HugeWordsAndTypeLists) {
  Marker marker({
      {"partword.txt", "kala\tka-la\n"},
      {"quantmark.rul", "16\t.\t0+\t1\n41\t.\t0+\t0\n"},
      {"quantmark.era", "kala 41_D\n"},
  });
  const std::string word(100000, 'a');
  EXPECT_EQ(marker.stress(word), "");
  EXPECT_EQ(marker.stress_with_rule(word), "\r\n# ");
  EXPECT_EQ(marker.stress(word + "'`" + word), "");
  EXPECT_EQ(marker.stress("kala " + word), "");
  EXPECT_EQ(marker.stress_with_rule("kala " + word), ("\r\n# " + word).substr(0, 511));

  // Only the first 255 bytes go to partword, and the marked form is made
  // from the division it gives.
  std::string entries = marker.stress(word + " 16_S");
  EXPECT_TRUE(ends_with(entries, "a 16_S")) << entries;
  EXPECT_LE(marker.stress_with_rule(word + " 16_S").size(), 511u);
  EXPECT_EQ(marker.stress_with_spec(word.c_str(), "16_S", 100000), entries);

  std::string list;
  for (int i = 0; i < 5000; ++i) list += "41_" + std::to_string(i) + "|";
  EXPECT_EQ(marker.stress_with_spec("kala", list.c_str(), 64), "");
  EXPECT_EQ(marker.stress_with_spec("kala", (list + "41_D").c_str(), 64), "kala 41_D");
}

TEST(StressmarkBadInput, OversizedAndMalformedDataFiles) {
  Marker marker({
      // A division far longer than the word: partword cuts it to its record.
      {"partword.txt", "kala\tka-la-" + std::string(300, 'x') + "\n"},
      {"quantmark.rul", "16\t" + std::string(10000, '.') + "\t1+\t1\n" +        // longer than any word
                            "16\t.\t1+\t" + std::string(10000, '1') + "\n" +    // a step beyond every integer
                            "18\t.\t1+\t" + std::string(10000, '&') + "1\n" +   // 10,000 empty steps
                            "17\t.\t1+\t2\t" + std::string(10000, '\t') + "x\n"},
      // A UTF-16 mark on an odd number of bytes.
      {"quantmark.era", std::string("\xFF\xFE" "v\0i\0s\0s\0i\0 \0" "4\0" "1\0x", 19)},
      {"chars.ini", std::string(10000, 'K') + "\n\xDF" + std::string(10000, '\xFF') + "\n"},
  });
  ASSERT_TRUE(marker.loaded());
  EXPECT_EQ(marker.stress("kala 16_S"), " 16_S");
  EXPECT_EQ(marker.stress("kala 18_S"), " 18_S");
  std::string marked = marker.stress("kala 17_S");
  EXPECT_EQ(marked.substr(0, 3), "kal") << marked;
  EXPECT_TRUE(ends_with(marked, "x 17_S")) << marked;
  EXPECT_EQ(marker.stress("vissi 41"), "vissi 41");
}

}  // namespace
}  // namespace stressmark_test

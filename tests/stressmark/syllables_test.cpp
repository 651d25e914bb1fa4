// The syllable operations linked directly against the partword that records
// its calls: partword gets at most 255 bytes of the text it divides, and
// each list goes back to deleteResults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "stressmark/char_classes.h"
#include "stressmark/syllables.h"
#include "tests/stressmark/counting_partword.h"

// The linked partword and the test share this one global record: each pass clears it, runs one
// syllable operation on a text of a given length, then reads back what was logged.
extern "C" stressmark_test::PartwordCalls test_partword_calls;

namespace stressmark_test {
namespace {

TEST(StressmarkSyllables, PartwordGetsAtMost255BytesOfTheText) {
  stressmark::ClassSets classes;
  stressmark::set_builtin_classes(classes);
  // The hyphen puts a non-letter into the text; as 255 is 85 times 3, a cut after 255 bytes ends
  // on one.
  const std::string letters = "ab-";
  struct Operation {
    const char* name;
    std::function<void(const std::string&)> run;
  } operations[] = {
      {"count_syllables", [](const std::string& text) { stressmark::count_syllables(text); }},
      {"mark_alternatives", [&](const std::string& text) { stressmark::mark_alternatives(classes, text, "1"); }},
  };
  for (const Operation& op : operations) {
    for (size_t length : {1, 254, 255, 256, 300, 5000}) {
      std::string text;
      while (text.size() < length) text += letters[text.size() % letters.size()];
      // The counts would otherwise add up over the passes, and the second would already fail the
      // check for exactly one call.
      std::memset(static_cast<void*>(&test_partword_calls), 0, sizeof test_partword_calls);
      op.run(text);
      const PartwordCalls& calls = test_partword_calls;
      const size_t expected = std::min<size_t>(length, 255);
      SCOPED_TRACE(std::string(op.name) + " of " + std::to_string(length) + " bytes");
      // Fatal, since log[0] describes this run only if a call was logged; a failure ends the whole
      // test, remaining lengths included.
      ASSERT_EQ(calls.syllabify_calls, 1);
      EXPECT_EQ(calls.log[0].length, static_cast<int32_t>(expected));
      EXPECT_EQ(std::string(calls.log[0].word), text.substr(0, expected));
      EXPECT_EQ(calls.delete_calls, 1);
      EXPECT_EQ(calls.protocol_errors, 0);
      EXPECT_EQ(calls.list_out, 0);
    }
  }
}

}  // namespace
}  // namespace stressmark_test

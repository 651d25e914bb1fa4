// The stand-ins' files may hold anything: long lines, NUL bytes, lone CRs,
// many lines. Unreadable lines are skipped and the readable ones still count.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shared/outside.h"
#include "tests/outside/standin.h"

namespace morph::test {
namespace {

// Lines that are no records of any stand-in, then many filler records.
std::string awkward_lines() {
  std::string text;
  text += std::string(1 << 20, 'x') + "\n";                 // a 1 MiB line without a TAB
  text += std::string("nul\0inside\tword", 15) + "\n";      // a NUL byte in a line
  text += "\xFF\xFE\t\t\t\r";                                // odd bytes, a lone CR
  text += "\t\n\t\t\n#\n";
  for (int i = 0; i < 50000; ++i) text += "filler" + std::to_string(i) + "\tx\n";
  return text;
}

TEST(StandInFileTest, AwkwardFilesAreReadLineByLine) {
  TempDir dir;
  dir.write("declclass.txt", awkward_lines() + "maja\t16_S\n");
  dir.write("wordbase.txt", awkward_lines() + "L\tmaja\t16\t0\tmaja\nF\tmaja\t16\tmaja:0\n");
  dir.write("partword.txt", awkward_lines() + "trio\ttr-io\n");

  {
    StandIn lib(dir, "declclass");
    auto f = lib.function<decltype(&FindTypes)>("FindTypes");
    char buffer[80];
    f("maja", buffer, sizeof buffer, 0);
    EXPECT_STREQ(buffer, "16_S");
    f("filler49999", buffer, sizeof buffer, 0);
    EXPECT_STREQ(buffer, "x");
  }
  {
    StandIn lib(dir, "wordbase");
    char a[256], b[256];
    lib.function<decltype(&CreateLemma)>("CreateLemma")("maja", 16, "0", a, 250, b, 250, 0);
    EXPECT_STREQ(a, "maja");
    StemRecord records[2];
    EXPECT_EQ(lib.function<decltype(&CreateFormsOnArray)>("CreateFormsOnArray")("maja", 16, records, 2, 0), 1);
    EXPECT_STREQ(records[0].text, "maja");
  }
  {
    StandIn lib(dir, "partword");
    SyllableRecord* first = lib.function<decltype(&syllabify)>("syllabify")("trio");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->text, "tr-io");
    lib.function<decltype(&deleteResults)>("deleteResults")(first);
  }
}

TEST(StandInFileTest, AFileWithAByteOrderMarkIsReadAsText) {
  TempDir dir;
  // UTF-8 with its mark: "väga" arrives as code page 1257.
  dir.write("declclass.txt", "\xEF\xBB\xBFv\xC3\xA4ga\t41_D\n");
  StandIn lib(dir, "declclass");
  char buffer[80];
  lib.function<decltype(&FindTypes)>("FindTypes")("v\xE4ga", buffer, sizeof buffer, 0);
  EXPECT_STREQ(buffer, "41_D");
}

}  // namespace
}  // namespace morph::test

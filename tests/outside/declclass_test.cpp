/*
 * Checks the FindTypes export of the declclass library with a small type file in a scratch
 * directory. Where a file is wanted, a test writes declclass.txt first and only then constructs
 * StandIn, because the library picks the file up while it loads. The export is then called through
 * a pointer typed by the declaration in shared/outside.h. Output buffers are filled with 'x'
 * beforehand, so that a missing NUL or a byte written too far shows up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "shared/outside.h"
#include "tests/outside/standin.h"

namespace morph::test {
namespace {

using FindTypesFn = decltype(&FindTypes);

const char* const kTypeFile =
    "# sample types\n"
    "maja\t16_S\n"
    "vissi\t16_S|41_D|41_I\r\n"
    "v\xE4ga\t41_D\n"
    "\n"
    "#kala\t99_X\n"
    "kala\t16_S\n"
    "kala\t17_S\n"        // a second line of a word is not used
    "tuba 16_S\n"         // no TAB: skipped
    "isa\t17_S\textra\n"  // three fields: skipped
    "\t16_S\n"            // no word: skipped
    "tuli\t\n"            // listed without types
    "muuseum\t19_S~02_S";  // last line without a line end

// An unlisted word must still get a NUL in the first byte: if nothing were written, the 'x'
// filling would come back instead of "".
std::string find(FindTypesFn f, const char* word) {
  char buffer[128];
  std::memset(buffer, 'x', sizeof buffer);
  f(word, buffer, sizeof buffer, 0);
  return bounded_text(buffer, sizeof buffer);
}

TEST(DeclclassTest, TypeListsComeFromTheFile) {
  TempDir dir;
  dir.write("declclass.txt", kTypeFile);
  StandIn lib(dir, "declclass");
  auto f = lib.function<FindTypesFn>("FindTypes");
  const struct {
    const char* word;
    const char* types;
  } cases[] = {
      {"maja", "16_S"},
      {"vissi", "16_S|41_D|41_I"},
      {"v\xE4ga", "41_D"},
      {"kala", "16_S"},
      {"muuseum", "19_S~02_S"},
      {"tuli", ""},
      {"tuba", ""},
      {"isa", ""},
      {"Maja", ""},  // exact comparison
      {"maj", ""},
      {"", ""},
      {"#kala", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(find(f, c.word), c.types) << c.word;
}

TEST(DeclclassTest, NeverWritesMoreThanSizeBytes) {
  TempDir dir;
  dir.write("declclass.txt", kTypeFile);
  StandIn lib(dir, "declclass");
  auto f = lib.function<FindTypesFn>("FindTypes");
  const std::string full = "16_S|41_D|41_I";
  // The full list has 14 characters, so size 14 keeps 13 of them and the NUL, and size 15 holds it
  // all.
  const struct {
    int32_t size;
    std::string expected;  // text before the NUL; size <= 0 writes nothing
  } cases[] = {
      {-1, ""},
      {0, ""},
      {1, ""},
      {static_cast<int32_t>(full.size()), full.substr(0, full.size() - 1)},  // one short
      {static_cast<int32_t>(full.size() + 1), full},                         // exact fit
      {80, full},
      {INT32_MAX, full},  // a size far beyond the text: only the text and its NUL are written
  };
  for (const auto& c : cases) {
    char buffer[100];
    std::memset(buffer, 'x', sizeof buffer);
    f("vissi", buffer, c.size, 0);
    size_t written = c.size > 0 ? static_cast<size_t>(c.size) : 0;
    if (written > 0) {
      EXPECT_EQ(std::string(buffer), c.expected) << c.size;
    }
    // Counts the text and its NUL. At size 80 that is 15 bytes, so bytes 15 to 99 must still be
    // 'x' even though the size would allow more.
    size_t used = written == 0 ? 0 : c.expected.size() + 1;
    for (size_t i = used; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 'x') << "size " << c.size << " byte " << i;
  }
}

TEST(DeclclassTest, NullArgumentsAreHarmless) {
  TempDir dir;
  dir.write("declclass.txt", kTypeFile);
  StandIn lib(dir, "declclass");
  auto f = lib.function<FindTypesFn>("FindTypes");
  EXPECT_EQ(find(f, nullptr), "");
  f("maja", nullptr, 80, 0);
}

TEST(DeclclassTest, WithoutItsFileKnowsNoWordAndReadsTheFileAtEachLoad) {
  TempDir dir;
  {
    // The inner block unloads the library before the file is written. If it were still loaded, a
    // second dlopen would return the same handle without running its load-time code again.
    StandIn lib(dir, "declclass");
    EXPECT_EQ(find(lib.function<FindTypesFn>("FindTypes"), "maja"), "");
  }
  dir.write("declclass.txt", "maja\t16_S\n");
  {
    StandIn lib(dir, "declclass");
    EXPECT_EQ(find(lib.function<FindTypesFn>("FindTypes"), "maja"), "16_S");
  }
}

}  // namespace
}  // namespace morph::test

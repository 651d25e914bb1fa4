// Writing a file whole or not at all: a new file beside the name, renamed
// over it, so that links are replaced and failures leave nothing behind.
#include "shared/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/common/testenv.h"

namespace morph {
namespace {

using morph::test::TempDir;
using Names = std::set<std::string>;

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whatever the name was, afterwards it is a regular file with the new bytes,
// and a file that a link pointed at is unchanged (a missing one stays
// missing).
TEST(ReplaceFile, ReplacesWhatStandsInThePlaceOfTheName) {
  struct Case {
    const char* name;
    void (*prepare)(const TempDir& dir, const TempDir& other);
  };
  const Case cases[] = {
      {"no file", [](const TempDir&, const TempDir&) {}},
      {"a longer file", [](const TempDir& dir, const TempDir&) { dir.write("out", "old bytes, more of them"); }},
      {"a link to an existing file",
       [](const TempDir& dir, const TempDir& other) {
         other.write("target", "kept");
         ASSERT_EQ(symlink((other.path() + "/target").c_str(), (dir.path() + "/out").c_str()), 0);
       }},
      {"a link to a missing file",
       [](const TempDir& dir, const TempDir&) { ASSERT_EQ(symlink("target", (dir.path() + "/out").c_str()), 0); }},
      {"a link into a missing folder",
       [](const TempDir& dir, const TempDir&) {
         ASSERT_EQ(symlink("missing/target", (dir.path() + "/out").c_str()), 0);
       }},
      {"a hard link", [](const TempDir& dir, const TempDir& other) {
         other.write("target", "kept");
         ASSERT_EQ(link((other.path() + "/target").c_str(), (dir.path() + "/out").c_str()), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir, other;
    c.prepare(dir, other);
    const Names others = other.names();
    const std::string kept = other.read("target");
    ASSERT_TRUE(replace_file(dir.path() + "/out", "new\r\n"));
    EXPECT_TRUE(is_regular_file(dir.path() + "/out"));
    EXPECT_EQ(dir.read("out"), "new\r\n");
    EXPECT_EQ(dir.names(), (Names{"out"}));
    EXPECT_EQ(other.names(), others);
    EXPECT_EQ(other.read("target"), kept);
  }
}

// A directory of the name cannot be replaced; nothing is left beside it.
TEST(ReplaceFile, DirectoryInThePlaceOfTheNameFails) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() + "/out");
  EXPECT_FALSE(replace_file(dir.path() + "/out", "new"));
  EXPECT_EQ(dir.names(), (Names{"out"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "/out"));
}

// A write that fails part-way (the file may not grow past 10 bytes) leaves
// the old file as it was and no new file; with room the same write works.
TEST(ReplaceFile, WriteThatFailsMidwayLeavesNothingBehind) {
  const std::string bytes(100, 'x');
  for (bool old_file : {false, true}) {
    SCOPED_TRACE(old_file ? "old file" : "no file");
    TempDir dir;
    if (old_file) dir.write("out", "old");
    const Names before = dir.names();
    auto write = [&] { return replace_file(dir.path() + "/out", bytes) ? 0 : 1; };
    EXPECT_EQ(morph::test::run_with_file_size_limit(10, write), 1);
    EXPECT_EQ(dir.names(), before);
    EXPECT_EQ(dir.read("out"), old_file ? "old" : "");
    EXPECT_EQ(morph::test::run_with_file_size_limit(1000, write), 0);
    EXPECT_EQ(dir.read("out"), bytes);
    EXPECT_EQ(dir.names(), (Names{"out"}));
  }
}

// A new file's name left behind by a process that died is passed over, and
// that file is left alone.
TEST(ReplaceFile, LeftoverOfADeadProcessIsPassedOver) {
  TempDir dir;
  const std::string leftover = "out.tmp" + std::to_string(getpid());
  dir.write(leftover, "leftover");
  ASSERT_TRUE(replace_file(dir.path() + "/out", "new"));
  EXPECT_EQ(dir.read("out"), "new");
  EXPECT_EQ(dir.read(leftover), "leftover");
  EXPECT_EQ(dir.names(), (Names{"out", leftover}));
}

}  // namespace
}  // namespace morph

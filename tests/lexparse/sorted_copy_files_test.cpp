// How the load writes the sorted copies "der.srt" and "form.srt": a link of
// the copy's name is replaced by the copy, never written through, and a
// write that fails part-way fails the load and leaves no file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

using morph::test::TempDir;
using Names = std::set<std::string>;

struct CopyCase {
  const char* copy;    // the copy's name
  const char* source;  // the file it is built from
  std::string source_line;
  std::string copy_line;   // what the copy holds for that line
  const char* count_line;  // the count line of a load that reads the copy
};

const CopyCase kCopies[] = {
    {"der.srt", "der.exc", "16_S,maja,maja[ke],ke,*\n", "16_S,maja,maja,majake,ke,*\r\n",
     "... max 1000, kasutatud 1"},
    {"form.srt", "form.exc", "16_S,tuba,tup[pa],SG-ILL--,-,-,!\n", "16_S,tuba,tup,tuppa,SG-ILL--,!\r\n",
     "... max 3000, kasutatud 1"},
};

// The files in the folder after a load: the source and both copies (the load
// writes "form.srt" also without records).
Names after_load(const CopyCase& c) { return Names{c.source, c.copy, "form.srt"}; }

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The start-up log shows the copy read, with the count of its records.
bool log_reads_copy(const std::string& log, const CopyCase& c) {
  const std::string lines = std::string("Avan jooksvast kataloogist: ") + c.copy + "\r\n" + c.count_line + "\r\n";
  return log.find(lines) != std::string::npos;
}

// A link to a missing file: the copy takes the link's place and the link's
// target is not made. A link to an existing file is a copy that exists: it
// is read and left as it is.
TEST(SortedCopyFiles, LinkOfTheCopysNameIsNeverWrittenThrough) {
  for (const CopyCase& c : kCopies) {
    for (const char* target : {"elsewhere.txt", "missing/elsewhere.txt"}) {
      SCOPED_TRACE(std::string(c.copy) + " -> " + target);
      TempDir dir;
      dir.write(c.source, c.source_line);
      ASSERT_EQ(symlink(target, (dir.path() + "/" + c.copy).c_str()), 0);
      {
        Lexparse lp = load_lexparse(dir.path());
        ASSERT_TRUE(lp.lib.loaded());
      }
      EXPECT_EQ(dir.names(), after_load(c));
      EXPECT_TRUE(is_regular_file(dir.path() + "/" + c.copy));
      EXPECT_EQ(dir.read(c.copy), c.copy_line);
      Lexparse lp = load_lexparse(dir.path());
      ASSERT_TRUE(lp.lib.loaded());
      EXPECT_TRUE(log_reads_copy(lp.analyse("??"), c));
    }
    SCOPED_TRACE(std::string(c.copy) + " -> existing file");
    TempDir dir, other;
    dir.write(c.source, c.source_line);
    other.write("copy", c.copy_line);
    ASSERT_EQ(symlink((other.path() + "/copy").c_str(), (dir.path() + "/" + c.copy).c_str()), 0);
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    EXPECT_TRUE(log_reads_copy(lp.analyse("??"), c));
    EXPECT_EQ(other.read("copy"), c.copy_line);
    EXPECT_EQ(other.names(), (Names{"copy"}));
  }
}

// Loads lexparse in a child process in which no file may grow past limit
// bytes; the load probe's exit status (0 loaded, 4 the load failed).
int load_with_file_size_limit(const TempDir& dir, unsigned long limit) {
  const std::string library = morph::test::library_path("lexparse");
  return morph::test::run_with_file_size_limit(limit, [&] {
    if (chdir(dir.path().c_str()) != 0) return 101;
    execl(LEXPARSE_LOAD_PROBE, LEXPARSE_LOAD_PROBE, library.c_str(), static_cast<char*>(nullptr));
    return 102;
  });
}

// A copy of ten records, more than 100 bytes: with a file size limit of 100
// bytes its write fails part-way, the load fails, and neither the copy nor a
// part of it is left, so the next load builds the copy again.
TEST(SortedCopyFiles, WriteThatFailsMidwayFailsTheLoadAndLeavesNoFile) {
  for (const CopyCase& c : kCopies) {
    SCOPED_TRACE(c.copy);
    TempDir dir;
    std::string source;
    for (int i = 0; i < 10; ++i) source += c.source_line;
    dir.write(c.source, source);
    EXPECT_EQ(load_with_file_size_limit(dir, 100), 4);
    EXPECT_EQ(dir.names(), (Names{c.source}));
    EXPECT_EQ(load_with_file_size_limit(dir, 100000), 0);
    EXPECT_EQ(dir.names(), after_load(c));
    std::string copy;
    for (int i = 0; i < 10; ++i) copy += c.copy_line;
    EXPECT_EQ(dir.read(c.copy), copy);
  }
}

}  // namespace
}  // namespace lexparse_test

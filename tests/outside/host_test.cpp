// The sample host run as a program on a scratch copy of the sample data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/common/testenv.h"

namespace morph::test {
namespace {

struct HostRun {
  int status = -1;
  std::string out;
};

// Runs "morph <args>" in dir, with input on its standard input.
HostRun run_host(const TempDir& dir, const std::string& args, const std::string& input = "") {
  dir.write("stdin.txt", input);
  ScopedCwd cwd(dir.path());
  std::string command = std::string("'") + MORPH_HOST + "' " + args + " < stdin.txt 2>/dev/null";
  HostRun r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, p)) > 0) r.out.append(chunk, n);
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { copy_sample_data(dir_.path()); }
  TempDir dir_;
};

TEST_F(HostTest, TypesOfWordsFromArgumentsAndFromStandardInput) {
  // The terminal's UTF-8 goes in and comes out again: "väga".
  HostRun r = run_host(dir_, "types maja v\xC3\xA4ga");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "maja\t16_S\nv\xC3\xA4ga\t41_D\n");

  r = run_host(dir_, "types", "vissi\r\n\nisa\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "vissi\t16_S|41_D|41_I\nisa\t17_S\n");

  // Invalid UTF-8 arrives as '?', never as a letter: an overlong "m" does
  // not make "maja".
  r = run_host(dir_, "types", "\xC1\xAD" "aja\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "?aja\t\n");
}

TEST_F(HostTest, AnalysesAreLinesWithoutCarriageReturns) {
  HostRun r = run_host(dir_, "analyse maja");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("maja"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\r'), std::string::npos) << r.out;
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.back(), '\n');
}

TEST_F(HostTest, UsageErrorsExitWithTwo) {
  for (const char* args : {"", "bogus", "analyse --format 5 maja", "analyse --colour maja", "stress-spec vissi"})
    EXPECT_EQ(run_host(dir_, args).status, 2) << args;
}

}  // namespace
}  // namespace morph::test

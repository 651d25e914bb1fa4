// The sample host run as a program on a scratch copy of the sample data.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/common/testenv.h"

namespace morph::test {
namespace {

// The status stays -1 when the shell cannot be started or does not exit normally, so it cannot be
// mistaken for an exit code.
struct HostRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs "morph <args> <redirections>" through the shell in dir; standard
// error is kept apart.
HostRun run_host_with(const TempDir& dir, const std::string& args, const std::string& redirections) {
  // Has to be in force before popen, since the shell inherits the current directory: the data
  // files, stdin.txt and stderr.txt are all found relative to it.
  ScopedCwd cwd(dir.path());
  // The program path is quoted against blanks, but args is left to the shell on purpose. Callers
  // use this to quote a single argument, as in "types 'maja kala'", or to add a redirection, as in
  // "types < many.txt".
  std::string command = std::string("'") + MORPH_HOST + "' " + args + " " + redirections + " 2>stderr.txt";
  HostRun r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, p)) > 0) r.out.append(chunk, n);
  // pclose waits for the shell to end, so stderr.txt is complete when it is read below. The output
  // has to be drained first, or a program blocked on a full pipe would never end.
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = dir.read("stderr.txt");
  return r;
}

// Runs "morph <args>" in dir, with input on its standard input.
HostRun run_host(const TempDir& dir, const std::string& args, const std::string& input = "") {
  // The file is written even for empty input. The program then meets the end of its input at once
  // instead of waiting on the input of the test run.
  dir.write("stdin.txt", input);
  return run_host_with(dir, args, "< stdin.txt");
}

// morph as a child process in dir whose standard input and output are
// pipes, for talking to it line by line.
class HostChild {
 public:
  // When a pipe cannot be made, pid_, to_ and from_ keep their -1 and the destructor has nothing
  // to do. After the fork, each side closes the pipe ends that belong to the other.
  HostChild(const TempDir& dir, const std::vector<std::string>& args) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      // If the child kept the write end of its own input, it would never see the end of that input
      // after close_input.
      close(in[1]);
      close(out[0]);
      // _exit leaves without running the exit handlers or flushing the stdio buffers copied from
      // the test process. The path given to execv is used after this change of directory.
      if (chdir(dir.path().c_str()) != 0) _exit(127);
      std::vector<char*> argv{const_cast<char*>(MORPH_HOST)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(MORPH_HOST, argv.data());
      _exit(127);
    }
    // Without the child's ends closed here, read_bytes could not notice that the child has gone:
    // its output pipe would still have a writer.
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  // The kill comes before waitpid so that the wait cannot hang on a child that ignores the end of
  // its input. The wait itself keeps a finished child from staying behind as a zombie.
  ~HostChild() {
    close_input();
    if (from_ >= 0) close(from_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // A fatal ASSERT needs a function that returns void. A single write is enough for the short
  // lines sent here; a partial write counts as a failure.
  void write_text(const std::string& text) { ASSERT_EQ(write(to_, text.data(), text.size()), ssize_t(text.size())); }
  void close_input() {
    if (to_ >= 0) close(to_);
    // The destructor calls this again. The -1 keeps it from closing a descriptor number that may
    // have been given to something else by then.
    to_ = -1;
  }
  // The next size bytes of output, or what came by then when nothing more
  // comes within ten seconds.
  std::string read_bytes(size_t size) {
    std::string text;
    char chunk[4096];
    while (text.size() < size) {
      pollfd p{from_, POLLIN, 0};
      // The ten seconds start anew for each chunk. A closed pipe also ends the wait, and the read
      // below then returns 0.
      if (poll(&p, 1, 10000) <= 0) break;
      // Asks for no more than is still missing, so the start of a following answer stays in the
      // pipe for the next call.
      const ssize_t n = read(from_, chunk, std::min(sizeof chunk, size - text.size()));
      if (n <= 0) break;
      text.append(chunk, static_cast<size_t>(n));
    }
    return text;
  }

 private:
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

// Each test gets its own copy of the sample data, so one that removes or replaces a file does not
// disturb the others.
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
  // The carriage return is not part of the word, and the empty line between the two words gives no
  // output line.
  EXPECT_EQ(r.out, "vissi\t16_S|41_D|41_I\nisa\t17_S\n");

  // Invalid UTF-8 arrives as '?', never as a letter: an overlong "m" does
  // not make "maja".
  r = run_host(dir_, "types", "\xC1\xAD" "aja\n");
  EXPECT_EQ(r.status, 0);
  // The bytes C1 AD would decode to 1 * 64 + 45 = 109, the letter "m". They are replaced together
  // by a single '?', and the resulting word is printed with an empty type list.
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
  for (const char* args : {"", "bogus", "analyse --format 5 maja", "analyse --colour maja", "stress-spec vissi",
                           "analyse -f 2 maja", "analyse -h2", "analyse --dict=1 maja", "analyse --format",
                           "paradigm --naming=3 jalg", "stress --trace=1 vissi", "selftest x", "types -x"})
    EXPECT_EQ(run_host(dir_, args).status, 2) << args;
}

TEST_F(HostTest, AUsageErrorIsOneLineThatNamesTheFault) {
  const struct {
    const char* args;
    const char* named;
  } cases[] = {
      {"analyse -f 2 maja", "-f"},       {"analyse --colour maja", "--colour"}, {"types -x", "-x"},
      {"analyse --dict=1 maja", "--dict"}, {"paradigm --naming=3 jalg", "3"}, {"bogus", "bogus"},
  };
  for (const auto& c : cases) {
    HostRun r = run_host(dir_, c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    ASSERT_FALSE(r.err.empty()) << c.args;
    // The first line end must also be the last character, which allows exactly one line. A message
    // without a line end fails too.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << c.args << ": " << r.err;
  }
}

TEST_F(HostTest, OptionValuesMayFollowAnEqualsSign) {
  for (const char* command : {"analyse --format=2 jalga", "analyse --format 2 jalga"}) {
    HostRun r = run_host(dir_, command);
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_EQ(r.out, "jalga =jalg  (SgIll  >jalg !22_S\njalga =jalga  (SgP  >jalg !22_S\n") << command;
  }
  // Only the two spellings are compared with each other, so the test does not depend on the
  // paradigm's wording; the check for empty output keeps two empty results from passing.
  HostRun spaced = run_host(dir_, "paradigm --style 1 --naming 1 jalg");
  HostRun joined = run_host(dir_, "paradigm --style=1 --naming=1 jalg");
  EXPECT_EQ(joined.status, 0);
  EXPECT_FALSE(joined.out.empty());
  EXPECT_EQ(joined.out, spaced.out);

  // After "--" a word may begin with "-".
  HostRun word = run_host(dir_, "types -- -x");
  EXPECT_EQ(word.status, 0);
  EXPECT_EQ(word.out, "-x\t\n");
}

TEST_F(HostTest, HelpAfterACommandGivesThatCommandsUsage) {
  for (const char* args : {"analyse --help", "analyse -h", "analyse --format 2 --help"}) {
    HostRun r = run_host(dir_, args);
    EXPECT_EQ(r.status, 0) << args;
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(r.out.rfind("usage: morph analyse", 0), 0u) << args << ": " << r.out;
    // The name of another command would mean that the general usage was printed instead.
    EXPECT_EQ(r.out.find("paradigm"), std::string::npos) << args << ": " << r.out;
  }
  // Every option of analyse has its line with an explanation.
  HostRun r = run_host(dir_, "analyse --help");
  for (const char* option : {"--format", "--dict", "--no-derivations", "--no-compounds", "--headword"}) {
    // The blanks on both sides pin the match to the option's own indented line, not a mention of
    // it in the usage line or inside a longer name.
    const size_t at = r.out.find(std::string("    ") + option + " ");
    ASSERT_NE(at, std::string::npos) << option << ": " << r.out;
    const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
    // The line starts with the four blanks. For "--dict" it must be longer than 6 + 24 = 30
    // characters, of which indent and name take 10, so a bare option name fails.
    EXPECT_GT(line.size(), std::string(option).size() + 24) << line;
  }
  HostRun paradigm = run_host(dir_, "paradigm --help");
  EXPECT_EQ(paradigm.status, 0);
  EXPECT_EQ(paradigm.out.rfind("usage: morph paradigm", 0), 0u) << paradigm.out;
  EXPECT_NE(paradigm.out.find("--records"), std::string::npos) << paradigm.out;
}

TEST_F(HostTest, FailedWritesAndReadsAreReportedAndExitWithThree) {
  // Small outputs stay buffered until the end; a long one fails on the way.
  std::string many;
  // 100,000 bytes of input give about 200,000 bytes of answers, enough to overflow an output
  // buffer of ordinary size long before the end.
  for (int i = 0; i < 20000; ++i) many += "maja\n";
  dir_.write("many.txt", many);
  for (const char* args : {"analyse maja", "paradigm jalg", "--help", "analyse --help", "types < many.txt",
                           "selftest", "demo"}) {
    // Writes to /dev/full fail with "no space left on device". Arguments that bring their own "<"
    // get no second one, because the shell would let the later redirection win and many.txt would
    // not be read.
    HostRun r = run_host_with(dir_, args, std::string(args).find('<') == std::string::npos ? "> /dev/full < /dev/null" : "> /dev/full");
    EXPECT_EQ(r.status, 3) << args;
    EXPECT_NE(r.err.find("cannot write standard output"), std::string::npos) << args << ": " << r.err;
  }
  // A directory as standard input.
  for (const char* args : {"types", "analyse", "paradigm", "stress"}) {
    // The shell can open a directory for reading, but reading from it fails. This must not pass
    // for an empty input, which would end without an error.
    HostRun r = run_host_with(dir_, args, "< .");
    EXPECT_EQ(r.status, 3) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err.find("cannot read standard input"), std::string::npos) << args << ": " << r.err;
  }
}

TEST(HostSelfTest, ExitsWithOneUnlessTheReportIsOk) {
  TempDir sample;
  copy_sample_data(sample.path());
  HostRun ok = run_host(sample, "selftest");
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out, "OK\n");

  TempDir empty;  // no data: every sample fails
  HostRun failed = run_host(empty, "selftest");
  EXPECT_EQ(failed.status, 1);
  // The report has to differ from "OK" and yet say something, so a silent failure does not pass.
  EXPECT_NE(failed.out, "OK\n");
  EXPECT_FALSE(failed.out.empty());
}

TEST_F(HostTest, AFailedLoadSaysWhatToCheck) {
  // lexparse cannot write form.srt where a directory of that name stands.
  dir_.remove("form.srt");
  ASSERT_EQ(mkdir((dir_.path() + "/form.srt").c_str(), 0755), 0);
  HostRun r = run_host(dir_, "analyse maja");
  EXPECT_EQ(r.status, 1);
  for (const char* hint : {"liblexparse.so", "the current folder holds the data files and is writable",
                           "libdeclclass.so, libwordbase.so and libpartword.so are found"})
    EXPECT_NE(r.err.find(hint), std::string::npos) << hint << ": " << r.err;
}

TEST_F(HostTest, EachLineIsAnsweredBeforeTheNextIsRead) {
  // The answer to the first line comes while the input stays open.
  for (const char* command : {"types", "analyse", "paradigm", "stress"}) {
    // Separate runs with the word as an argument supply the expected answers, and their lengths
    // tell read_bytes when to stop.
    const std::string first = run_host(dir_, std::string(command) + " maja").out;
    const std::string second = run_host(dir_, std::string(command) + " isa").out;
    ASSERT_FALSE(first.empty()) << command;
    HostChild host(dir_, {command});
    host.write_text("maja\n");
    // A program that held its answer back until the end of input would leave read_bytes waiting
    // for ten seconds and returning too little text.
    EXPECT_EQ(host.read_bytes(first.size()), first) << command;
    host.write_text("isa\n");
    EXPECT_EQ(host.read_bytes(second.size()), second) << command;
  }
}

TEST_F(HostTest, LongInputIsAnsweredToTheEnd) {
  // Lines of four bytes end exactly where a read of a power of two ends;
  // one line of 120,000 bytes is longer than any read.
  std::string lines, expected;
  for (int i = 0; i < 40000; ++i) {
    lines += "isa\n";
    expected += "isa\t17_S\n";
  }
  std::string long_line;
  for (int i = 0; i < 30000; ++i) {
    long_line += "maja";
    // Blanks and tabs take turns, so both kinds of separator also fall within the long line.
    long_line += i % 2 ? '\t' : ' ';
    expected += "maja\t16_S\n";
  }
  // The last word has no line end and must still be answered.
  HostRun r = run_host(dir_, "types", lines + long_line + "\nkala");
  expected += "kala\t16_S\n";
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.size(), expected.size());
  // EXPECT_TRUE is used so that a failure does not print both texts, which are 660,010 bytes each.
  EXPECT_TRUE(r.out == expected);
}

TEST_F(HostTest, BlanksAndTabsSeparateWordsExceptForStress) {
  // An argument containing a blank must be split just like an input line. For stress the blank
  // does not split: the word and the type after it form one request.
  const struct {
    const char* command;
    const char* input;
    const char* expected;
  } cases[] = {
      {"types", "maja kala\tisa\n", "maja\t16_S\nkala\t16_S\nisa\t17_S\n"},
      {"types", "  \t maja  \n \t\nisa\t\n", "maja\t16_S\nisa\t17_S\n"},
      {"types 'maja kala'", "", "maja\t16_S\nkala\t16_S\n"},
      {"stress", "vissi 41_D\n", "v'issi 41_D\n"},
      {"stress 'vissi 41_D'", "", "v'issi 41_D\n"},
  };
  for (const auto& c : cases) {
    HostRun r = run_host(dir_, c.command, c.input);
    EXPECT_EQ(r.status, 0) << c.command << " " << c.input;
    EXPECT_EQ(r.out, c.expected) << c.command << " " << c.input;
  }
  // "maja kala" is two words, not the compound "majakala".
  HostRun together = run_host(dir_, "analyse", "maja kala\n");
  HostRun apart = run_host(dir_, "analyse maja kala");
  EXPECT_EQ(together.status, 0);
  EXPECT_EQ(together.out, run_host(dir_, "analyse maja").out + run_host(dir_, "analyse kala").out);
  EXPECT_EQ(apart.out, together.out);
  // A "+" would show that the two words had been analysed as parts of a compound.
  EXPECT_EQ(together.out.find("+"), std::string::npos) << together.out;
  HostRun paradigms = run_host(dir_, "paradigm", "jalg maja\n");
  EXPECT_EQ(paradigms.out, run_host(dir_, "paradigm jalg").out + run_host(dir_, "paradigm maja").out);
}

TEST_F(HostTest, DecomposedLettersAreJoinedBeforeTheCodePage) {
  // A base letter and a combining mark, and the letter of code page 1257
  // they spell.
  const struct {
    const char* decomposed;
    const char* letter;
  } letters[] = {
      {"A\u0328", "\u0104"}, {"a\u0328", "\u0105"}, {"I\u0328", "\u012E"}, {"i\u0328", "\u012F"},
      {"A\u0304", "\u0100"}, {"a\u0304", "\u0101"}, {"C\u0301", "\u0106"}, {"c\u0301", "\u0107"},
      {"A\u0308", "\u00C4"}, {"a\u0308", "\u00E4"}, {"A\u030A", "\u00C5"}, {"a\u030A", "\u00E5"},
      {"E\u0328", "\u0118"}, {"e\u0328", "\u0119"}, {"E\u0304", "\u0112"}, {"e\u0304", "\u0113"},
      {"C\u030C", "\u010C"}, {"c\u030C", "\u010D"}, {"E\u0301", "\u00C9"}, {"e\u0301", "\u00E9"},
      {"Z\u0301", "\u0179"}, {"z\u0301", "\u017A"}, {"E\u0307", "\u0116"}, {"e\u0307", "\u0117"},
      {"G\u0327", "\u0122"}, {"g\u0327", "\u0123"}, {"K\u0327", "\u0136"}, {"k\u0327", "\u0137"},
      {"I\u0304", "\u012A"}, {"i\u0304", "\u012B"}, {"L\u0327", "\u013B"}, {"l\u0327", "\u013C"},
      {"S\u030C", "\u0160"}, {"s\u030C", "\u0161"}, {"N\u0301", "\u0143"}, {"n\u0301", "\u0144"},
      {"N\u0327", "\u0145"}, {"n\u0327", "\u0146"}, {"O\u0301", "\u00D3"}, {"o\u0301", "\u00F3"},
      {"O\u0304", "\u014C"}, {"o\u0304", "\u014D"}, {"O\u0303", "\u00D5"}, {"o\u0303", "\u00F5"},
      {"O\u0308", "\u00D6"}, {"o\u0308", "\u00F6"}, {"U\u0328", "\u0172"}, {"u\u0328", "\u0173"},
      {"S\u0301", "\u015A"}, {"s\u0301", "\u015B"}, {"U\u0304", "\u016A"}, {"u\u0304", "\u016B"},
      {"U\u0308", "\u00DC"}, {"u\u0308", "\u00FC"}, {"Z\u0307", "\u017B"}, {"z\u0307", "\u017C"},
      {"Z\u030C", "\u017D"}, {"z\u030C", "\u017E"}, {"R\u0327", "\u0156"}, {"r\u0327", "\u0157"},
  };
  std::string input, expected;
  for (const auto& l : letters) {
    // The "x" and "y" show that joining consumes only the base letter and its mark. None of these
    // words is listed, so each answer is the word, a TAB and no types.
    input += std::string("x") + l.decomposed + "y\n";
    expected += std::string("x") + l.letter + "y\t\n";
  }
  // Marks that spell no letter of the code page stay a '?' of their own.
  input += "a\u0301 x\u0308 \u0308a\n";
  // Blanks divide the line into three words. In the last one the mark comes first and has no
  // letter before it to join.
  expected += "a?\t\nx?\t\n?a\t\n";
  HostRun r = run_host(dir_, "types", input);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, expected);

  // "väga" with a decomposed "ä" is the word "väga", not "vaga" or "va?ga".
  r = run_host(dir_, "types va\u0308ga");
  EXPECT_EQ(r.out, "v\u00E4ga\t41_D\n");
  r = run_host(dir_, "stress", "va\u0308ga\n");
  EXPECT_EQ(r.out, run_host(dir_, "stress v\u00E4ga").out);
  // Equal answers would prove nothing if both were empty lines, so the stress must really have
  // been found.
  EXPECT_NE(r.out, "\n");
}

}  // namespace
}  // namespace morph::test

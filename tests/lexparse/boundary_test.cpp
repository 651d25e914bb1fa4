// The exports of lexparse through the real boundary: loading and the
// start-up log, the switches, the buffer rules, 16-bit text, a missing
// outside library, the busy marker and hostile input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "shared/cp1257.h"
#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"
#include "tests/lexparse/standin_folder.h"

namespace lexparse_test {
namespace {

using morph::test::TempDir;

bool is_lookup_line(const std::string& line) {
  return line.starts_with("EI LEIA FAILI ") || line.starts_with("Avan jooksvast kataloogist: ") ||
         line == "Teen uue" || line == "Kasutan sisseehitatud klasse C ja W";
}

std::vector<std::string> lookup_lines(const std::string& log) {
  std::vector<std::string> lines;
  for (const std::string& line : crlf_lines(log))
    if (is_lookup_line(line)) lines.push_back(line);
  return lines;
}

TEST(LexparseStartup, EmptyDirectoryLogsEveryLookUpInOrder) {
  TempDir dir;
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  const std::vector<std::string> expected = {
      "EI LEIA FAILI chars.ini",
      "Kasutan sisseehitatud klasse C ja W",
      "EI LEIA FAILI fcodes.ini",
      "EI LEIA FAILI der.srt",
      "Teen uue",
      "EI LEIA FAILI der.exc",
      "EI LEIA FAILI form.srt",
      "Teen uue",
      "EI LEIA FAILI form.exc",
      "EI LEIA FAILI form2.exc",
      "EI LEIA FAILI der-tab.",
      "EI LEIA FAILI form-tab.",
      "EI LEIA FAILI yla-tab.",
      "EI LEIA FAILI tervik.ls",
      "EI LEIA FAILI indekl.ls",
      "EI LEIA FAILI osad.ls",
      "EI LEIA FAILI yh_verb.ls",
      "EI LEIA FAILI osised.ls",
      "EI LEIA FAILI refdict2.ls",
      "EI LEIA FAILI lemma.dic",
      "EI LEIA FAILI chars.ini",
      "Kasutan sisseehitatud klasse C ja W",
      "EI LEIA FAILI fonoer.ls",
      "EI LEIA FAILI erandid.ls",
      "EI LEIA FAILI reeglid.ls",
      "EI LEIA FAILI kompo.ls",
  };
  EXPECT_EQ(lookup_lines(lp.analyse("??")), expected);
}

// Files that are there are opened under the name as given; a trailing period
// names the file without extension; a directory is no file; "kasutaja.dic"
// is looked at only when "lemma.dic" is there; a sorted copy that is there
// is not rebuilt.
TEST(LexparseStartup, FoundFilesAndSortedCopies) {
  TempDir dir;
  dir.write("der-tab", "");
  dir.write("form-tab", "");
  dir.write("lemma.dic", "");
  dir.write("der.srt", "");
  std::filesystem::create_directory(dir.path() + "/yla-tab");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  const std::vector<std::string> lines = lookup_lines(lp.analyse("??"));
  const std::vector<std::string> expected = {
      "EI LEIA FAILI chars.ini",
      "Kasutan sisseehitatud klasse C ja W",
      "EI LEIA FAILI fcodes.ini",
      "Avan jooksvast kataloogist: der.srt",
      "EI LEIA FAILI form.srt",
      "Teen uue",
      "EI LEIA FAILI form.exc",
      "EI LEIA FAILI form2.exc",
      "Avan jooksvast kataloogist: der-tab.",
      "Avan jooksvast kataloogist: form-tab.",
      "EI LEIA FAILI yla-tab.",
      "EI LEIA FAILI tervik.ls",
      "EI LEIA FAILI indekl.ls",
      "EI LEIA FAILI osad.ls",
      "EI LEIA FAILI yh_verb.ls",
      "EI LEIA FAILI osised.ls",
      "EI LEIA FAILI refdict2.ls",
      "Avan jooksvast kataloogist: lemma.dic",
      "EI LEIA FAILI kasutaja.dic",
      "EI LEIA FAILI chars.ini",
      "Kasutan sisseehitatud klasse C ja W",
      "EI LEIA FAILI fonoer.ls",
      "EI LEIA FAILI erandid.ls",
      "EI LEIA FAILI reeglid.ls",
      "EI LEIA FAILI kompo.ls",
  };
  EXPECT_EQ(lines, expected);
}

TEST(LexparseStartup, LogIsKeptThroughSwitchesAndCalls) {
  TempDir dir;
  dir.write("fcodes.ini", "");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  const std::string log = lp.analyse("??");
  ASSERT_FALSE(log.empty());
  lp.sea_vxljundvorm(3);
  lp.sea_sqnastikuga(1);
  lp.sea_tuletusega(0);
  lp.sea_liitsqna(0);
  lp.sea_marksqna(1);  // its reload logs into the result text, not the log
  lp.analyse("kala");
  EXPECT_EQ(lp.analyse("??"), log);
  // Only the exact token returns the log.
  EXPECT_EQ(lp.analyse(" ??"), "     ??+0 //_Y_ ?, //\r\n");
  EXPECT_EQ(lp.analyse("?"), "    ?+0 //_Y_ ?, //\r\n");
}

struct FallbackCase {
  const char* token;
  uint16_t format_value;  // argument of sea_vxljundvorm; 0 = format 1
  const char* expected;
};

TEST(LexparseFallback, TokensWithoutAnalysisGetTheFallbackLine) {
  const FallbackCase cases[] = {
      {"!!!", 0, "### !!!\r\n"},
      {"!!!", 1, "### !!!\r\n"},
      {"!!!", 2, "### !!!\r\n"},
      {"!!!", 3, "    !!!+0 //_Y_ ?, //\r\n"},
      {" ??", 0, "###  ??\r\n"},
      {"?", 0, "### ?\r\n"},
      {"12abc!", 0, "### 12abc!\r\n"},     // no numeral; shown as written
      {"\t\x01\x7F", 0, "### \t\x01\x7F\r\n"},
  };
  TempDir dir;
  dir.write("fcodes.ini", "");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  for (const FallbackCase& c : cases) {
    lp.sea_vxljundvorm(c.format_value);
    EXPECT_EQ(lp.analyse(c.token), c.expected) << c.token << " in format " << c.format_value + 1;
  }
}

// Without "fcodes.ini" format 4 cannot be selected.
TEST(LexparseFallback, FormatSwitchNeedsFormCodes) {
  TempDir dir;
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  lp.sea_vxljundvorm(3);
  EXPECT_EQ(lp.analyse("!!!"), "### !!!\r\n");
}

struct FormatSwitchCase {
  std::vector<uint16_t> values;
  bool format4;
};

TEST(LexparseSwitches, FormatValuesOutOfRangeKeepTheFormat) {
  const FormatSwitchCase cases[] = {
      {{3}, true}, {{3, 7}, true}, {{3, 4}, true}, {{3, 0xFFFF}, true}, {{3, 0}, false},
      {{3, 1}, false}, {{3, 2}, false}, {{4}, false}, {{0, 3}, true},
  };
  TempDir dir;
  dir.write("fcodes.ini", "");
  for (const FormatSwitchCase& c : cases) {
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    for (uint16_t v : c.values) lp.sea_vxljundvorm(v);
    EXPECT_EQ(lp.analyse("!!!"), c.format4 ? "    !!!+0 //_Y_ ?, //\r\n" : "### !!!\r\n") << c.values.back();
  }
}

// The empty token is answered from the entry that clearing the cache leaves;
// 1000 further tokens prune it, and a switch call brings it back.
TEST(LexparseSwitches, EverySwitchClearsTheAnalysisCache) {
  struct SwitchCase {
    const char* name;
    bool with_fcodes;
    void (*call)(const Lexparse&);
    bool clears;
  };
  const SwitchCase cases[] = {
      {"sea_vxljundvorm(0)", true, [](const Lexparse& lp) { lp.sea_vxljundvorm(0); }, true},
      {"sea_vxljundvorm(9)", true, [](const Lexparse& lp) { lp.sea_vxljundvorm(9); }, true},
      {"sea_vxljundvorm without fcodes.ini", false, [](const Lexparse& lp) { lp.sea_vxljundvorm(0); }, false},
      {"sea_sqnastikuga(0)", false, [](const Lexparse& lp) { lp.sea_sqnastikuga(0); }, true},
      {"sea_tuletusega(1)", false, [](const Lexparse& lp) { lp.sea_tuletusega(1); }, true},
      {"sea_liitsqna(1)", false, [](const Lexparse& lp) { lp.sea_liitsqna(1); }, true},
      {"sea_marksqna(0)", false, [](const Lexparse& lp) { lp.sea_marksqna(0); }, true},
      {"sea_marksqna(1)", false, [](const Lexparse& lp) { lp.sea_marksqna(1); }, true},
  };
  for (const SwitchCase& c : cases) {
    TempDir dir;
    if (c.with_fcodes) dir.write("fcodes.ini", "");
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    for (int i = 0; i < 1000; ++i) lp.analyse(std::to_string(i).append("!"));
    EXPECT_EQ(lp.analyse(""), "### \r\n") << c.name;
    c.call(lp);
    EXPECT_EQ(lp.analyse(""), c.clears ? "" : "### \r\n") << c.name;
  }
}

TEST(LexparseSwitches, EmptyTokenRightAfterLoading) {
  TempDir dir;
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.analyse(""), "");
}

// The result of "!!!" is "### !!!" and CR LF. size 0 writes nothing; size 1
// only the NUL; a cut at size - 1, also between CR and LF. The bytes from index size on are never touched.
TEST(LexparseBuffers, CutsAtSizeMinusOne) {
  struct BufferCase {
    uint16_t size;
    const char* expected;  // null: the buffer is unchanged
  };
    const BufferCase cases[] = {
      {0, nullptr}, {1, ""}, {2, "#"}, {8, "### !!!"}, {9, "### !!!\r"}, {10, "### !!!\r\n"}, {200, "### !!!\r\n"},
  };
  TempDir dir;
  dir.write("declclass.txt", "maja\t16_S|41_D\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  for (const BufferCase& c : cases) {
    SCOPED_TRACE(c.size);
    std::vector<char> buffer(256, '\x55');
    std::memcpy(buffer.data(), "!!!", 4);
    const std::vector<char> before = buffer;
    lp.analyys(buffer.data(), c.size);
    if (c.expected == nullptr) {
      EXPECT_EQ(buffer, before);
      continue;
    }
    EXPECT_EQ(std::string(buffer.data()), c.expected);
    for (size_t i = c.size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], before[i]) << i;

    std::vector<uint16_t> wide(256, 0x5555);
    wide[0] = wide[1] = wide[2] = '!';
    wide[3] = 0;
    const std::vector<uint16_t> wide_before = wide;
    lp.analyys_w(wide.data(), c.size);
    std::u16string got;
    for (size_t i = 0; wide[i] != 0; ++i) got.push_back(static_cast<char16_t>(wide[i]));
    EXPECT_EQ(morph::utf16_to_cp1257(got), c.expected);
    for (size_t i = c.size; i < wide.size(); ++i) ASSERT_EQ(wide[i], wide_before[i]) << i;
  }
  // The type list follows the same rules.
  EXPECT_EQ(lp.types("maja", 10), "16_S|41_D");
  EXPECT_EQ(lp.types("maja", 5), "16_S");
  EXPECT_EQ(lp.types("maja", 1), "");
  std::vector<char> buffer = {'m', 'a', 'j', 'a', '\0', 'x'};
  lp.tyybituvastus(buffer.data(), 0);
  EXPECT_EQ(std::string(buffer.data()), "maja");
}

// The type list comes from a buffer of which FindTypes is told 80 bytes: a
// longer list is cut after 79 characters, whatever room the caller has.
TEST(LexparseTypes, TypeListIsCutByTheBufferGivenToFindTypes) {
  std::string list;
  for (int i = 10; i < 30; ++i) {
    if (i > 10) list += '|';
    list += std::to_string(i);
    list += "_S";
  }
  ASSERT_EQ(list.size(), 99u);
  TempDir dir;
  dir.write("declclass.txt", "pikk\t" + list + "\n");
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  EXPECT_EQ(lp.types("pikk", 4096), list.substr(0, 79));
}

TEST(LexparseWide, TextGoesThroughCodePage1257) {
  TempDir dir;
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  auto analyse16 = [&](const std::u16string& token) {
    std::vector<uint16_t> buffer(8192, 0);
    for (size_t i = 0; i < token.size(); ++i) buffer[i] = token[i];
    lp.analyys_w(buffer.data(), static_cast<uint16_t>(buffer.size()));
    std::u16string out;
    for (size_t i = 0; buffer[i] != 0; ++i) out.push_back(static_cast<char16_t>(buffer[i]));
    return out;
  };
  // Fallback lines show the token as given, so the round trip is visible.
  EXPECT_EQ(analyse16(u"!\u00F5\u00E4\u00F6\u00FC\u0161\u017E\u00D5\u00C4\u00D6\u00DC\u0160\u017D!"),
            u"### !\u00F5\u00E4\u00F6\u00FC\u0161\u017E\u00D5\u00C4\u00D6\u00DC\u0160\u017D!\r\n");
  // A character the code page lacks becomes "?" on the way in.
  EXPECT_EQ(analyse16(u"!\u0416!"), u"### !?!\r\n");
  // The 8-bit export sees the same token in code page 1257.
  EXPECT_EQ(lp.analyse("!\xF5\xE4!"), "### !\xF5\xE4!\r\n");
  EXPECT_EQ(analyse16(u"??"), morph::cp1257_to_utf16(lp.analyse("??")));
}

int run_probe(const std::string& folder, const std::string& library) {
  const std::string command = "cd '" + folder + "' && '" + LEXPARSE_LOAD_PROBE + "' '" + library + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The library binds its outside libraries at load time: a copy of it in a
// folder without them does not load. The probe runs in a process of its own,
// which has no outside library loaded already.
TEST(LexparseLoading, MissingOutsideLibraryFailsTheLoad) {
  const std::string lib = morph::test::library_dir();
  struct ProbeCase {
    bool declclass;
    bool wordbase;
    int exit_status;
  };
  const ProbeCase cases[] = {{false, false, 3}, {true, false, 3}, {false, true, 3}, {true, true, 0}};
  for (const ProbeCase& c : cases) {
    TempDir folder;
    copy_library(lib + "/liblexparse.so.1", folder.path(), "liblexparse.so.1");
    if (c.declclass) copy_library(lib + "/libdeclclass.so.1", folder.path(), "libdeclclass.so.1");
    if (c.wordbase) copy_library(lib + "/libwordbase.so.1", folder.path(), "libwordbase.so.1");
    EXPECT_EQ(run_probe(folder.path(), folder.path() + "/liblexparse.so.1"), c.exit_status)
        << "declclass " << c.declclass << ", wordbase " << c.wordbase;
  }
}

// Runs the probe on the built library in dir with the "exports" check.
int run_probe_in(const std::string& dir) {
  const std::string library = morph::test::library_path("lexparse");
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(101);
    execl(LEXPARSE_LOAD_PROBE, LEXPARSE_LOAD_PROBE, library.c_str(), "exports", static_cast<char*>(nullptr));
    _exit(102);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A data file that cannot be read makes the load fail; every export then
// returns at once and writes at most an empty text. File permissions do not
// stop root, so the unreadable file is a link to /proc/self/mem, which exists
// as a file but whose reading fails with an I/O error for any user.
TEST(LexparseLoading, UnreadableDataFileFailsTheLoad) {
  TempDir dir;
  dir.write("chars.ini", "Cx\n");
  dir.write("declclass.txt", "maja\t16_S\n");  // a type list the silent exports must not give
  EXPECT_EQ(run_probe_in(dir.path()), 0);
  dir.remove("chars.ini");
  ASSERT_EQ(symlink("/proc/self/mem", (dir.path() + "/chars.ini").c_str()), 0);
  EXPECT_EQ(run_probe_in(dir.path()), 4);
}

// A call that arrives while an analysis runs gets the busy marker: the
// test stand-in's FindTypes calls analyys while stem analysis asks it for a
// type list.
TEST(LexparseBusy, CallDuringAnalysisGetsTheBusyMarker) {
  StandinFolder standins;
  TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lp = load_lexparse_from(standins.lexparse_path(), dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  int32_t* call_back = standins.variable<int32_t>("test_call_back");
  const char* inner = standins.variable<char>("test_inner_result");
  ASSERT_NE(call_back, nullptr);
  ASSERT_NE(inner, nullptr);
  *call_back = 1;
  lp.analyse("maja");
  *call_back = 0;
  ASSERT_GT(standins.calls(), 0) << "the analysis of \"maja\" asks for type lists";
  EXPECT_STREQ(inner, "#:(");
  // The flag is cleared when the outer call ends.
  EXPECT_NE(lp.analyse("!!!"), "#:(");
  EXPECT_NE(lp.analyse("??"), "#:(");
}

// The type list ignores the busy flag: asked during an analysis, it answers.
TEST(LexparseBusy, TypeListDuringAnalysisIsAnswered) {
  StandinFolder standins;
  TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lp = load_lexparse_from(standins.lexparse_path(), dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  int32_t* call_back = standins.variable<int32_t>("test_call_back");
  ASSERT_NE(call_back, nullptr);
  *call_back = 2;
  lp.analyse("maja");
  *call_back = 0;
  ASSERT_GT(standins.calls(), 0);
  EXPECT_STREQ(standins.variable<char>("test_inner_result"), "16_S");
}

// Tokens of any bytes and lengths, and any buffer size, go through every
// export without a byte written outside the buffer.
TEST(LexparseBadInput, AnyTokenAndSizeStaysInsideTheBuffer) {
  TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  std::mt19937 random(1257);
  const size_t lengths[] = {0, 1, 2, 3, 8, 9, 255, 256, 300, 4096, 65535, 65536, 100000};
  const uint16_t sizes[] = {0, 1, 2, 5, 80, 256, 4096, 65535};
  constexpr size_t kGuard = 64;
  constexpr char kGuardByte = '\x5A';
  for (int format : {0, 3}) {
    lp.sea_vxljundvorm(static_cast<uint16_t>(format));
    for (size_t length : lengths) {
      for (int kind = 0; kind < 3; ++kind) {
        // Random bytes, letters only, and digits and hyphens.
        std::string token(length, 'a');
        for (char& ch : token) {
          const unsigned r = random();
          ch = kind == 0 ? static_cast<char>(1 + r % 255)
               : kind == 1 ? static_cast<char>("aeiouklmnpst\xF5\xE4\xF6\xFC'-"[r % 18])
                           : static_cast<char>("0123456789-."[r % 12]);
        }
        for (uint16_t size : sizes) {
          SCOPED_TRACE(testing::Message() << "length " << length << " kind " << kind << " size " << size);
          const size_t room = std::max<size_t>(size, length + 1);
          std::vector<char> buffer(room + kGuard, kGuardByte);
          std::memcpy(buffer.data(), token.data(), length);
          buffer[length] = '\0';
          lp.analyys(buffer.data(), size);
          for (size_t i = room; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], kGuardByte);
          if (size > 0) {
            ASSERT_NE(std::memchr(buffer.data(), 0, size), nullptr);
          }

          std::memcpy(buffer.data(), token.data(), length);
          buffer[length] = '\0';
          lp.tyybituvastus(buffer.data(), size);
          for (size_t i = room; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], kGuardByte);
          if (size > 0) {
            ASSERT_NE(std::memchr(buffer.data(), 0, size), nullptr);
          }

          std::vector<uint16_t> wide(room + kGuard, 0x5A5A);
          for (size_t i = 0; i < length; ++i) wide[i] = static_cast<uint16_t>(1 + random() % 0xFFFF);
          wide[length] = 0;
          lp.analyys_w(wide.data(), size);
          for (size_t i = room; i < wide.size(); ++i) ASSERT_EQ(wide[i], 0x5A5A);
          if (size > 0) {
            bool terminated = false;
            for (size_t i = 0; i < size && !terminated; ++i) terminated = wide[i] == 0;
            ASSERT_TRUE(terminated);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace lexparse_test

// Loading, the four exports' write-back rules and the self-test.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "include/stressmark.h"
#include "tests/common/testenv.h"
#include "tests/stressmark/marker_fixture.h"

namespace stressmark_test {
namespace {

namespace fs = std::filesystem;
using morph::test::TempDir;

// The words of the marking examples: trio marked by rules, vissi by its
// marking exceptions.
Files trio_and_vissi() {
  return {
      {"declclass.txt", "trio\t26_S|16_S\nvissi\t16_S|41_D|41_I\n"},
      {"partword.txt", "trio\ttri-o\nvissi\tvis-si\n"},
      {"quantmark.rul", "26\t.\t2\t2\n16\t.\t2+\t0\n"},
      {"quantmark.era", "vissi 16_S\nv'issi 41_D\nvissi 41_I\n"},
  };
}

// Everything the nine self-test samples need.
Files self_test_data() {
  return {
      {"declclass.txt",
       "isa\t17_S\ntrio\t26_S|16_S\nmuuseum\t19_S~02_S\nvissi\t16_S|41_D|41_I\nhilja\t41_D|41_D\n"
       "lauljanna\t16_S\n"},
      {"partword.txt", "isa\ti-sa\ntrio\ttri-o\nmuuseum\tmuu-se-um\nvissi\tvis-si\nhilja\thil-ja\n"
                       "lauljanna\tlaul-jan-na\n"},
      {"quantmark.rul",
       "16\tnna\t3\t\xA4" "2/3\n16\t.\t2+\t0\n17\t.\t2\t0\n19~02\t.\t3\t3\n26\t.\t2\t2\n41\t.\t2\t0/2\n"},
      {"quantmark.era", "vissi 16_S\nv'issi 41_D\nvissi 41_I\n"},
  };
}

TEST(StressmarkLoad, MissingFilesAreNoError) {
  Marker marker(Files{});
  ASSERT_TRUE(marker.loaded());
  EXPECT_EQ(marker.stress("trio 26_S"), "");
  EXPECT_EQ(marker.stress_with_rule("trio 26_S"), "\r\n# 26_S");
}

TEST(StressmarkLoad, FileThatExistsButCannotBeReadFailsTheLoad) {
  // Reading /proc/self/mem from its start fails with an I/O error, whoever
  // the reader is.
  for (const char* name : {"chars.ini", "quantmark.rul", "quantmark.era"}) {
    TempDir dir;
    fs::create_symlink("/proc/self/mem", fs::path(dir.path()) / name);
    morph::LoadedLibrary lib = morph::test::load_library_in(dir.path(), "stressmark", false);
    EXPECT_FALSE(lib.loaded()) << name;
  }
}

TEST(StressmarkLoad, DirectoryOfAFileNameCountsAsMissing) {
  for (const char* name : {"chars.ini", "quantmark.rul", "quantmark.era"}) {
    TempDir dir;
    fs::create_directory(fs::path(dir.path()) / name);
    Marker marker(dir);
    EXPECT_TRUE(marker.loaded()) << name;
  }
}

TEST(StressmarkLoad, ExportsOfAFailedLoadWriteAnEmptyText) {
  TempDir dir;
  dir.write("declclass.txt", "trio\t26_S\n");
  dir.write("quantmark.rul", "26\t.\t0+\t0\n");
  fs::create_symlink("/proc/self/mem", fs::path(dir.path()) / "quantmark.era");
  void* handle;
  {
    morph::test::ScopedCwd cwd(dir.path());
    handle = dlopen(morph::test::library_path("stressmark").c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  ASSERT_NE(handle, nullptr) << dlerror();
  auto status = reinterpret_cast<int32_t (*)()>(dlsym(handle, "stressmark_load_status"));
  auto stress = reinterpret_cast<void (*)(char*)>(dlsym(handle, "stress"));
  auto with_rule = reinterpret_cast<void (*)(char*)>(dlsym(handle, "stress_with_rule"));
  auto test = reinterpret_cast<void (*)(char*)>(dlsym(handle, "test"));
  auto with_spec = reinterpret_cast<void (*)(const char*, const char*, char*, int32_t)>(dlsym(handle, "stress_with_spec"));
  ASSERT_TRUE(status && stress && with_rule && test && with_spec);
  EXPECT_NE(status(), 0);
  for (auto call : {stress, with_rule, test}) {
    char buffer[STRESSMARK_RESULT_BYTES] = "trio";
    call(buffer);
    EXPECT_STREQ(buffer, "");
  }
  char output[16] = "xxxxxxxxxxxxxxx";
  with_spec("trio", "", output, sizeof output);
  EXPECT_STREQ(output, "");
  dlclose(handle);
}

TEST(StressmarkExports, StressWritesTheResultEntries) {
  Marker marker(trio_and_vissi());
  EXPECT_EQ(marker.stress("trio"), "tr'io 26_S|trio 16_S");
  EXPECT_EQ(marker.stress("vissi 41"), "v'issi 41_D|vissi 41_I");
  EXPECT_EQ(marker.stress("XXX"), "");  // no types, nothing marked: only the NUL
}

TEST(StressmarkExports, StressWithRuleJoinsResultEntriesAndMarkingOutput) {
  Marker marker(trio_and_vissi());
  EXPECT_EQ(marker.stress_with_rule("vissi 41_D"),
            "v'issi 41_D\r\nv'issi 41_D\r\nE: 16_S vissi\r\nE: 41_D v'issi\r\nE: 41_I vissi");
  EXPECT_EQ(marker.stress_with_rule("XXX"), "\r\n# ");
}

TEST(StressmarkExports, StressWithSpecSizes) {
  Marker marker(trio_and_vissi());
  const std::string full = "v'issi 41_D";
  struct Case {
    int size;
    std::string expected;
  } cases[] = {
      {-5, ""}, {0, ""}, {1, ""}, {2, "v"}, {4, "v'i"}, {11, full.substr(0, 10)}, {12, full}, {512, full},
  };
  // Sizes below 1 must leave the buffer alone (the fixture checks its
  // guard bytes); size 1 must write the NUL.
  for (const Case& c : cases) EXPECT_EQ(marker.stress_with_spec("vissi", "41_D", c.size), c.expected) << c.size;
}

TEST(StressmarkExports, SpecificationIsAppendedOnlyWhenGiven) {
  Marker marker(trio_and_vissi());
  EXPECT_EQ(marker.stress_with_spec("vissi", "41_D"), marker.stress("vissi 41_D"));
  const std::string alone = "vissi 16_S|v'issi 41_D|vissi 41_I";
  EXPECT_EQ(marker.stress_with_spec("vissi", nullptr), alone);
  EXPECT_EQ(marker.stress_with_spec("vissi", ""), alone);
  EXPECT_EQ(marker.stress("vissi"), alone);
  EXPECT_EQ(marker.stress_with_spec(nullptr, nullptr), "");
}

// A type list of many distinct readings, each marked "trio <reading>".
std::string many_readings(int n, std::string& entries) {
  std::string list;
  entries.clear();
  for (int i = 0; i < n; ++i) {
    std::string reading = "16_";
    reading += static_cast<char>('A' + i / 26);
    reading += static_cast<char>('A' + i % 26);
    if (i) list += '|', entries += '|';
    list += reading;
    entries += "trio " + reading;
  }
  return list;
}

TEST(StressmarkExports, LongResultsAreCutTo511Bytes) {
  Marker marker(trio_and_vissi());
  std::string entries;
  std::string list = many_readings(200, entries);
  ASSERT_GT(entries.size(), 511u);
  const std::string input = "trio " + list;

  EXPECT_EQ(marker.stress(input), entries.substr(0, 511));
  EXPECT_EQ(marker.stress_with_rule(input), entries.substr(0, 511));

  // Few entries and a long trace: the cut falls inside a trace line.
  std::string few_entries;
  std::string few = many_readings(22, few_entries);
  std::string full = few_entries + "\r\ntrio " + few;
  for (int i = 0; i < 22; ++i) full += "\r\nR: trio 16 tri-o (16\t.\t2+\t0)";
  ASSERT_GT(full.size(), 511u);
  EXPECT_EQ(marker.stress_with_rule("trio " + few), full.substr(0, 511));

  EXPECT_EQ(marker.stress_with_spec("trio", list.c_str(), 100000), entries);
}

TEST(StressmarkSelfTest, AllSamplesPass) {
  Marker marker(self_test_data());
  EXPECT_EQ(marker.test(), "OK");
}

TEST(StressmarkSelfTest, AllSamplesPassOnTheSampleData) {
  TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Marker marker(dir);
  EXPECT_EQ(marker.test(), "OK");
}

TEST(StressmarkSelfTest, ReportsEachFailingSampleOnALine) {
  Files files = self_test_data();
  // Without the rules of types 17 and 41, isa and hilja get no form.
  files["quantmark.rul"] = "16\tnna\t3\t\xA4" "2/3\n16\t.\t2+\t0\n19~02\t.\t3\t3\n26\t.\t2\t2\n";
  Marker marker(files);
  EXPECT_EQ(marker.test(),
            "Sisse: i's``a, ootasin: isa 17_S, aga sain: # 17_S\r\n"
            "Sisse: hilja, ootasin: hilja|h'ilja 41_D|41_D, aga sain: # 41_D|41_D\r\n");
}

TEST(StressmarkSelfTest, ReportsTheSamplesThatChangedSampleDataBreaks) {
  TempDir dir;
  morph::test::copy_sample_data(dir.path());
  // Drop the rule of type 17 and the rule that gives hilja its two forms.
  std::string kept;
  std::string rules = dir.read("quantmark.rul");
  size_t from = 0;
  while (from < rules.size()) {
    size_t end = rules.find('\n', from);
    std::string line = rules.substr(from, end == std::string::npos ? std::string::npos : end + 1 - from);
    if (line.rfind("17\t", 0) != 0 && line.rfind("41\tlja\t", 0) != 0) kept += line;
    from = end == std::string::npos ? rules.size() : end + 1;
  }
  ASSERT_LT(kept.size(), rules.size());
  dir.write("quantmark.rul", kept);
  Marker marker(dir);
  EXPECT_EQ(marker.test(),
            "Sisse: i's``a, ootasin: isa 17_S, aga sain: # 17_S\r\n"
            "Sisse: hilja, ootasin: hilja|h'ilja 41_D|41_D, aga sain: hilja 41_D|41_D\r\n");
}

TEST(StressmarkSelfTest, ComparesOnlyTheFormLine) {
  // The trace lines after the first CR are not compared; the marks in the
  // input of sample 1 are ignored.
  Files files = self_test_data();
  Marker marker(files);
  EXPECT_NE(marker.stress_with_rule("i's``a").find("\r\nR: isa 17 i-sa"), std::string::npos);
  EXPECT_EQ(marker.test(), "OK");
}

TEST(StressmarkSelfTest, LongReportIsCut) {
  Files files;
  std::string entries;
  files["declclass.txt"] = "trio\t" + many_readings(20, entries) + "\n";
  Marker marker(files);
  std::string report = marker.test();
  EXPECT_EQ(report.size(), 511u);
  EXPECT_EQ(report.substr(0, 50), "Sisse: i's``a, ootasin: isa 17_S, aga sain: # \r\nSi");
}

}  // namespace
}  // namespace stressmark_test

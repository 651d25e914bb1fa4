// The marker's calls into partword, watched through a test-only
// libpartword.so that records them: every list that syllabify returns (null
// included) is handed back to deleteResults before the next call, the empty
// word is not divided, and partword gets at most 255 bytes of a word.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/common/testenv.h"
#include "tests/stressmark/counting_partword.h"
#include "tests/stressmark/marker_fixture.h"

namespace stressmark_test {
namespace {

// Copies of libstressmark.so and libdeclclass.so beside the counting
// libpartword.so; the copy of the marker binds the stand-ins next to it.
class CountingFolder {
 public:
  CountingFolder() {
    const std::string lib = morph::test::library_dir();
    copy(lib + "/libstressmark.so.1", "libstressmark.so.1");
    copy(lib + "/libdeclclass.so.1", "libdeclclass.so.1");
    copy(STRESSMARK_COUNTING_PARTWORD, "libpartword.so.1");
  }
  std::string stressmark_path() const { return folder_.path() + "/libstressmark.so.1"; }

  // The counting partword's record; valid while the copy of the marker is
  // loaded, null when the marker bound another partword.
  PartwordCalls* calls() const {
    void* lib = dlopen((folder_.path() + "/libpartword.so.1").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (lib == nullptr) return nullptr;
    auto* calls = static_cast<PartwordCalls*>(dlsym(lib, "test_partword_calls"));
    dlclose(lib);
    return calls;
  }

 private:
  void copy(const std::string& from, const std::string& soname) const {
    std::filesystem::copy_file(from, folder_.path() + "/" + soname,
                               std::filesystem::copy_options::overwrite_existing);
  }
  morph::test::TempDir folder_;
};

std::string read_sample(const std::string& name) {
  std::ifstream in(morph::test::sample_data_dir() + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The sample data files the marker and declclass read.
Files sample_marker_files() {
  Files files;
  for (const char* name : {"chars.ini", "quantmark.rul", "quantmark.era", "declclass.txt"})
    files[name] = read_sample(name);
  return files;
}

// The calls of the log, for failure messages: S(word)=pointer, D(pointer).
std::string describe(const PartwordCalls& calls) {
  std::ostringstream text;
  for (int32_t i = 0; i < calls.logged; ++i) {
    const PartwordCall& call = calls.log[i];
    if (call.kind == kSyllabifyCall)
      text << " S(" << call.word << ")=" << call.pointer;
    else
      text << " D(" << call.pointer << ")";
  }
  return text.str();
}

// One marking with the counting partword behind the marker.
struct CountingMarker {
  CountingFolder folder;
  Marker marker;
  PartwordCalls* calls = nullptr;

  explicit CountingMarker(const Files& files) : marker(files, LibraryAt(folder.stressmark_path())) {
    calls = folder.calls();
    EXPECT_NE(calls, nullptr) << "the marker did not bind the counting partword";
  }

  // Runs one export call on a fresh record, and checks that each syllabify
  // was followed by one deleteResults of the list it returned before the
  // next syllabify, and that no list is out when the call has returned.
  void run(const std::string& what, const std::function<void()>& call) {
    ASSERT_NE(calls, nullptr);
    std::memset(static_cast<void*>(calls), 0, sizeof *calls);
    call();
    SCOPED_TRACE(what + ":" + describe(*calls));
    EXPECT_EQ(calls->protocol_errors, 0);
    EXPECT_EQ(calls->list_out, 0);
    EXPECT_EQ(calls->syllabify_calls, calls->delete_calls);
    for (int32_t i = 0; i < calls->logged; ++i) {
      EXPECT_EQ(calls->log[i].kind, i % 2 == 0 ? kSyllabifyCall : kDeleteCall) << "call " << i;
      if (i % 2 == 1) {
        EXPECT_EQ(calls->log[i].pointer, calls->log[i - 1].pointer) << "call " << i;
      }
    }
  }
};

TEST(StressmarkPartwordCalls, EveryListIsHandedBackOnTheSampleData) {
  CountingMarker m(sample_marker_files());
  ASSERT_NE(m.calls, nullptr);
  const char* inputs[] = {
      "i's``a", "trio", "muuseum", "vissi", "vissi 41", "hilja", "lauljanna",
      "kala 16_S",    // two divisions: the first record is handed back
      "laulma 27_V",  // a verb
      "kass 22_S",    // no division: null is handed back
  };
  for (const char* input : inputs) {
    m.run(std::string("stress ") + input, [&] { m.marker.stress(input); });
    EXPECT_GT(m.calls->syllabify_calls, 0) << input;
    m.run(std::string("stress_with_rule ") + input, [&] { m.marker.stress_with_rule(input); });
  }
  // The null list of a word without division is handed back too.
  m.run("stress kass 22_S", [&] { m.marker.stress("kass 22_S"); });
  EXPECT_EQ(m.calls->syllabify_calls, 1);
  EXPECT_EQ(m.calls->null_results, 1);

  m.run("stress_with_spec", [&] { EXPECT_EQ(m.marker.stress_with_spec("trio", "26_S|16_S"), "tr'io 26_S|trio 16_S"); });
  EXPECT_GT(m.calls->syllabify_calls, 0);
  m.run("test", [&] { EXPECT_EQ(m.marker.test(), "OK"); });
  EXPECT_GT(m.calls->syllabify_calls, 0);
}

TEST(StressmarkPartwordCalls, OneDivisionPerReadingAndPerAlternative) {
  CountingMarker m({
      {"quantmark.rul", "26\t.\t2\t2\n16\t.\t2+\t0/1/99\n27\t.\t1\t1\n41\t.\t2\t0\n"},
      {"quantmark.era", "vissi 41_D\n"},
  });
  ASSERT_NE(m.calls, nullptr);
  struct Case {
    const char* input;
    int32_t divisions;  // syllabify calls
    int32_t nulls;      // of them null
  } cases[] = {
      {"trio 26_S|16_S", 1 + 1 + 1 + 3, 0},
      {"kala 16_S", 1 + 3, 0},
      {"kala 16_S|16_S|6_S", 1 + 3, 0},  // the later readings are skipped
      {"laulma 27_V", 1 + 1, 0},         // "laul" for one syllable
      {"kass 16_S", 1, 1},               // no division, no rule for 0 syllables
      {"kass 16_S|26_S", 2, 2},          // counted anew for every reading
      {"vissi 41_D", 1 + 1, 0},          // the rule still runs for the trace
  };
  for (const Case& c : cases) {
    m.run(c.input, [&] { m.marker.stress_with_rule(c.input); });
    EXPECT_EQ(m.calls->syllabify_calls, c.divisions) << c.input;
    EXPECT_EQ(m.calls->null_results, c.nulls) << c.input;
  }
}

TEST(StressmarkPartwordCalls, EmptyWordIsNotDivided) {
  // Rules for every syllable count, none of whose patterns fits the empty
  // word.
  CountingMarker m({
      {"quantmark.rul", "16\t.\t0+\t1\n26\t.\t2\t2\n"},
      {"declclass.txt", "kala\t16_S\n"},
  });
  ASSERT_NE(m.calls, nullptr);
  struct Case {
    const char* input;
    const char* marking;  // stress_with_rule
  } cases[] = {
      {"'` 16_S", "\r\n# 16_S"},
      {"'`'`` 16_S|26_S", "\r\n# 16_S|26_S"},
      {" 16_S", "\r\n# 16_S"},
      {"'`", "\r\n# "},      // declclass is asked and has no list
      {"kala ", "\r\n# "},   // a word without readings
  };
  for (const Case& c : cases) {
    m.run(c.input, [&] { EXPECT_EQ(m.marker.stress_with_rule(c.input), c.marking); });
    EXPECT_EQ(m.calls->syllabify_calls, 0) << c.input;
  }
  for (const char* word : {"'`", "", static_cast<const char*>(nullptr)}) {
    const std::string what = std::string("stress_with_spec ") + (word != nullptr ? word : "null");
    m.run(what, [&] { EXPECT_EQ(m.marker.stress_with_spec(word, "16_S"), ""); });
    EXPECT_EQ(m.calls->syllabify_calls, 0) << what;
  }
}

TEST(StressmarkPartwordCalls, TemplateOnTheEmptyDivisionHandsBackItsList) {
  // "0" fits the empty word, and a rule for 0 syllables takes it: its
  // template is applied to the empty division.
  CountingMarker m(Files{{"quantmark.rul", "16\t0\t0+\t1/0\n"}});
  ASSERT_NE(m.calls, nullptr);
  m.run("'` 16_S", [&] { EXPECT_EQ(m.marker.stress("'` 16_S"), " 16_S| 16_S"); });
  for (int32_t i = 0; i < m.calls->logged; ++i)
    if (m.calls->log[i].kind == kSyllabifyCall) {
      EXPECT_EQ(m.calls->log[i].length, 0);
    }
}

TEST(StressmarkPartwordCalls, PartwordGetsAtMost255BytesOfTheWord) {
  CountingMarker m(Files{{"quantmark.rul", "16\t.\t1+\t1\n"}});
  ASSERT_NE(m.calls, nullptr);
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  for (size_t length : {1, 254, 255, 256, 300, 5000}) {
    std::string word;
    while (word.size() < length) word += letters[word.size() % letters.size()];
    const size_t expected = std::min<size_t>(length, 255);
    const std::function<void()> calls[] = {
        [&] { m.marker.stress(word + " 16_S"); },
        [&] { m.marker.stress_with_spec(word.c_str(), "16_S"); },
    };
    for (const auto& call : calls) {
      m.run("length " + std::to_string(length), call);
      ASSERT_EQ(m.calls->syllabify_calls, 1) << length;  // no division: no rule fits
      EXPECT_EQ(m.calls->log[0].length, static_cast<int32_t>(expected)) << length;
      EXPECT_EQ(std::string(m.calls->log[0].word), word.substr(0, expected)) << length;
    }
  }
}

}  // namespace
}  // namespace stressmark_test

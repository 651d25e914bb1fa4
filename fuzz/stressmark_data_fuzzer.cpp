// Runs the load routine of stressmark on arbitrary data files and stand-in
// files, marks a few words through the exports and runs the self-test, and
// runs the unload routine again, once per input.
//
// Input: records separated by NUL bytes; the first byte of a record picks
// the file (its value modulo the number of names below), the rest is
// appended to that file. The last name is no file: its lines are marked
// besides the fixed words. The files are written into an empty scratch
// directory, which is the current directory while the marker and the
// stand-ins load.
//
// As in the lexparse data fuzzer, the target links the marker's code and
// calls its load and unload routines. The stand-ins declclass and partword
// read their files only when they are loaded, so the target loads copies of
// them that carry no coverage counters (libFuzzer cannot follow a library
// that is unloaded again) afresh for every input, and the marker reaches them
// through the outside functions defined here.
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "include/stressmark.h"
#include "shared/outside.h"
#include "shared/textfile.h"
#include "stressmark/library.h"

namespace {

using morph::fuzz::ScratchDir;

// Every file the marker and its two stand-ins read; null: the words to mark.
const char* const kFiles[] = {
    "chars.ini", "quantmark.rul", "quantmark.era", "declclass.txt", "partword.txt", nullptr,
};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

const char* const kWords[] = {
    "trio",       "vissi",  "vissi 41",      "vissi 41_D", "Vissi",       "muuseum 19_S~02_S|02_S",
    "lauljanna",  "laulma", "laulma 27_V",   "hilja",      "i's``a 17_S", "kala 16_S|16_S||",
    "XXX",        "",       " 16_S",         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa 26_S",
};

// Longest word line of an input that is marked.
constexpr size_t kMaxWordLine = 1024;

// The outside functions of the stand-ins loaded for the current input.
struct Standins {
  void* declclass = nullptr;
  void* partword = nullptr;
  int32_t(MORPH_CALL* find_types)(const char*, char*, int32_t, int32_t) = nullptr;
  SyllableRecord*(MORPH_CALL* syllabify)(const char*) = nullptr;
  int32_t(MORPH_CALL* delete_results)(SyllableRecord*) = nullptr;

  static void* open_copy(const char* name) {
    const std::string path = std::string(MORPH_LIB_DIR) + "/lib" + name + "_reloadable.so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      std::fprintf(stderr, "%s\n", dlerror());
      std::abort();
    }
    return handle;
  }

  // Loads both stand-ins with the current directory as their data directory.
  void open() {
    declclass = open_copy("declclass");
    partword = open_copy("partword");
    find_types = reinterpret_cast<decltype(find_types)>(dlsym(declclass, "FindTypes"));
    syllabify = reinterpret_cast<decltype(syllabify)>(dlsym(partword, "syllabify"));
    delete_results = reinterpret_cast<decltype(delete_results)>(dlsym(partword, "deleteResults"));
    if (!find_types || !syllabify || !delete_results) std::abort();
  }

  void close() {
    if (declclass) dlclose(declclass);
    if (partword) dlclose(partword);
    *this = Standins();
  }
};

ScratchDir* scratch = nullptr;
Standins standins;

// stress and stress_with_rule write at most STRESSMARK_RESULT_BYTES bytes.
void mark(void(MORPH_CALL* fn)(char*), std::string_view word) {
  std::vector<char> buffer(std::max<size_t>(STRESSMARK_RESULT_BYTES, word.size() + 1), '\x7F');
  std::memcpy(buffer.data(), word.data(), word.size());
  buffer[word.size()] = '\0';
  fn(buffer.data());
  if (std::memchr(buffer.data(), 0, STRESSMARK_RESULT_BYTES) == nullptr) std::abort();
}

void mark_word(const std::string& word) {
  mark(stress, word);
  mark(stress_with_rule, word);
  char output[40];
  stress_with_spec(word.c_str(), "16_S|41_D", output, sizeof output);
  if (std::memchr(output, 0, sizeof output) == nullptr) std::abort();
}

}  // namespace

// The outside functions that the marker's code calls.
extern "C" int32_t MORPH_CALL FindTypes(const char* word, char* buffer, int32_t size, int32_t markup) {
  return standins.find_types(word, buffer, size, markup);
}
extern "C" SyllableRecord* MORPH_CALL syllabify(const char* word) { return standins.syllabify(word); }
extern "C" int32_t MORPH_CALL deleteResults(SyllableRecord* first) { return standins.delete_results(first); }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch = morph::fuzz::enter_scratch_dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stressmark::unload_marker();
  standins.close();
  scratch->empty();
  std::vector<std::string> words(std::begin(kWords), std::end(kWords));
  morph::fuzz::for_each_record(data, size, [&words](uint8_t selector, std::string_view bytes) {
    const char* name = kFiles[selector % kFileCount];
    if (name != nullptr) {
      scratch->write(name, bytes);
    } else {
      for (const std::string& line : morph::split_lines(bytes, morph::LoneCr::ends_line))
        words.push_back(line.substr(0, kMaxWordLine));
    }
  });
  standins.open();
  stressmark::load_marker();
  // After a failed load (a read error) every export returns at once.
  for (const std::string& word : words) mark_word(word);
  char report[STRESSMARK_RESULT_BYTES];
  test(report);
  if (std::memchr(report, 0, sizeof report) == nullptr) std::abort();
  stressmark::unload_marker();
  return 0;
}

// Runs the load routine of inflector on arbitrary data files, synthesises a
// few words through both exports, and runs the unload routine again, once
// per input.
//
// Input: records separated by NUL bytes; the first byte of a record picks
// the file (its value modulo the number of names below), the rest is
// appended to that file. The files are written into an empty scratch
// directory, which is the current directory while the library loads.
// "fcodes.ini", "form.rul" and "form.exc" always exist, empty when the
// input holds none of them (a missing one ends the process by design);
// "form.ndx" exists only when the input holds it, and is then as new as
// "form.exc", so it is taken as current and must be checked.
//
// As in the lexparse data fuzzer, the target links the library's code and
// calls its load and unload routines. The outside stand-ins are loaded once
// with the target, from the directory the target starts in (fuzz/run.sh
// starts it in a copy of the sample data); the library's constructor also
// loads the sample data there once.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "include/inflector.h"
#include "inflector/library.h"

namespace {

using morph::fuzz::ScratchDir;

// Every file inflector reads, with the index it reads or writes.
const char* const kFiles[] = {"fcodes.ini", "form.rul", "form.exc", "form.ndx"};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];
constexpr size_t kTextFiles = 3;

// Sample words of several types, a verb, an indeclinable, marks and words
// without types or of the length limits.
const char* const kWords[] = {
    "maja", "kala", "isa",  "vesi", "trio", "muuseum", "jalg", "laulma", "hilja", "vissi", "ma'ja", "lauljanna",
    "",     "ma",   "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};

constexpr int32_t kCapacities[] = {0, 1, 7, 200};
// Characters that paradigmaString appends at most per formatted record.
constexpr size_t kTextPerRecord = 367;

ScratchDir* scratch = nullptr;

void synthesize(const char* word, int32_t capacity, int32_t namingMode) {
  // Exactly the room of `capacity` records, so that a write beyond shows.
  const size_t slots = capacity > 0 ? static_cast<size_t>(capacity) : 0;
  std::unique_ptr<uint8_t[]> records(new uint8_t[slots * INFLECTOR_FORM_RECORD_SIZE]);
  if (SynthesizeForms(word, 0, namingMode, records.get(), capacity) < 0) std::abort();
}

void paradigm(const char* word, int32_t capacity, int32_t markup, int32_t style) {
  const size_t slots = capacity > 0 ? static_cast<size_t>(capacity) : 0;
  const size_t bytes = 2 + slots * kTextPerRecord + 1;
  std::unique_ptr<char[]> text(new char[bytes]);
  std::memcpy(text.get(), "x|", 3);
  if (paradigmaString(word, markup, 0, text.get(), capacity, style) < 0) std::abort();
  if (std::memchr(text.get(), 0, bytes) == nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch = morph::fuzz::enter_scratch_dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  inflector::unload_library();
  scratch->empty();
  for (size_t i = 0; i < kTextFiles; ++i) scratch->write(kFiles[i], "");
  morph::fuzz::for_each_record(data, size, [](uint8_t selector, std::string_view bytes) {
    scratch->write(kFiles[selector % kFileCount], bytes);
  });
  inflector::load_library();
  if (inflector_load_status() != 0) std::abort();
  int round = 0;
  for (const char* word : kWords) {
    const int32_t capacity = kCapacities[round % (sizeof kCapacities / sizeof kCapacities[0])];
    synthesize(word, capacity, round % 3);
    paradigm(word, capacity, round & 1, round % 2 == 0 ? 0 : 1);
    ++round;
  }
  inflector::unload_library();
  return 0;
}

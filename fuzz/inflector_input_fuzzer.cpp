// Drives SynthesizeForms and paradigmaString of inflector, loaded once on a
// scratch copy of the sample data, with arbitrary words, markup flags,
// naming modes, capacities and styles.
//
// Input: byte 0 picks the export (bit 0) and whether the text buffer of
// paradigmaString starts empty (bit 1); byte 1 picks the capacity; bytes 2,
// 3 and 4 are the naming mode, the markup flag and the style (as signed
// bytes, so that 0, 1, 2 and negative values all come up); the rest is the
// word up to its first NUL, and after that NUL the text that the text buffer
// holds before the call. Every record array and text buffer has exactly the
// size that include/inflector.h asks for, so that AddressSanitizer sees any
// write beyond it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "include/inflector.h"

namespace {

constexpr int32_t kCapacities[] = {-3, 0, 1, 2, 5, 30, 120, 400};
// Characters that paradigmaString appends at most per formatted record.
constexpr size_t kTextPerRecord = 367;
constexpr uint8_t kUntouched = 0xA5;

struct InflectorExports {
  int32_t(MORPH_CALL* synthesize_forms)(const char*, int32_t, int32_t, void*, int32_t) = nullptr;
  int32_t(MORPH_CALL* paradigma_string)(const char*, int32_t, int32_t, char*, int32_t, int32_t) = nullptr;

  // Looks up every export in lib; false when one is missing.
  bool bind(const morph::LoadedLibrary& lib) {
    synthesize_forms = lib.function<decltype(synthesize_forms)>("SynthesizeForms");
    paradigma_string = lib.function<decltype(paradigma_string)>("paradigmaString");
    return synthesize_forms && paradigma_string;
  }
};

using Session = morph::fuzz::InputSession<InflectorExports>;

Session* session = nullptr;

bool terminated(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

// A record that generation wrote holds NUL-terminated texts in its fields and
// at most five forms.
void check_records(const uint8_t* records, int32_t capacity, int32_t count) {
  const int32_t written = std::min(capacity, count);
  for (int32_t i = 0; i < written; ++i) {
    InflectorFormRecord record;
    std::memcpy(&record, records + static_cast<size_t>(i) * INFLECTOR_FORM_RECORD_SIZE, sizeof record);
    const uint8_t* first = records + static_cast<size_t>(i) * INFLECTOR_FORM_RECORD_SIZE;
    if (std::all_of(first, first + 4, [](uint8_t b) { return b == kUntouched; })) continue;  // left unwritten
    if (record.formCount < 0 || record.formCount > INFLECTOR_FORM_SLOTS) std::abort();
    if (!terminated(record.pos, sizeof record.pos) || !terminated(record.formName, sizeof record.formName))
      std::abort();
    for (int32_t j = 0; j < record.formCount; ++j)
      if (!terminated(record.forms[j].text, sizeof record.forms[j].text)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  session = new Session;
  session->start("inflector");
  // The library stays loaded; it has written form.ndx into this directory
  // and reads no file after its load.
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  InflectorExports& inflector = session->exports;
  const int32_t capacity = kCapacities[data[1] % (sizeof kCapacities / sizeof kCapacities[0])];
  const int32_t naming_mode = static_cast<int8_t>(data[2]);
  const int32_t markup = static_cast<int8_t>(data[3]);
  const int32_t style = static_cast<int8_t>(data[4]);
  const std::string rest(reinterpret_cast<const char*>(data + 5), size - 5);
  const size_t nul = rest.find('\0');
  const std::string word = rest.substr(0, nul);
  const size_t slots = capacity > 0 ? static_cast<size_t>(capacity) : 0;

  if ((data[0] & 1) == 0) {
    std::unique_ptr<uint8_t[]> records(new uint8_t[slots * INFLECTOR_FORM_RECORD_SIZE]);
    std::memset(records.get(), kUntouched, slots * INFLECTOR_FORM_RECORD_SIZE);
    const int32_t count = inflector.synthesize_forms(word.c_str(), markup, naming_mode, records.get(), capacity);
    if (count < 0) std::abort();
    check_records(records.get(), capacity, count);
    return 0;
  }

  const std::string before = (data[0] & 2) || nul == std::string::npos ? std::string() : rest.substr(nul + 1);
  const std::string initial = before.substr(0, before.find('\0'));
  const size_t bytes = initial.size() + slots * kTextPerRecord + 1;
  std::unique_ptr<char[]> text(new char[bytes]);
  std::memcpy(text.get(), initial.c_str(), initial.size() + 1);
  const int32_t count =
      inflector.paradigma_string(word.c_str(), markup, naming_mode, text.get(), capacity, style);
  if (count < 0) std::abort();
  // The caller's text stays in front, and the result ends within the buffer.
  if (std::memcmp(text.get(), initial.data(), initial.size()) != 0) std::abort();
  if (!terminated(text.get(), bytes)) std::abort();
  return 0;
}

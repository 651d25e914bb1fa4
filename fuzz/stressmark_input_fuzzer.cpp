// Drives stress, stress_with_rule, stress_with_spec and test of stressmark,
// loaded once on a scratch copy of the sample data, with arbitrary input.
//
// Input: byte 0 picks the export (bits 0-1) and, for stress_with_spec, a null
// word (bit 2) or a null specification (bit 3); byte 1 picks the output size
// of stress_with_spec; the rest is the text to mark. stress_with_spec takes
// the text up to its first NUL as the word and the text after it as the
// specification. Each marking starts from a clean per-call state, so an input
// gives the same run whatever came before it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "include/stressmark.h"

namespace {

// Output sizes of stress_with_spec: nothing is written below 1.
constexpr int32_t kSpecSizes[] = {-7, 0, 1, 2, 12, 100, 512, 4096};

struct StressmarkExports {
  void(MORPH_CALL* stress)(char*) = nullptr;
  void(MORPH_CALL* stress_with_rule)(char*) = nullptr;
  void(MORPH_CALL* stress_with_spec)(const char*, const char*, char*, int32_t) = nullptr;
  void(MORPH_CALL* test)(char*) = nullptr;

  // Looks up every export in lib; false when one is missing.
  bool bind(const morph::LoadedLibrary& lib) {
    stress = lib.function<decltype(stress)>("stress");
    stress_with_rule = lib.function<decltype(stress_with_rule)>("stress_with_rule");
    stress_with_spec = lib.function<decltype(stress_with_spec)>("stress_with_spec");
    test = lib.function<decltype(test)>("test");
    return stress && stress_with_rule && stress_with_spec && test;
  }
};

using Session = morph::fuzz::InputSession<StressmarkExports>;

Session* session = nullptr;

// Calls an export that reads the buffer's text and writes at most
// STRESSMARK_RESULT_BYTES bytes back, on a buffer of exactly that size or
// the text and its NUL when they are longer; bytes past the result limit
// must keep the input.
void call_on_buffer(void(MORPH_CALL* fn)(char*), std::string_view text) {
  const size_t size = std::max<size_t>(STRESSMARK_RESULT_BYTES, text.size() + 1);
  std::unique_ptr<char[]> buffer(new char[size]);
  std::memcpy(buffer.get(), text.data(), text.size());
  std::memset(buffer.get() + text.size(), 0x7F, size - text.size());
  buffer[text.size()] = '\0';
  const std::string before(buffer.get(), size);
  fn(buffer.get());
  if (std::memchr(buffer.get(), 0, STRESSMARK_RESULT_BYTES) == nullptr) std::abort();
  if (std::memcmp(buffer.get() + STRESSMARK_RESULT_BYTES, before.data() + STRESSMARK_RESULT_BYTES,
                  size - STRESSMARK_RESULT_BYTES) != 0)
    std::abort();
}

// stress_with_spec on an output of exactly max(size, 0) bytes: nothing
// written below size 1, else a NUL within size bytes.
void call_with_spec(const char* word, const char* specification, int32_t size) {
  const size_t bytes = size > 0 ? static_cast<size_t>(size) : 0;
  std::unique_ptr<char[]> output(new char[bytes + 1]);
  std::memset(output.get(), 0x7F, bytes + 1);
  session->exports.stress_with_spec(word, specification, output.get(), size);
  if (output[bytes] != 0x7F) std::abort();
  if (bytes > 0 && std::memchr(output.get(), 0, bytes) == nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  session = new Session;
  session->start("stressmark");
  // The library stays loaded and reads no file after its load.
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  StressmarkExports& marker = session->exports;
  const uint8_t choice = data[0];
  const int32_t spec_size = kSpecSizes[data[1] % (sizeof kSpecSizes / sizeof kSpecSizes[0])];
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  // The text up to its first NUL: what a NUL-terminated buffer holds.
  const std::string_view marked(text.c_str());
  switch (choice & 3) {
    case 0:
      call_on_buffer(marker.stress, marked);
      break;
    case 1:
      call_on_buffer(marker.stress_with_rule, marked);
      break;
    case 2: {
      const size_t nul = text.find('\0');
      const std::string word = text.substr(0, nul);
      const std::string specification = nul == std::string::npos ? std::string() : text.substr(nul + 1);
      call_with_spec((choice & 4) ? nullptr : word.c_str(), (choice & 8) ? nullptr : specification.c_str(),
                     spec_size);
      break;
    }
    default:
      // The self-test ignores the buffer's text; then the text is marked
      // again, after the samples changed the per-call state.
      call_on_buffer(marker.test, marked);
      call_on_buffer(marker.stress_with_rule, marked);
      break;
  }
  return 0;
}

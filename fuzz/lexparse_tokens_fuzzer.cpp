// Drives analyys, analyys_w, tyybituvastus and the switches of lexparse,
// loaded once on a scratch copy of the sample data, with arbitrary input.
//
// Input: byte 0 sets the switches (bits 0-1 output format, 2 dictionary
// check, 3 derivations, 4 compounds, 5 headword mode), byte 1 picks the
// buffer size, byte 2 the export; the rest is the token. Every input sets
// every switch, which also empties the analysis cache, so an input gives the
// same run whatever came before it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"

namespace {

using morph::fuzz::LexparseExports;

constexpr uint16_t kSizes[] = {0, 1, 2, 9, 64, 256, 4000, 65535};

struct Session : morph::fuzz::InputSession<LexparseExports> {
  int headword = -1;
};

Session* session = nullptr;

// Calls an export that writes a NUL-terminated result of at most size units
// into a buffer of exactly max(size, token + NUL) units, and checks that
// contract.
template <class Unit, class Export>
void call_with_buffer(Export fn, const Unit* token, size_t length, uint16_t size) {
  const size_t units = std::max<size_t>(size, length + 1);
  std::unique_ptr<Unit[]> buffer(new Unit[units]);
  std::memcpy(buffer.get(), token, length * sizeof(Unit));
  buffer[length] = 0;
  for (size_t i = length + 1; i < units; ++i) buffer[i] = 0x7F;
  fn(buffer.get(), size);
  if (size == 0) {
    if (std::memcmp(buffer.get(), token, length * sizeof(Unit)) != 0 || buffer[length] != 0) std::abort();
    return;
  }
  bool terminated = false;
  for (size_t i = 0; i < size && !terminated; ++i) terminated = buffer[i] == 0;
  if (!terminated) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  session = new Session;
  session->start("lexparse");
  // The library stays loaded; it reads nothing more but "form-tab" and
  // "form-tab.ls" when headword mode is switched, from this directory.
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  LexparseExports& lex = session->exports;
  const uint8_t switches = data[0];
  const int headword = (switches >> 5) & 1;
  if (headword != session->headword) {
    lex.sea_marksqna(static_cast<uint8_t>(headword));
    session->headword = headword;
  }
  lex.sea_vxljundvorm(switches & 3);
  lex.sea_sqnastikuga((switches >> 2) & 1);
  lex.sea_tuletusega((switches >> 3) & 1);
  lex.sea_liitsqna((switches >> 4) & 1);
  const uint16_t buffer_size = kSizes[data[1] % (sizeof kSizes / sizeof kSizes[0])];
  const char* token = reinterpret_cast<const char*>(data + 3);
  const size_t length = size - 3;
  switch (data[2] % 4) {
    case 0:
      call_with_buffer<char>(lex.analyys, token, length, buffer_size);
      break;
    case 1: {
      // The token's bytes in pairs, as 16-bit units.
      std::u16string units(length / 2, u'\0');
      std::memcpy(units.data(), token, units.size() * 2);
      call_with_buffer<uint16_t>(lex.analyys_w, reinterpret_cast<const uint16_t*>(units.data()), units.size(),
                                 buffer_size);
      break;
    }
    case 2:
      call_with_buffer<char>(lex.tyybituvastus, token, length, buffer_size);
      break;
    default:
      // The same token twice: the second answer comes from the cache.
      call_with_buffer<char>(lex.analyys, token, length, buffer_size);
      call_with_buffer<char>(lex.analyys, token, length, buffer_size);
      call_with_buffer<char>(lex.tyybituvastus, token, length, buffer_size);
      break;
  }
  return 0;
}

// The exports of lexparse and the load and unload routines. Nothing escapes
// an export: every one catches everything at its boundary.
#include <cstring>
#include <string>

#include "include/lexparse.h"
#include "lexparse/caches.h"
#include "lexparse/driver.h"
#include "lexparse/ending_table.h"
#include "lexparse/state.h"
#include "shared/cp1257.h"
#include "shared/textutil.h"

namespace {

using lexparse::state;

__attribute__((constructor)) void lexparse_load() { lexparse::init_library(); }
__attribute__((destructor)) void lexparse_unload() { lexparse::release_tables(); }

bool ready() { return state != nullptr && !state->load_failed; }

// After a failed load an analysis export writes the empty text (nothing for
// size 0) and returns.
template <class Unit>
void write_empty(Unit* buffer, uint16_t size) {
  if (buffer != nullptr && size > 0) buffer[0] = 0;
}

std::u16string text16(const uint16_t* buffer) {
  std::u16string text;
  for (const uint16_t* p = buffer; *p != 0; ++p) text.push_back(static_cast<char16_t>(*p));
  return text;
}

// Every switch clears the analysis cache, also when the value is unchanged.
// Any byte other than 0 switches on.
template <class F>
void run_switch(F&& f) {
  if (!ready()) return;
  try {
    f();
    lexparse::clear_cache();
  } catch (...) {
    try {
      lexparse::clear_cache();
    } catch (...) {
    }
  }
}

}  // namespace

extern "C" {

MORPH_EXPORT void MORPH_CALL analyys(char* buffer, uint16_t size) {
  if (buffer == nullptr) return;
  if (!ready()) return write_empty(buffer, size);
  try {
    const std::string result = lexparse::analyse_line_guarded(std::string(buffer));
    morph::copy_to_buffer(buffer, size, result);
  } catch (...) {
    write_empty(buffer, size);
  }
}

MORPH_EXPORT void MORPH_CALL analyys_w(uint16_t* buffer, uint16_t size) {
  if (buffer == nullptr) return;
  if (!ready()) return write_empty(buffer, size);
  try {
    const std::string token = morph::utf16_to_cp1257(text16(buffer));
    const std::string result = lexparse::analyse_line_guarded(token);
    morph::copy_to_buffer16(buffer, size, morph::cp1257_to_utf16(result));
  } catch (...) {
    write_empty(buffer, size);
  }
}

// The text goes to the type cache as it is: not cleaned, not lower-cased,
// and without regard to the busy flag.
MORPH_EXPORT void MORPH_CALL tyybituvastus(char* buffer, uint16_t size) {
  if (buffer == nullptr) return;
  if (!ready()) return write_empty(buffer, size);
  try {
    const std::string list = lexparse::find_types_cached(std::string(buffer));
    morph::copy_to_buffer(buffer, size, list);
  } catch (...) {
    write_empty(buffer, size);
  }
}

// Without "fcodes.ini" nothing happens at all, not even the cache clearing.
MORPH_EXPORT void MORPH_CALL sea_vxljundvorm(uint16_t value) {
  if (!ready() || !state->fcodes_found) return;
  run_switch([value] {
    if (value <= 3) state->output_format = static_cast<uint16_t>(value + 1);
  });
}

MORPH_EXPORT void MORPH_CALL sea_sqnastikuga(uint8_t on) {
  run_switch([on] { state->dictionary_check = on != 0; });
}

MORPH_EXPORT void MORPH_CALL sea_tuletusega(uint8_t on) {
  run_switch([on] { state->derivations = on != 0; });
}

MORPH_EXPORT void MORPH_CALL sea_liitsqna(uint8_t on) {
  run_switch([on] { state->compounds = on != 0; });
}

// A read error during the reload keeps the table of the previous load (the
// reader puts a table in place only when it was read whole); the call then
// returns quietly, and the cache is cleared in any case.
MORPH_EXPORT void MORPH_CALL sea_marksqna(uint8_t on) {
  run_switch([on] {
    state->headword_mode = on != 0;
    lexparse::load_ending_table();
  });
}

MORPH_EXPORT int32_t MORPH_CALL lexparse_load_status(void) { return ready() ? 0 : 1; }

}  // extern "C"

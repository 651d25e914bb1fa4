// Preloaded (LD_PRELOAD) into a program that uses lexparse, this library
// takes the calls that lexparse makes of the stem generator and the type
// detector, appends each one's arguments to the file that MORPH_RECORD_CALLS
// names, and passes the call on to the library that lexparse loaded.
//   L<TAB>stem<TAB>type number<TAB>stem code
//   T<TAB>word<TAB>size<TAB>markup
// stand_in_replay repeats such a record, to time the outside calls alone.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "shared/outside.h"

namespace {

// The function of the stand-in that lexparse loaded; null when it is not
// loaded.
void* loaded_function(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  return handle ? dlsym(handle, name) : nullptr;
}

void record(char kind, const char* text, int32_t a, const char* b) {
  static FILE* out = [] {
    const char* name = std::getenv("MORPH_RECORD_CALLS");
    return name ? std::fopen(name, "w") : nullptr;
  }();
  if (out) std::fprintf(out, "%c\t%s\t%d\t%s\n", kind, text ? text : "", a, b ? b : "");
}

}  // namespace

extern "C" int32_t MORPH_CALL CreateLemma(const char* stem, int32_t typeNumber, const char* stemCode, char* lemmas,
                                          int32_t size, char* lemmas2, int32_t size2, int32_t flag) {
  using Fn = decltype(&CreateLemma);
  static Fn next = reinterpret_cast<Fn>(loaded_function("libwordbase.so.1", "CreateLemma"));
  record('L', stem, typeNumber, stemCode);
  return next ? next(stem, typeNumber, stemCode, lemmas, size, lemmas2, size2, flag) : 0;
}

extern "C" int32_t MORPH_CALL FindTypes(const char* word, char* buffer, int32_t size, int32_t markup) {
  using Fn = decltype(&FindTypes);
  static Fn next = reinterpret_cast<Fn>(loaded_function("libdeclclass.so.1", "FindTypes"));
  char markup_text[16];
  std::snprintf(markup_text, sizeof markup_text, "%d", markup);
  record('T', word, size, markup_text);
  return next ? next(word, buffer, size, markup) : 0;
}

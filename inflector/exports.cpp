// The library's boundary: the global generator, built at load and destroyed
// at unload, and the exports. Nothing escapes an export.
#include <new>

#include "inflector/form_generator.h"
#include "inflector/library.h"
#include "inflector/load_errors.h"
#include "inflector/paradigm_text.h"
#include "include/inflector.h"

namespace {

inflector::FormGenerator* g_generator = nullptr;

__attribute__((constructor)) void load_inflector() { inflector::load_library(); }

__attribute__((destructor)) void unload_inflector() { inflector::unload_library(); }

}  // namespace

namespace inflector {

void load_library() {
  unload_library();
  try {
    g_generator = new FormGenerator("fcodes.ini", "form.rul", "form.exc");
  } catch (const std::bad_alloc&) {
    fail_out_of_memory();
  } catch (...) {
    g_generator = nullptr;
  }
}

void unload_library() {
  delete g_generator;
  g_generator = nullptr;
}

}  // namespace inflector

extern "C" int32_t MORPH_CALL SynthesizeForms(const char* word, int32_t markup, int32_t namingMode, void* records,
                                              int32_t capacity) {
  if (g_generator == nullptr) return 0;
  try {
    return g_generator->synthesize(word, markup, namingMode, static_cast<unsigned char*>(records), capacity);
  } catch (...) {
    return 0;
  }
}

extern "C" int32_t MORPH_CALL paradigmaString(const char* word, int32_t markup, int32_t namingMode, char* textBuffer,
                                              int32_t capacity, int32_t style) {
  if (g_generator == nullptr) return 0;
  try {
    return inflector::paradigm_string(*g_generator, word, markup, namingMode, textBuffer, capacity, style);
  } catch (...) {
    return 0;
  }
}

extern "C" int32_t MORPH_CALL inflector_load_status(void) { return g_generator != nullptr ? 0 : 1; }

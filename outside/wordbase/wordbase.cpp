// Placeholder: replaced by the data-driven stand-in.
#include "shared/outside.h"
#include "shared/textutil.h"
extern "C" int32_t MORPH_CALL CreateLemma(const char*, int32_t, const char*, char* lemmas, int32_t size, char* lemmas2,
                                          int32_t size2, int32_t) {
  if (size > 0) morph::copy_to_buffer(lemmas, static_cast<size_t>(size), "");
  if (size2 > 0) morph::copy_to_buffer(lemmas2, static_cast<size_t>(size2), "");
  return 0;
}
extern "C" int32_t MORPH_CALL CreateFormsOnArray(const char*, int32_t, void*, int32_t, int32_t) { return -1; }

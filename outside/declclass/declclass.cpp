// Placeholder: replaced by the data-driven stand-in.
#include "shared/outside.h"
#include "shared/textutil.h"
extern "C" int32_t MORPH_CALL FindTypes(const char*, char* buffer, int32_t size, int32_t) {
  if (size > 0) morph::copy_to_buffer(buffer, static_cast<size_t>(size), "");
  return 0;
}

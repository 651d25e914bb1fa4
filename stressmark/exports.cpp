// Placeholder exports.
#include "include/stressmark.h"
extern "C" int32_t MORPH_CALL stressmark_load_status(void) { return 0; }

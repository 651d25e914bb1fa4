// Placeholder exports.
#include "include/lexparse.h"
extern "C" int32_t MORPH_CALL lexparse_load_status(void) { return 0; }

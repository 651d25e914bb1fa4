// Placeholder exports.
#include "include/inflector.h"
extern "C" int32_t MORPH_CALL inflector_load_status(void) { return 0; }

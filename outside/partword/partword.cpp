// Placeholder: replaced by the data-driven stand-in.
#include "shared/outside.h"
extern "C" SyllableRecord* MORPH_CALL syllabify(const char*) { return nullptr; }
extern "C" int32_t MORPH_CALL deleteResults(SyllableRecord*) { return 0; }

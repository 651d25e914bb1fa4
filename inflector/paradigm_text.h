// The paradigm as text, in the compact or the headed style.
#ifndef INFLECTOR_PARADIGM_TEXT_H
#define INFLECTOR_PARADIGM_TEXT_H

#include <cstdint>
#include <string>

#include "inflector/form_generator.h"

namespace inflector {

// The text of the written records of a working array of `shown` records,
// appended after a caller's text that is empty or not (`textEmpty`).
std::string format_paradigm(const unsigned char* records, int32_t shown, bool textEmpty, int32_t style);

// Synthesises the word into a working array of `capacity` records and
// appends the text of at most capacity of them at the NUL of textBuffer.
// Returns the count of the synthesis.
int32_t paradigm_string(const FormGenerator& generator, const char* word, int32_t markup, int32_t namingMode,
                        char* textBuffer, int32_t capacity, int32_t style);

}  // namespace inflector

#endif

// Syllable division through partword.
#ifndef STRESSMARK_SYLLABLES_H
#define STRESSMARK_SYLLABLES_H

#include <cstdint>
#include <string>
#include <string_view>

#include "stressmark/char_classes.h"

namespace stressmark {

// Longest word handed to partword; longer words are cut.
constexpr size_t kMaxSyllabifyWord = 255;

struct SyllableCount {
  int32_t count = 0;
  std::string hyphenated;
};

// The greatest syllable count among the word's divisions and its division
// (the first of equal counts); 0 and the empty text when there is none.
SyllableCount count_syllables(std::string_view word);

// Divides the hyphenated form afresh (taking the last division partword
// gives) and marks it with one template alternative.
std::string mark_alternatives(const ClassSets& classes, std::string_view hyphenated, std::string_view alternative);

}  // namespace stressmark

#endif

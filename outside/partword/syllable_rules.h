// Division of a word into syllables by the rules of Estonian syllabification.
#ifndef OUTSIDE_PARTWORD_SYLLABLE_RULES_H
#define OUTSIDE_PARTWORD_SYLLABLE_RULES_H

#include <string>

namespace partword {

struct Division {
  std::string text;  // syllables separated by "-"
  int count = 0;     // number of syllables; 0 when the word has none
};

// Divides a code page 1257 word. A "-" already in the word is kept as a
// boundary; empty pieces between "-" are dropped.
Division divide_by_rules(const std::string& word);

}  // namespace partword

#endif

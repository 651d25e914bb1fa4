// The order of the exceptional forms within a type, and the searches and
// sorts over the per-type arrays of entry numbers.
#ifndef INFLECTOR_EXCEPTION_INDEX_H
#define INFLECTOR_EXCEPTION_INDEX_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "inflector/exception_registry.h"

namespace inflector {

// Parts of at most this many numbers are left to the final insertion sort.
constexpr size_t kQuicksortCutoff = 16;

// True when entry a sorts before entry b: by lemma without marks, then by
// form code (unsigned bytes, a prefix first), then by flag ("%" first, "+"
// last, every other flag between them and equal to one another).
bool entryLess(uint16_t a, uint16_t b, const std::vector<ExceptionEntry>& entries);

// Sorts one type's entry numbers by entryLess: a quicksort with a median of
// three down to parts of 16, then one insertion sort. Not stable.
void sortEntryNumbers(std::vector<uint16_t>& numbers, const std::vector<ExceptionEntry>& entries);

// The first position whose entry's lemma does not sort below the word, or
// the array's length.
size_t lemmaLowerBound(const std::vector<uint16_t>& numbers, const std::vector<ExceptionEntry>& entries,
                       const char* word);

}  // namespace inflector

#endif

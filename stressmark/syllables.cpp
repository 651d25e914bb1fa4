#include "stressmark/syllables.h"

#include <cstring>

#include "shared/outside.h"
#include "shared/textutil.h"
#include "stressmark/patterns.h"

namespace stressmark {

namespace {

// Calls syllabify with at most kMaxSyllabifyWord bytes of the word.
SyllableRecord* divide(std::string_view word) {
  char buffer[kMaxSyllabifyWord + 1];
  size_t n = word.size() < kMaxSyllabifyWord ? word.size() : kMaxSyllabifyWord;
  std::memcpy(buffer, word.data(), n);
  buffer[n] = '\0';
  return syllabify(buffer);
}

// A record's text: at most its 128 bytes, up to its NUL.
std::string record_text(const SyllableRecord* record) { return morph::bounded_text(record->text, SYLLABLE_TEXT_SIZE); }

// Hands the list back to partword however the walk over it ends.
struct SyllableList {
  SyllableRecord* first;
  explicit SyllableList(SyllableRecord* f) : first(f) {}
  ~SyllableList() { deleteResults(first); }
  SyllableList(const SyllableList&) = delete;
  SyllableList& operator=(const SyllableList&) = delete;
};

}  // namespace

SyllableCount count_syllables(std::string_view word) {
  SyllableCount best;
  if (word.empty()) return best;
  SyllableList list(divide(word));
  for (const SyllableRecord* r = list.first; r != nullptr; r = r->next) {
    if (r->count > best.count) {
      best.count = r->count;
      best.hyphenated = record_text(r);
    }
  }
  return best;
}

std::string mark_alternatives(const ClassSets& classes, std::string_view hyphenated, std::string_view alternative) {
  std::string division;
  {
    SyllableList list(divide(hyphenated));
    for (const SyllableRecord* r = list.first; r != nullptr; r = r->next)
      if (r->next == nullptr) division = record_text(r);
  }
  return apply_marks(classes, division, alternative);
}

}  // namespace stressmark

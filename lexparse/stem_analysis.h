// Stem and ending analysis: every split of a word into a stem and an ending
// is tried against the ending table, and each fitting stem class is turned
// into lemma candidates and their type codes.
#ifndef LEXPARSE_STEM_ANALYSIS_H
#define LEXPARSE_STEM_ANALYSIS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexparse/analysis_record.h"
#include "lexparse/ending_table.h"

namespace lexparse {

inline constexpr size_t kLongestEnding = 8;        // characters an ending may have
inline constexpr size_t kShortWord = 9;            // words up to this length split from stem length 2
inline constexpr size_t kShortestStem = 2;
inline constexpr size_t kLemmaBufferBytes = 256;   // stem and lemma buffers of CreateLemma
inline constexpr int32_t kLemmaBufferSize = 250;   // size told to CreateLemma
inline constexpr size_t kLongestLemmaStem = 255;   // a longer stem is cut for the call
inline constexpr int kIndeclinableType = 41;
// A stem of type 41 is its own lemma candidate, looked up whole, up to this
// length; a longer one gives none. The type detector takes time in the
// length of the word, which the tails of one long compound would make
// quadratic; no type list holds a word that long.
inline constexpr size_t kLongestIndeclinableStem = 4096;

// One type code taken off a type list: views of the list it came from.
struct TypeCodeItem {
  std::string_view code;     // e.g. "16_S"
  std::string_view number;   // its first two characters
  std::string_view letters;  // its part-of-speech letters, from the fourth character on
};

// The stem buffer of a call of the stem generator: zeroed, then the stem, cut
// at 255 characters. The stem is the callee's input, which it only reads,
// so one buffer serves every call with the same stem.
struct LemmaStem {
  explicit LemmaStem(std::string_view stem);
  char text[kLemmaBufferBytes] = {};
};

// The stem and ending of one split, with its buffer for the stem generator,
// made when the first stem class asks for it and shared by the others, and
// the form code of the ending-table row being tried.
class Split {
 public:
  Split(std::string_view stem, std::string_view ending) : stem_(stem), ending_(ending) {}
  std::string_view stem() const { return stem_; }
  std::string_view ending() const { return ending_; }
  const LemmaStem& lemma_stem() {
    if (!buffer_) buffer_.emplace(stem_);
    return *buffer_;
  }
  void set_form_code(std::string_view code) { form_code_ = code; }
  std::string_view form_code() const { return form_code_; }

 private:
  std::string_view stem_;
  std::string_view ending_;
  std::string_view form_code_;
  std::optional<LemmaStem> buffer_;
};

// Analyses a word, the record's sqna or in the compound pass a tail of it:
// exceptional forms first, then every split. The caller's record is not
// changed.
void analyse_endings(const anablokk& record, std::string_view word);
// One ending-table row for the current split.
void try_ending(anablokk& record, const formtyyp& row, Split& split);
// Every stem class of a row.
void analyse_stem_classes(anablokk& record, const std::vector<StemClass>& classes, Split& split);
// One stem class: lemma candidates, their type codes, the analysis lines.
void analyse_stem_class(anablokk& record, const StemClass& klass, Split& split);

// The lemma list that the stem generator gives for a stem and stem class,
// the stem code and both lemma buffers zeroed first.
std::string create_lemma_list(const LemmaStem& stem, const StemClass& klass);
// Takes the next candidate off a "|"-separated lemma list, cut before "(".
std::string_view next_lemma_candidate(std::string_view& list);
// Takes the next type code off a type list ("?", "|" and "~" alike); false
// when the list is empty, shorter than four characters or begins with no digit.
bool next_type_code(std::string_view& list, TypeCodeItem& item);

}  // namespace lexparse

#endif

// Stem and ending analysis: every split of a word into a stem and an ending
// is tried against the ending table, and each fitting stem class is turned
// into lemma candidates and their type codes.
#ifndef LEXPARSE_STEM_ANALYSIS_H
#define LEXPARSE_STEM_ANALYSIS_H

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

// One type code taken off a type list.
struct TypeCodeItem {
  std::string code;     // e.g. "16_S"
  std::string number;   // its first two characters
  std::string letters;  // its part-of-speech letters, from the fourth character on
};

// Analyses a word, the record's sqna or in the compound pass a tail of it:
// exceptional forms first, then every split. The caller's record is not
// changed.
void analyse_endings(const anablokk& record, std::string_view word);
// One ending-table row for the current split, whose stem is given.
void try_ending(anablokk& record, const formtyyp& row, std::string_view stem);
// Every stem class of a row.
void analyse_stem_classes(anablokk& record, const std::vector<StemClass>& classes, std::string_view stem);
// One stem class: lemma candidates, their type codes, the analysis lines.
void analyse_stem_class(anablokk& record, const StemClass& klass, std::string_view stem);

// The lemma list that the stem generator gives for a stem and stem class,
// both buffers zeroed first; a stem longer than 255 characters is cut.
std::string create_lemma_list(std::string_view stem, int number, std::string_view code);
// Takes the next candidate off a "|"-separated lemma list, cut before "(".
std::string next_lemma_candidate(std::string& list);
// Takes the next type code off a type list ("?", "|" and "~" alike); false
// when the list is empty, shorter than four characters or begins with no digit.
bool next_type_code(std::string& list, TypeCodeItem& item);

}  // namespace lexparse

#endif

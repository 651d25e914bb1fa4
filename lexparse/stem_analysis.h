// Stem and ending analysis: every split of a word into a stem and an ending
// is tried against the ending table, and each fitting stem class is turned
// into lemma candidates and their type codes.
#ifndef LEXPARSE_STEM_ANALYSIS_H
#define LEXPARSE_STEM_ANALYSIS_H

#include <string>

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
inline constexpr int kFirstVerbType = 27;
inline constexpr int kLastVerbType = 40;

// One type code taken off a type list.
struct TypeCodeItem {
  std::string code;     // e.g. "16_S"
  std::string number;   // its first two characters
  std::string letters;  // its part-of-speech letters, from the fourth character on
};

// A stem class read off an item of a class list.
struct StemClass {
  std::string number;  // the two-digit type number, as a type code begins
  int type = 0;        // the same as a number
  std::string code;    // the stem code: up to three characters after it

  bool is_verb() const { return type >= kFirstVerbType && type <= kLastVerbType; }
};

// Analyses the word in sqna: exceptional forms first, then every split.
void analyse_endings(anablokk record);
// One ending-table row for the current split.
void try_ending(anablokk record, const formtyyp& row);
// Every item of a row's class list, empty items included.
void analyse_stem_classes(anablokk record, const std::string& class_list);
// One stem class: lemma candidates, their type codes, the analysis lines.
void analyse_stem_class(anablokk record);

// Reads a stem class off an item; false when the item does not begin with a
// two-digit type number (an empty item, an unresolved reference): such an
// item is no stem class and gives no analysis.
bool parse_stem_class(const std::string& item, StemClass& stem_class);
// The lemma list that the stem generator gives for a stem and stem class,
// both buffers zeroed first; a stem longer than 255 characters is cut.
std::string create_lemma_list(const std::string& stem, int number, const std::string& code);
// Takes the next candidate off a "|"-separated lemma list, cut before "(".
std::string next_lemma_candidate(std::string& list);
// Takes the next type code off a type list ("?", "|" and "~" alike); false
// when the list is empty, shorter than four characters or begins with no digit.
bool next_type_code(std::string& list, TypeCodeItem& item);

}  // namespace lexparse

#endif

// Derivation analysis: the lemma of an accepted analysis split into a stem
// and a suffix of the suffix table ("der-tab"), each derivation confirmed by
// the stem generator, the type detector and the lemma dictionary. The
// exceptional derivations of "der.exc" come first.
#ifndef LEXPARSE_DERIVATIONS_H
#define LEXPARSE_DERIVATIONS_H

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexparse/analysis_record.h"
#include "shared/textutil.h"

namespace lexparse {

inline constexpr size_t kLongestSuffix = 8;        // characters a derivation suffix may have
inline constexpr size_t kShortestDerivationStem = 2;
inline constexpr size_t kStemEndingLength = 40;    // characters kept after the "-" of a condition
inline constexpr size_t kConditionCut = 40;        // the "-" and the characters after it that the condition loses
inline constexpr char kStemEndingMark = '-';
inline constexpr char kReferenceMark = '=';
inline constexpr char kLetterMark = '%';

// One record of the suffix table.
struct derrectype {
  std::string sufiks;    // the suffix, compared exactly with the end of the lemma
  std::string info;      // the derivation code
  std::string tingimus;  // stem-end conditions, "/"-separated; empty for every stem
  std::string tyvelqpp;  // text appended to the stem before its lemmas are made
  std::string tyybid;    // stem classes each ended by ",", then "%" and a letter
};

// The records in file order.
using DerivationList = std::vector<derrectype>;
// The positions of the records in the list by their suffix, in file order:
// made with the list, so that each split of a lemma looks up its suffix once.
using DerivationIndex = std::unordered_map<std::string, std::vector<size_t>, morph::TextHash, std::equal_to<>>;

// Reads "der-tab": the records, then each condition's stem ending and each
// reference "=suffix,code" to another record's type field. The list is
// released with the module-wide state.
void load_derivation_table();

// Derivations of the record's lemma: the listed one first, then every split
// into a stem of at least two characters and a suffix of at most eight,
// longest suffix first.
void analyse_derivation(const anablokk& record);
// Every record of the suffix whose conditions fit the stem; each works on a
// copy of the record.
void apply_derivation_suffix(const anablokk& record, std::string_view stem, std::string_view suffix);
// Every stem class of a type field, with the letter after its "%". The
// record is the caller's copy: its stem class and what the lemmas of each
// give are filled in.
void apply_derivation_types(anablokk& record, const std::string& type_field);
// The lemmas of the derived stem in one stem class; each type code of theirs
// that agrees and that the lemma dictionary holds gives a derivation line.
void try_derived_lemma(anablokk& record, char letter);

// Writes the analysis that the dictionary check held back, with "?" before
// the shown word, when the analysis being derived from is that one.
void emit_held_back_base();

}  // namespace lexparse

#endif

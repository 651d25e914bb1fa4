// Word-form analysis: indeclinable words, the simple analysis and the
// compound pass.
#ifndef LEXPARSE_WORD_FORM_H
#define LEXPARSE_WORD_FORM_H

#include <cstddef>
#include <string>

#include "lexparse/analysis_record.h"

namespace lexparse {

// Words of more than this many characters get the compound pass.
inline constexpr size_t kShortestCompound = 5;
// The shortest front and the shortest tail of a compound cut.
inline constexpr size_t kShortestCompoundPart = 2;
// A front piece of at most this many characters must be a front part whole.
inline constexpr size_t kLongestUnsplitPiece = 4;
// The line that stands before the lines of the compound pass.
inline constexpr const char* kCompoundSeparatorLine = "# ---------- ";

// Indeclinables, the simple analysis and, for longer words, the compound
// pass; the caller's record is not changed.
void analyse_word_form(const anablokk& record);
// True when the word's indeclinable analysis ends its analysis; its line is
// written from a copy of the record.
bool analyse_indeclinable(const anablokk& record);
// True when front is a front part or a sequence of them; split gets the
// pieces joined by "+" (front itself on false).
bool split_front_part(const std::string& front, std::string& split);
// Headword mode: the word as a decomposable front and an end part.
bool split_headword(const std::string& word, std::string& split_front, std::string& end_part);
// The text printed before the lemma of every line: prefix_text, once the
// compound pass has put the prefix of its current cut there.
const std::string& current_prefix();
// The filter of the compound pass; may change x_tyypliik and sets the
// separator ("" or "_").
bool compound_parts_allowed(anablokk& record, std::string& separator);

}  // namespace lexparse

#endif

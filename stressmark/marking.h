// Marking one word per reading, from the marking exceptions or the rules.
#ifndef STRESSMARK_MARKING_H
#define STRESSMARK_MARKING_H

#include <string>
#include <string_view>

#include "stressmark/marker_state.h"

namespace stressmark {

// Size of the buffer handed to FindTypes and the size passed with it.
constexpr int kTypeBufferBytes = 256;
constexpr int kTypeBufferSize = 255;

// Marks the input (a word, optionally a blank and a type list) and returns
// the marking output: the form line, then "\r\n" and each trace line. Leaves
// the forms, trace lines and result entries in the state.
std::string mark_word(MarkerState& state, std::string_view input);

// The type list that declclass gives for the word.
std::string detect_types(const std::string& word);

void mark_for_type(MarkerState& state, const std::string& word, const std::string& reading);
void lookup_marking_exceptions(MarkerState& state, const std::string& word, const std::string& reading);
void mark_by_rules(MarkerState& state, const std::string& word, const std::string& reading);
void apply_rules(MarkerState& state, std::string word, int32_t count, std::string hyphenated,
                 const std::string& reading);

// Removes every "A" to "Z" and "_": a reading's type key.
std::string strip_type_letters(std::string_view text);
// Type keys 27 to 39.
bool is_verb_type(std::string_view key);
// Removes a final "ma", then a final "-".
std::string strip_ma(std::string text);

}  // namespace stressmark

#endif

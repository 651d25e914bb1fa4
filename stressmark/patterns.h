// Word-ending patterns, mark templates and hyphenated forms.
#ifndef STRESSMARK_PATTERNS_H
#define STRESSMARK_PATTERNS_H

#include <string>
#include <string_view>

#include "stressmark/char_classes.h"

namespace stressmark {

// Byte that selects the backtick at the start of a mark step ("¤").
constexpr unsigned char kBacktickSelector = 0xA4;
// Mark step for "no form".
constexpr int kNoForm = 99;

// Whether the pattern fits the end of the plain word.
bool match_pattern(const ClassSets& classes, std::string_view word, std::string_view pattern);

// Applies one mark step to a hyphenated form; the empty text for no form.
std::string place_mark(const ClassSets& classes, const std::string& form, std::string_view step);

// Applies the "&"-separated mark steps of one template alternative in turn.
std::string apply_marks(const ClassSets& classes, const std::string& form, std::string_view alternative);

// The form with every "-" removed.
std::string strip_hyphens(std::string_view form);

// The text with every mark ("'" and "`") removed.
std::string strip_marks(std::string_view text);

}  // namespace stressmark

#endif

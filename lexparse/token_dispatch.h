// Token dispatch: numerals, cleaning, apostrophe and hyphen words, clitics.
#ifndef LEXPARSE_TOKEN_DISPATCH_H
#define LEXPARSE_TOKEN_DISPATCH_H

#include <string>
#include <string_view>

#include "lexparse/analysis_record.h"

namespace lexparse {

// Upper bound of the parts a pattern of token_matches is cut into.
constexpr int TOKEN_PATTERN_PARTS = 19;

std::string clean_token(const std::string& token);
bool token_matches(std::string_view token, std::string_view pattern);
// True when the token, as the caller gave it, is a numeral; its analysis has
// then been handed to emit_analysis.
bool analyse_numeral(const std::string& token);
void analyse_token(const std::string& word);
bool analyse_apostrophe_word(anablokk record);
bool analyse_hyphen_ending(anablokk record);
void analyse_with_clitic(anablokk& record);

}  // namespace lexparse

#endif

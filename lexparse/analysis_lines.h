// The analysis lines: the record's reset, the two line writers and the
// rewriting of form codes and type codes that the lines show.
#ifndef LEXPARSE_ANALYSIS_LINES_H
#define LEXPARSE_ANALYSIS_LINES_H

#include <string>
#include <string_view>

#include "lexparse/analysis_record.h"

namespace lexparse {

// Empties sqna, tyvi, tyvekood and lemma, sets lqpp to "0" and clears x_giki;
// the x_ text fields keep their values.
void reset_analysis(anablokk& record);
// Writes the analysis line(s) of the record into the result text, or nothing
// when a filter rejects it.
void emit_analysis(anablokk& record);
// Writes the derivation line of the record (format 4: marks the last line).
void emit_derivation(anablokk& record);
// Formats 2 and 3 translate the form codes first; appends the line and CR LF.
void append_output_line(const std::string& line);
std::string translate_form_codes(const std::string& line);
// The name of a form code in a column of the form-code table (2, 3 or 4).
std::string map_form_code(const std::string& code, int column);
// The first "80_S" becomes "11_S~09_S".
std::string expand_type_code(std::string_view type_code);
// Appends the type code to the text, expanded as expand_type_code does.
void append_type_code(std::string& text, std::string_view type_code);
// expand_type_code, cut before the first "?" or "~" from the second position.
std::string first_type_code(std::string_view type_code);

}  // namespace lexparse

#endif

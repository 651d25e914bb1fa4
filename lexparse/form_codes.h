// The form-code table from "fcodes.ini": four names of every form, the form
// code in column 1 as the key.
#ifndef LEXPARSE_FORM_CODES_H
#define LEXPARSE_FORM_CODES_H

#include <array>
#include <string>

namespace lexparse {

inline constexpr int kFormCodeRows = 99;      // rows of the table
inline constexpr int kFormCodeFileRows = 98;  // rows the file can fill; row 99 never is
inline constexpr int kFormCodeColumns = 4;
inline constexpr const char* kNoFormCode = "--------";

// Rows and columns counted from 1; index 0 of both is unused.
using FormCodeTable = std::array<std::array<std::string, kFormCodeColumns + 1>, kFormCodeRows + 1>;

// Fills the table from "fcodes.ini" and sets fcodes_found when the file is
// there. Column 1 the form code, 2 form name 1, 3 form name 2, 4 form name 4.
void load_form_codes();

}  // namespace lexparse

#endif

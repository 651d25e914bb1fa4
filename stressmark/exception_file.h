// The marking exceptions of "quantmark.era".
#ifndef STRESSMARK_EXCEPTION_FILE_H
#define STRESSMARK_EXCEPTION_FILE_H

#include <string>
#include <vector>

#include "shared/stringlist.h"
#include "stressmark/treegel.h"

namespace stressmark {

// Keyed by the marked word without "'" and "`", sorted ignoring case; keys
// equal ignoring case stay in file order.
using ExceptionList = morph::StringList<Treegel>;

ExceptionList make_exception_list();

// Adds the entries that the lines give.
void parse_exception_lines(const std::vector<std::string>& lines, ExceptionList& exceptions);

// Reads the entries of the file (none when the file is missing). False when
// the file exists but cannot be read.
bool load_marking_exceptions(const std::string& file_name, ExceptionList& exceptions);

}  // namespace stressmark

#endif

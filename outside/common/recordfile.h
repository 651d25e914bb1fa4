// The stand-ins' data files: plain text in code page 1257, one record per
// line, fields separated by one TAB. Empty lines and lines beginning with "#"
// are comments.
#ifndef OUTSIDE_COMMON_RECORDFILE_H
#define OUTSIDE_COMMON_RECORDFILE_H

#include <string>
#include <vector>

namespace outside {

using Fields = std::vector<std::string>;

// The records of a file, each split into its fields at every TAB (a line
// "a<TAB><TAB>b" gives three fields, the middle one empty). Comment lines
// are left out. A missing or unreadable file gives no records: a stand-in
// then simply knows no words.
std::vector<Fields> read_record_file(const std::string& name);

// Splits text at every occurrence of separator; empty pieces are kept.
std::vector<std::string> split_at(const std::string& text, char separator);

}  // namespace outside

#endif

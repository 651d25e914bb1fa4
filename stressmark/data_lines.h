// Line handling that the rule file and the exception file share.
#ifndef STRESSMARK_DATA_LINES_H
#define STRESSMARK_DATA_LINES_H

#include <string>
#include <string_view>

namespace stressmark {

// The line without its trailing bytes up to and including the blank (0x20
// and below).
inline std::string drop_trailing_blanks(std::string_view line) {
  size_t end = line.size();
  while (end > 0 && static_cast<unsigned char>(line[end - 1]) <= 0x20) --end;
  return std::string(line.substr(0, end));
}

// An empty line, or a comment: one that begins with "#", "/" or ";".
inline bool is_skipped_line(std::string_view line) {
  return line.empty() || line[0] == '#' || line[0] == '/' || line[0] == ';';
}

}  // namespace stressmark

#endif

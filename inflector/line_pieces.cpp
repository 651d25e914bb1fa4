/*
 * Reads the whole file into memory, then cuts its lines in order.
 */
#include "inflector/line_pieces.h"

#include "shared/textfile.h"

namespace inflector {

bool read_line_pieces(const std::string& name, std::vector<std::string>& pieces) {
  pieces.clear();
  std::string bytes;
  if (!morph::read_file_bytes(name, bytes)) return false;
  for (const std::string& line : morph::split_lines(bytes, morph::LoneCr::kept)) {
    // The cutting loop below would add no piece for an empty line.
    if (line.empty()) {
      pieces.emplace_back();
      continue;
    }
    // 158 characters give two pieces, without an empty third.
    for (size_t at = 0; at < line.size(); at += kLinePiece) pieces.push_back(line.substr(at, kLinePiece));
  }
  return true;
}

}  // namespace inflector

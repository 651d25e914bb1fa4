#include "outside/common/recordfile.h"

#include "shared/textfile.h"

namespace outside {

std::vector<std::string> split_at(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t hit = text.find(separator, start);
    if (hit == std::string::npos) break;
    pieces.push_back(text.substr(start, hit - start));
    start = hit + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::vector<Fields> read_record_file(const std::string& name) {
  std::vector<Fields> records;
  std::vector<std::string> lines;
  if (!morph::load_text_file(name, lines)) return records;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == '#') continue;
    records.push_back(split_at(line, '\t'));
  }
  return records;
}

}  // namespace outside

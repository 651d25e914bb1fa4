// Packs dictionary lines into the bytes of a "lemma.dic", for the tests and
// the load benchmark.
#ifndef TESTS_LEXPARSE_PACKED_LINES_H
#define TESTS_LEXPARSE_PACKED_LINES_H

#include <algorithm>
#include <string>
#include <vector>

namespace lexparse::test {

// Packs dictionary lines the way the dictionary's own tools do: each entry
// without the end it shares with the entry before it (at most 31 characters,
// never 26, which ends the file), then the share count. No byte 26 at the end.
inline std::string pack(const std::vector<std::string>& lines) {
  std::string packed;
  std::string previous;
  for (const std::string& line : lines) {
    size_t n = 0;
    while (n < std::min({previous.size(), line.size(), size_t{31}}) &&
           previous[previous.size() - 1 - n] == line[line.size() - 1 - n])
      ++n;
    if (n == 26) n = 25;
    packed += line.substr(0, line.size() - n);
    packed.push_back(static_cast<char>(n));
    previous = line;
  }
  return packed;
}

}  // namespace lexparse::test

#endif

// The exports of a loaded liblexparse.so, and small helpers that call them
// with buffers the way a host does.
#ifndef TESTS_LEXPARSE_API_H
#define TESTS_LEXPARSE_API_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_exports.h"

namespace lexparse_test {

struct Lexparse : morph::LexparseExports {
  morph::LoadedLibrary lib;

  void bind() { LexparseExports::bind(lib); }

  // The result of analyys for the token, with a buffer of the given size
  // (large enough for the token itself).
  std::string analyse(const std::string& token, uint16_t size = 60000) const {
    std::vector<char> buffer(std::max<size_t>(size, token.size() + 1), '\x7F');
    std::copy(token.begin(), token.end(), buffer.begin());
    buffer[token.size()] = '\0';
    analyys(buffer.data(), size);
    return std::string(buffer.data());
  }

  std::string types(const std::string& word, uint16_t size = 256) const {
    std::vector<char> buffer(std::max<size_t>(size, word.size() + 1), '\x7F');
    std::copy(word.begin(), word.end(), buffer.begin());
    buffer[word.size()] = '\0';
    tyybituvastus(buffer.data(), size);
    return std::string(buffer.data());
  }
};

// Loads lexparse with dir as the current directory while it loads.
inline Lexparse load_lexparse(const std::string& dir) {
  Lexparse lp;
  lp.lib = morph::test::load_library_in(dir, "lexparse");
  if (lp.lib.loaded()) lp.bind();
  return lp;
}

// Loads lexparse from an explicit path (a copy in a folder of its own).
inline Lexparse load_lexparse_from(const std::string& path, const std::string& dir) {
  Lexparse lp;
  morph::test::ScopedCwd cwd(dir);
  EXPECT_TRUE(lp.lib.open(path, "lexparse")) << lp.lib.error();
  if (lp.lib.loaded()) lp.bind();
  return lp;
}

// Splits a result text at CR LF; fails the test when a line lacks its CR LF.
inline std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "line without CR LF: " << text.substr(start);
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace lexparse_test

#endif

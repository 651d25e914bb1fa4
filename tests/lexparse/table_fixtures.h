// A module state of the test's own for tests that link the library's pieces
// directly: the readers and matchers are called with a temporary directory
// of data files as the current directory.
#ifndef TESTS_LEXPARSE_TABLE_FIXTURES_H
#define TESTS_LEXPARSE_TABLE_FIXTURES_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "lexparse/state.h"
#include "tests/common/testenv.h"

namespace lexparse::test {

// The pieces joined, appended one by one.
inline std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

class UnitState : public ::testing::Test {
 protected:
  UnitState() : cwd_(dir.path()) { lexparse::state = new lexparse::LexState; }
  ~UnitState() override {
    delete lexparse::state;
    lexparse::state = nullptr;
  }
  // What the readers wrote to the log so far.
  const std::string& log() const { return lexparse::state->result_text; }
  lexparse::LexState& lex() const { return *lexparse::state; }

  morph::test::TempDir dir;

 private:
  morph::test::ScopedCwd cwd_;
};

}  // namespace lexparse::test

#endif

// A marker loaded from a temporary directory that holds just the data files
// of one test, with the stand-ins' files beside them.
#ifndef TESTS_STRESSMARK_MARKER_FIXTURE_H
#define TESTS_STRESSMARK_MARKER_FIXTURE_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shared/loader.h"
#include "tests/common/testenv.h"

namespace stressmark_test {

// File name -> contents (code page 1257 bytes).
using Files = std::map<std::string, std::string>;

// Splits a marking text at "\r\n".
std::vector<std::string> crlf_lines(const std::string& text);

// The path of a copy of the marker to load instead of the built one.
struct LibraryAt {
  explicit LibraryAt(std::string p) : path(std::move(p)) {}
  std::string path;
};

class Marker {
 public:
  // Writes the files and loads the library; the test fails when it does not load.
  explicit Marker(const Files& files);
  // The same with a copy of the library.
  Marker(const Files& files, const LibraryAt& library);
  // Loads from a directory prepared by the caller.
  explicit Marker(const morph::test::TempDir& dir);

  bool loaded() const { return lib_.loaded(); }
  // The calls, each on a fresh buffer of 512 bytes (more when the input is
  // longer) followed by guard bytes that must stay untouched.
  std::string stress(const std::string& input);
  std::string stress_with_rule(const std::string& input);
  std::string stress_with_spec(const char* word, const char* specification, int size = 512);
  std::string test();

 private:
  morph::test::TempDir dir_;
  morph::LoadedLibrary lib_;
};

}  // namespace stressmark_test

#endif

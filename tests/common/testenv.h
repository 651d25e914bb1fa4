// Test fixtures: a temporary directory of data files that becomes the current
// directory, and loading a built library through the loader.
#ifndef MORPH_TESTS_TESTENV_H
#define MORPH_TESTS_TESTENV_H

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "shared/loader.h"

namespace morph::test {

// A fresh directory under the system's temporary folder; removed with its
// contents on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Writes bytes to a file of that name in the directory.
  void write(const std::string& name, std::string_view bytes) const;
  // The bytes of a file of the directory ("" when it is missing).
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  void remove(const std::string& name) const;
  // The names of every entry of the directory.
  std::set<std::string> names() const;

 private:
  std::string path_;
};

// Makes a directory the current directory for the fixture's lifetime.
class ScopedCwd {
 public:
  explicit ScopedCwd(const std::string& dir);
  ~ScopedCwd();
  ScopedCwd(const ScopedCwd&) = delete;
  ScopedCwd& operator=(const ScopedCwd&) = delete;

 private:
  std::string previous_;
};

// The folder the built libraries are in.
std::string library_dir();
// The full path of lib<name>.so in that folder.
std::string library_path(const std::string& name);
// The repository's sample data folder.
std::string sample_data_dir();
// Copies every file of the sample data folder into dir.
void copy_sample_data(const std::string& dir);

// Loads lib<name>.so with dir as the current directory while it loads (the
// current directory is restored afterwards). Fails the test when loading
// fails and expect_ok is true.
LoadedLibrary load_library_in(const std::string& dir, const std::string& name, bool expect_ok = true);

// Runs body in a child process in which no file may grow beyond limit bytes
// and SIGXFSZ is ignored, so that a write past the limit fails; the child's
// exit status is body's result (-1 when the child did not exit).
int run_with_file_size_limit(unsigned long limit, const std::function<int()>& body);

}  // namespace morph::test

#endif

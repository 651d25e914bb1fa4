/*
 * Gives tests a private directory, a change of current directory that undoes itself, and a child
 * process with a file size limit. load_library_in joins the first two: it enters the directory,
 * opens the library there and leaves on return. The current directory belongs to the whole
 * process, so scopes must nest and must not overlap between threads.
 */
#include "tests/common/testenv.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace morph::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "morphtest.XXXXXX").string();
  // mkdtemp replaces the six X in place, so the pattern is the real path only after it succeeds.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(fs::path(path_) / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(fs::path(path_) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::exists(const std::string& name) const { return fs::exists(fs::path(path_) / name); }

void TempDir::remove(const std::string& name) const {
  std::error_code ec;
  fs::remove(fs::path(path_) / name, ec);
}

std::set<std::string> TempDir::names() const {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.insert(entry.path().filename().string());
  return names;
}

ScopedCwd::ScopedCwd(const std::string& dir) : previous_(fs::current_path().string()) {
  fs::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
  std::error_code ec;
  fs::current_path(previous_, ec);
}

std::string library_dir() { return MORPH_LIB_DIR; }

std::string library_path(const std::string& name) { return library_dir() + "/lib" + name + ".so"; }

std::string sample_data_dir() { return MORPH_SAMPLE_DATA_DIR; }

void copy_sample_data(const std::string& dir) {
  for (const auto& entry : fs::directory_iterator(sample_data_dir()))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename(), fs::copy_options::overwrite_existing);
}

LoadedLibrary load_library_in(const std::string& dir, const std::string& name, bool expect_ok) {
  // Restored on return, so later calls on the returned library run in the old directory.
  ScopedCwd cwd(dir);
  LoadedLibrary lib;
  bool ok = lib.open(library_path(name), name);
  if (expect_ok) {
    EXPECT_TRUE(ok) << lib.error();
  }
  return lib;
}

int run_with_file_size_limit(unsigned long limit, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    // By default SIGXFSZ would kill the child at the first write past the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(101);
    // _exit skips the exit handlers and buffered output inherited from the parent. Only the low
    // eight bits survive: a result of -1 arrives as 255.
    _exit(body());
  }
  int status = 0;
  // Exit statuses are 0 to 255, so -1 cannot be mistaken for a result of body.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace morph::test

// What the fuzz targets share: a scratch directory that becomes the current
// directory, the split of an input into data file records, the start of a
// library loaded once on the sample data, and the exports of a loaded
// liblexparse.so (from the header the lexparse tests use).
#ifndef MORPH_FUZZ_SUPPORT_H
#define MORPH_FUZZ_SUPPORT_H

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "shared/loader.h"
#include "tests/lexparse/lexparse_exports.h"

namespace morph::fuzz {

// A fresh directory under the system's temporary folder, removed at exit.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morph-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  // Removes every file in the directory.
  void empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
  }
  void write(const std::string& name, std::string_view bytes) const {
    std::FILE* f = std::fopen((path_ + "/" + name).c_str(), "ab");
    if (f == nullptr) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

 private:
  std::string path_;
};

// Splits a fuzz input into records at its NUL bytes and hands every non-empty
// record to take(selector, rest): its first byte and the bytes after it.
template <class Take>
void for_each_record(const uint8_t* data, size_t size, Take take) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const size_t end = input.find('\0');
    const std::string_view record = input.substr(0, end);
    if (!record.empty()) take(static_cast<uint8_t>(record[0]), record.substr(1));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
}

// A new scratch directory, made the current directory for the whole run.
inline ScratchDir* enter_scratch_dir() {
  ScratchDir* dir = new ScratchDir;
  if (chdir(dir->path().c_str()) != 0) std::abort();
  return dir;
}

// What an input fuzzer drives: a library loaded once, with a scratch copy of
// the sample data as the current directory, which it stays. Exports has
// bind(lib), which looks up the exports and says whether all are there.
template <class Exports>
struct InputSession {
  ScratchDir dir;
  LoadedLibrary lib;
  Exports exports;

  // Copies the sample data, enters it and loads lib<name>.so; a library that
  // refuses to load or lacks an export ends the process.
  void start(const std::string& name) {
    std::filesystem::copy(MORPH_SAMPLE_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
    if (chdir(dir.path().c_str()) != 0) std::abort();
    const std::string path = std::string(MORPH_LIB_DIR) + "/lib" + name + ".so";
    if (!lib.open(path, name) || !exports.bind(lib)) std::abort();
  }
};

using morph::LexparseExports;

}  // namespace morph::fuzz

#endif

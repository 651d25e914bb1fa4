// What the benchmarks share: a scratch folder, the sample data copied into
// it, and a built library loaded with a folder as the current directory.
#ifndef MORPH_BENCH_SUPPORT_H
#define MORPH_BENCH_SUPPORT_H

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "shared/loader.h"

namespace morph::bench {

// A fresh folder "<prefix>.XXXXXX" under the system's temporary folder,
// removed at the end.
struct ScratchDir {
  std::filesystem::path path;

  explicit ScratchDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Copies the files of the sample data into the folder.
  void copy_sample_data() const {
    for (const auto& entry : std::filesystem::directory_iterator(MORPH_SAMPLE_DATA_DIR))
      if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), path / entry.path().filename());
  }
};

// Opens lib<name>.so of this build with dir as the current directory while
// it loads, as LoadedLibrary::open does.
inline bool open_library_in(const std::filesystem::path& dir, LoadedLibrary& lib, const std::string& name) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const bool ok = lib.open(std::string(MORPH_LIB_DIR) + "/lib" + name + ".so", name);
  std::filesystem::current_path(previous);
  return ok;
}

}  // namespace morph::bench

#endif

// A folder with copies of liblexparse.so and libwordbase.so beside the
// test-only libdeclclass.so that counts its calls and can call back into
// analyys. The copy of lexparse finds its outside libraries next to itself.
#ifndef TESTS_LEXPARSE_STANDIN_FOLDER_H
#define TESTS_LEXPARSE_STANDIN_FOLDER_H

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/common/testenv.h"

namespace lexparse_test {

// The soname each copy must carry for the dynamic linker to take it.
inline void copy_library(const std::string& from, const std::string& folder, const std::string& soname) {
  std::filesystem::copy_file(from, folder + "/" + soname, std::filesystem::copy_options::overwrite_existing);
}

class StandinFolder {
 public:
  StandinFolder() {
    const std::string lib = morph::test::library_dir();
    copy_library(lib + "/liblexparse.so.1", folder_.path(), "liblexparse.so.1");
    copy_library(lib + "/libwordbase.so.1", folder_.path(), "libwordbase.so.1");
    copy_library(LEXPARSE_COUNTING_DECLCLASS, folder_.path(), "libdeclclass.so.1");
  }
  std::string lexparse_path() const { return folder_.path() + "/liblexparse.so.1"; }

  // The test stand-in's variables; valid while the copy of lexparse is loaded.
  template <class T>
  T* variable(const char* name) const {
    void* lib = dlopen((folder_.path() + "/libdeclclass.so.1").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (lib == nullptr) return nullptr;
    T* address = static_cast<T*>(dlsym(lib, name));
    dlclose(lib);
    return address;
  }
  int32_t calls() const {
    const int32_t* n = variable<int32_t>("test_findtypes_calls");
    return n != nullptr ? *n : -1;
  }

 private:
  morph::test::TempDir folder_;
};

}  // namespace lexparse_test

#endif

// A stand-in library loaded with dlopen in a directory of test data files.
// Stand-ins have no load-status export, so the loader is not used.
#ifndef TESTS_OUTSIDE_STANDIN_H
#define TESTS_OUTSIDE_STANDIN_H

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "shared/textutil.h"
#include "tests/common/testenv.h"

namespace morph::test {

class StandIn {
 public:
  // Loads lib<name>.so with dir as the current directory while it loads.
  StandIn(const TempDir& dir, const std::string& name) {
    ScopedCwd cwd(dir.path());
    handle_ = dlopen(library_path(name).c_str(), RTLD_NOW | RTLD_LOCAL);
    const char* why = handle_ ? nullptr : dlerror();
    EXPECT_NE(handle_, nullptr) << (why ? why : "");
  }
  ~StandIn() {
    if (handle_) dlclose(handle_);
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  template <class F>
  F function(const char* export_name) const {
    void* f = handle_ ? dlsym(handle_, export_name) : nullptr;
    EXPECT_NE(f, nullptr) << export_name;
    return reinterpret_cast<F>(f);
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace morph::test

#endif

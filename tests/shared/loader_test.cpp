#include "shared/loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace morph {
namespace {

// Whether the library at path is still in the process.
bool resident(const std::string& path) {
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!h) return false;
  dlclose(h);
  return true;
}

class LoaderTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("MORPH_PROBE_STATUS"); }
  const std::string probe_ = LOADER_PROBE_PATH;
};

TEST_F(LoaderTest, OpensALibraryWhoseStatusIsZero) {
  LoadedLibrary lib;
  ASSERT_TRUE(lib.open(probe_, "loader_probe")) << lib.error();
  EXPECT_TRUE(lib.loaded());
  EXPECT_TRUE(lib.error().empty());
  auto answer = lib.function<int (*)()>("loader_probe_answer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(lib.symbol("no_such_export"), nullptr);

  LoadedLibrary moved = std::move(lib);
  EXPECT_FALSE(lib.loaded());
  EXPECT_TRUE(moved.loaded());
  moved.close();
  EXPECT_FALSE(moved.loaded());
  EXPECT_EQ(moved.symbol("loader_probe_answer"), nullptr);
  EXPECT_FALSE(resident(probe_));
}

// Every failure leaves nothing loaded, no export reachable and a reason.
TEST_F(LoaderTest, FailuresUnloadAndSayWhy) {
  struct Case {
    std::string path;
    std::string name;
    const char* status;  // MORPH_PROBE_STATUS, or null
    std::string reason;  // part of the error text
  } cases[] = {
      {"/nonexistent/libnothing.so", "nothing", nullptr, "libnothing.so"},
      {probe_, "other", nullptr, "no export other_load_status"},
      {probe_, "loader_probe", "3", "loading failed (status 3)"},
      {probe_, "loader_probe", "-1", "loading failed (status -1)"},
  };
  for (const Case& c : cases) {
    if (c.status)
      setenv("MORPH_PROBE_STATUS", c.status, 1);
    else
      unsetenv("MORPH_PROBE_STATUS");
    LoadedLibrary lib;
    EXPECT_FALSE(lib.open(c.path, c.name)) << c.reason;
    EXPECT_FALSE(lib.loaded()) << c.reason;
    EXPECT_NE(lib.error().find(c.reason), std::string::npos) << lib.error();
    EXPECT_EQ(lib.symbol("loader_probe_answer"), nullptr) << c.reason;
    EXPECT_FALSE(resident(probe_)) << c.reason;
  }
}

TEST_F(LoaderTest, AFailedOpenUnloadsTheLibraryHeldBefore) {
  LoadedLibrary lib;
  ASSERT_TRUE(lib.open(probe_, "loader_probe"));
  setenv("MORPH_PROBE_STATUS", "1", 1);
  EXPECT_FALSE(lib.open(probe_, "loader_probe"));
  EXPECT_FALSE(lib.loaded());
  EXPECT_FALSE(resident(probe_));
  unsetenv("MORPH_PROBE_STATUS");
  EXPECT_TRUE(lib.open(probe_, "loader_probe")) << lib.error();
  EXPECT_TRUE(lib.error().empty());
}

}  // namespace
}  // namespace morph

// A test-only libdeclclass.so: FindTypes counts its calls, remembers the last
// word, answers "16_S" for every word but the empty one, and, when asked to,
// calls back into analyys of the loaded liblexparse.so and keeps what it got,
// or fails by throwing (a failure inside an analysis call).
#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#define TEST_EXPORT __attribute__((visibility("default")))

extern "C" {

TEST_EXPORT int32_t test_findtypes_calls = 0;
TEST_EXPORT char test_last_word[256] = "";
TEST_EXPORT int32_t test_call_back = 0;
TEST_EXPORT char test_inner_result[64] = "";
TEST_EXPORT int32_t test_throw = 0;

TEST_EXPORT int32_t FindTypes(const char* word, char* buffer, int32_t size, int32_t) {
  ++test_findtypes_calls;
  if (test_throw != 0) throw std::runtime_error("type detector failed");
  std::strncpy(test_last_word, word, sizeof test_last_word - 1);
  // 1: analyys("kala"); 2: tyybituvastus("kala"), once (its own FindTypes
  // call comes back here).
  if (test_call_back != 0) {
    const int32_t mode = test_call_back;
    test_call_back = 0;
    void* lib = dlopen("liblexparse.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (lib != nullptr) {
      auto call = reinterpret_cast<void (*)(char*, uint16_t)>(dlsym(lib, mode == 1 ? "analyys" : "tyybituvastus"));
      if (call != nullptr) {
        char inner[64] = "kala";
        call(inner, sizeof inner);
        std::memcpy(test_inner_result, inner, sizeof inner);
      }
      dlclose(lib);
    }
    test_call_back = mode;
  }
  if (size <= 0) return 0;
  const char* list = word[0] != '\0' ? "16_S" : "";
  std::strncpy(buffer, list, static_cast<size_t>(size) - 1);
  buffer[size - 1] = '\0';
  return 0;
}

}  // extern "C"

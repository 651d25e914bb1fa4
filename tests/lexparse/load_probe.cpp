// Loads a library by path in a process of its own and reports by exit status:
// 0 loaded and its load status is 0, 3 the dynamic linker refused it, 4 it
// loaded but reported a failed load, 2 usage. With the argument "exports",
// a failed load is reported as 4 only when every export then returns at once
// and writes at most an empty text (5 otherwise).
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

template <class F>
F find(void* lib, const char* name) {
  return reinterpret_cast<F>(dlsym(lib, name));
}

bool exports_write_nothing(void* lib) {
  auto analyys = find<void (*)(char*, uint16_t)>(lib, "analyys");
  auto analyys_w = find<void (*)(uint16_t*, uint16_t)>(lib, "analyys_w");
  auto tyybituvastus = find<void (*)(char*, uint16_t)>(lib, "tyybituvastus");
  if (analyys == nullptr || analyys_w == nullptr || tyybituvastus == nullptr) return false;
  for (const char* name : {"sea_sqnastikuga", "sea_tuletusega", "sea_liitsqna", "sea_marksqna"})
    find<void (*)(uint8_t)>(lib, name)(1);
  find<void (*)(uint16_t)>(lib, "sea_vxljundvorm")(3);
  char buffer[16] = "??";
  analyys(buffer, sizeof buffer);
  if (buffer[0] != '\0') return false;
  std::strcpy(buffer, "maja");
  tyybituvastus(buffer, sizeof buffer);
  if (buffer[0] != '\0') return false;
  std::strcpy(buffer, "!!!");
  analyys(buffer, 0);
  if (std::strcmp(buffer, "!!!") != 0) return false;
  uint16_t wide[4] = {'!', '!', 0, 0};
  analyys_w(wide, 4);
  return wide[0] == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  const bool check_exports = argc == 3 && std::strcmp(argv[2], "exports") == 0;
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 3;
  }
  auto status = find<int32_t (*)()>(lib, "lexparse_load_status");
  int result = status != nullptr && status() == 0 ? 0 : 4;
  if (result == 4 && check_exports && !exports_write_nothing(lib)) result = 5;
  dlclose(lib);
  return result;
}

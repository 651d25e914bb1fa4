// Loads a library by path in a process of its own and reports by exit status:
// 0 loaded and its load status is 0, 3 the dynamic linker refused it, 4 it
// loaded but reported a failed load, 2 usage.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 3;
  }
  auto status = reinterpret_cast<int32_t (*)()>(dlsym(lib, "lexparse_load_status"));
  const int result = status != nullptr && status() == 0 ? 0 : 4;
  dlclose(lib);
  return result;
}

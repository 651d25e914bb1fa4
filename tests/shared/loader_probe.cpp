// A tiny library for the loader's tests: its load status is the value of
// MORPH_PROBE_STATUS (0 when unset), read when the loader asks.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int loader_probe_load_status() {
  const char* value = std::getenv("MORPH_PROBE_STATUS");
  return value ? std::atoi(value) : 0;
}

extern "C" __attribute__((visibility("default"))) int loader_probe_answer() { return 42; }

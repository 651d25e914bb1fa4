// The analysis cache (result texts of recent tokens) and the type-list cache
// (the last words handed to FindTypes).
#ifndef LEXPARSE_CACHES_H
#define LEXPARSE_CACHES_H

#include <array>
#include <cstdint>
#include <string>

namespace lexparse {

constexpr int ANALYSIS_CACHE_SLOTS = 1000;
constexpr int32_t CACHE_KEEP_COUNT = 3;     // pruning drops counts below this
constexpr int TYPE_CACHE_ENTRIES = 10;
constexpr int TYPE_BUFFER_BYTES = 82;       // buffer handed to FindTypes
constexpr int TYPE_BUFFER_SIZE = 80;        // size told to FindTypes

struct frqtype {
  int32_t frq = 0;        // use count; 0 = free slot
  std::string sqnavorm;   // the token as the caller gave it
  std::string vxljund;    // its result text
};

struct AnalysisCache {
  std::array<frqtype, ANALYSIS_CACHE_SLOTS> slots;  // slot n is slots[n - 1]
};

struct TypeCache {
  std::array<std::string, TYPE_CACHE_ENTRIES> keys;
  std::array<std::string, TYPE_CACHE_ENTRIES> lists;
  int32_t position = 0;
};

// Slot number (1 to 1000) of the token, or 0; counts the hit.
int cache_find(const std::string& token);
const std::string& cache_output(int slot);
void cache_store(const std::string& token, const std::string& output);
void prune_cache();
void clear_cache();
std::string find_types_cached(const std::string& word);

}  // namespace lexparse

#endif

// The analysis cache and the type-list cache.
#include "lexparse/caches.h"

#include <limits>

#include "lexparse/state.h"
#include "shared/outside.h"

namespace lexparse {

namespace {

frqtype& slot_at(int slot) { return state->analysis_cache.slots[static_cast<size_t>(slot - 1)]; }

}  // namespace

int cache_find(const std::string& token) {
  for (int slot = 1; slot <= ANALYSIS_CACHE_SLOTS; ++slot) {
    frqtype& entry = slot_at(slot);
    if (entry.frq == 0) return 0;
    // Length and first byte first (both texts end in a NUL): most keys of
    // the same length differ there, without a call to compare the rest.
    const std::string& key = entry.sqnavorm;
    if (key.size() == token.size() && key[0] == token[0] && key == token) {
      // A count at its largest value stays there instead of overflowing.
      if (entry.frq < std::numeric_limits<int32_t>::max()) ++entry.frq;
      return slot;
    }
  }
  return 0;
}

const std::string& cache_output(int slot) { return slot_at(slot).vxljund; }

void cache_store(const std::string& token, const std::string& output) {
  if (slot_at(ANALYSIS_CACHE_SLOTS).frq != 0) prune_cache();
  for (int slot = 1; slot <= ANALYSIS_CACHE_SLOTS; ++slot) {
    frqtype& entry = slot_at(slot);
    if (entry.frq != 0) continue;
    // Copy first, so that a failed copy leaves the slot free.
    std::string key = token;
    std::string text = output;
    entry.sqnavorm = std::move(key);
    entry.vxljund = std::move(text);
    entry.frq = 1;
    return;
  }
  // Every entry has a count of 3 or more: nothing is stored.
}

void prune_cache() {
  auto& slots = state->analysis_cache.slots;
  for (frqtype& entry : slots) {
    if (entry.frq < CACHE_KEEP_COUNT) {
      entry.frq = 0;
      entry.sqnavorm.clear();
      entry.vxljund.clear();
    }
  }
  // Stable insertion sort, largest count first: a slot moves forward past
  // every slot whose count is strictly smaller.
  for (size_t i = 1; i < slots.size(); ++i) {
    size_t j = i;
    while (j > 0 && slots[j - 1].frq < slots[j].frq) {
      std::swap(slots[j - 1], slots[j]);
      --j;
    }
  }
}

void clear_cache() {
  // The used slots form an unbroken run from slot 1, and a free slot holds
  // empty texts, so the run is all there is to empty.
  for (frqtype& entry : state->analysis_cache.slots) {
    if (entry.frq == 0) break;
    entry.frq = 0;
    entry.sqnavorm.clear();
    entry.vxljund.clear();
  }
  cache_store("", "");
}

std::string find_types_cached(const std::string& word) {
  TypeCache& cache = state->type_cache;
  for (int i = 0; i < TYPE_CACHE_ENTRIES; ++i) {
    // As in cache_find: length and first byte before the rest.
    const std::string& key = cache.keys[static_cast<size_t>(i)];
    if (key.size() == word.size() && key[0] == word[0] && key == word) return cache.lists[static_cast<size_t>(i)];
  }
  cache.position = (cache.position + 1) % TYPE_CACHE_ENTRIES;
  char buffer[TYPE_BUFFER_BYTES] = {};
  FindTypes(word.c_str(), buffer, TYPE_BUFFER_SIZE, 0);
  // The callee writes at most 80 bytes; the two spare bytes keep the text
  // terminated even if it does not.
  buffer[TYPE_BUFFER_BYTES - 1] = '\0';
  const size_t pos = static_cast<size_t>(cache.position);
  cache.keys[pos] = word;
  cache.lists[pos] = buffer;
  return cache.lists[pos];
}

}  // namespace lexparse

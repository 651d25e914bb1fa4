// The analysis cache: look-up, storing, pruning and clearing.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "lexparse/caches.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

class CacheTest : public UnitState {
 protected:
  const frqtype& slot(int n) const { return lex().analysis_cache.slots[static_cast<size_t>(n - 1)]; }
  static std::string token(int i) { return std::to_string(i).append("t"); }
  // Stores tokens until slot 1000 is in use.
  void fill() {
    for (int i = 0; slot(ANALYSIS_CACHE_SLOTS).frq == 0; ++i) cache_store(token(i), "out");
  }
  static void find_times(const std::string& key, int times) {
    for (int i = 0; i < times; ++i) ASSERT_NE(cache_find(key), 0);
  }
};

TEST_F(CacheTest, StoresFindsAndCountsExactKeys) {
  clear_cache();
  EXPECT_EQ(slot(1).frq, 1);
  EXPECT_EQ(slot(1).sqnavorm, "");
  cache_store("Maja", "M\r\n");
  cache_store("maja", "m\r\n");
  EXPECT_EQ(cache_find("maja"), 3);
  EXPECT_EQ(cache_find("Maja"), 2);
  EXPECT_EQ(cache_output(3), "m\r\n");
  EXPECT_EQ(cache_find("MAJA"), 0);
  EXPECT_EQ(slot(3).frq, 2);
  EXPECT_EQ(cache_find(""), 1);
  EXPECT_EQ(slot(1).frq, 2);
}

// 1000 entries seen once: the next store frees them all and takes slot 1.
TEST_F(CacheTest, FullCacheOfSingleUseEntriesIsEmptiedByTheNextStore) {
  fill();
  cache_store("new", "n");
  EXPECT_EQ(slot(1).sqnavorm, "new");
  EXPECT_EQ(slot(2).frq, 0);
  EXPECT_EQ(cache_find(token(0)), 0);
  EXPECT_EQ(cache_find("new"), 1);
}

TEST_F(CacheTest, PruningKeepsCountsOfThreeInStableOrder) {
  cache_store("twice", "a");    // found once: count 2, dropped
  cache_store("b", "b");        // count 3
  cache_store("c", "c");        // count 3, stays behind b
  cache_store("d", "d");        // count 5, moves to the front
  find_times("twice", 1);
  find_times("b", 2);
  find_times("c", 2);
  find_times("d", 4);
  fill();
  cache_store("new", "n");
  EXPECT_EQ(slot(1).sqnavorm, "d");
  EXPECT_EQ(slot(2).sqnavorm, "b");
  EXPECT_EQ(slot(3).sqnavorm, "c");
  EXPECT_EQ(slot(4).sqnavorm, "new");
  EXPECT_EQ(slot(4).frq, 1);
  EXPECT_EQ(slot(5).frq, 0);
  EXPECT_EQ(cache_find("twice"), 0);
  EXPECT_EQ(cache_output(2), "b");
}

// Entries that all have counts of 3 or more leave no room: nothing is stored.
TEST_F(CacheTest, CacheOfFrequentEntriesStoresNothing) {
  fill();
  for (auto& entry : lex().analysis_cache.slots) entry.frq = 3;
  cache_store("new", "n");
  EXPECT_EQ(cache_find("new"), 0);
  EXPECT_EQ(slot(1).sqnavorm, token(0));
  EXPECT_EQ(slot(ANALYSIS_CACHE_SLOTS).sqnavorm, token(ANALYSIS_CACHE_SLOTS - 1));
}

// A use count at its largest value stays there.
TEST_F(CacheTest, UseCountSaturates) {
  cache_store("x", "x");
  lex().analysis_cache.slots[0].frq = std::numeric_limits<int32_t>::max() - 1;
  find_times("x", 3);
  EXPECT_EQ(slot(1).frq, std::numeric_limits<int32_t>::max());
}

TEST_F(CacheTest, ClearingLeavesOnlyTheEmptyToken) {
  cache_store("x", "x");
  cache_store("y", "y");
  clear_cache();
  EXPECT_EQ(cache_find("x"), 0);
  EXPECT_EQ(cache_find(""), 1);
  EXPECT_EQ(cache_output(1), "");
  EXPECT_EQ(slot(2).frq, 0);
}

}  // namespace
}  // namespace lexparse::test

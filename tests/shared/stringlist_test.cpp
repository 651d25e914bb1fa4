#include "shared/stringlist.h"

#include <gtest/gtest.h>

namespace morph {
namespace {

TEST(StringList, SortedAcceptPutsNewEqualKeysFirst) {
  StringList<int> list(true, false, Duplicates::accept);
  list.add("b", 1);
  list.add("a", 2);
  list.add("B", 3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].text, "a");
  EXPECT_EQ(list[1].object, 3);  // the later "B" stands before the earlier "b"
  EXPECT_EQ(list[2].object, 1);
  size_t at = 99;
  EXPECT_TRUE(list.find("b", at));
  EXPECT_EQ(at, 1u);  // the first equal key
  EXPECT_FALSE(list.find("ab", at));
  EXPECT_EQ(at, 1u);  // where it would go
}

TEST(StringList, DuplicatePolicies) {
  StringList<int> ignore(true, false, Duplicates::ignore);
  EXPECT_GE(ignore.add("x", 1), 0);
  EXPECT_EQ(ignore.add("X", 2), -1);
  EXPECT_EQ(ignore[0].object, 1);  // the first one stays
  StringList<int> sensitive(true, true, Duplicates::ignore);
  sensitive.add("x", 1);
  EXPECT_GE(sensitive.add("X", 2), 0);
  EXPECT_EQ(sensitive.size(), 2u);
}

TEST(StringList, InsertionOrderAndStableSort) {
  StringList<int> list;
  list.add("b", 1);
  list.add("a", 2);
  list.add("B", 3);
  EXPECT_EQ(list.index_of("B"), 0);  // first equal, ignoring case, in order
  list.sort();
  EXPECT_EQ(list[0].text, "a");
  EXPECT_EQ(list[1].object, 1);  // equal keys keep their order
  EXPECT_EQ(list[2].object, 3);
}

}  // namespace
}  // namespace morph

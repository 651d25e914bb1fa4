#include "shared/stringlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
  ignore.add("x", 1);
  ignore.add("X", 2);
  ASSERT_EQ(ignore.size(), 1u);
  EXPECT_EQ(ignore[0].object, 1);  // the first one stays
  ignore.add("x", 3);              // also against an entry put in place earlier
  ASSERT_EQ(ignore.size(), 1u);
  EXPECT_EQ(ignore[0].object, 1);
  StringList<int> sensitive(true, true, Duplicates::ignore);
  sensitive.add("x", 1);
  sensitive.add("X", 2);
  EXPECT_EQ(sensitive.size(), 2u);
}

// An empty key may come as a view without data; a case-sensitive look-up
// must treat it as the empty text (and the sanitizers must see no null
// pointer handed to the byte comparison).
TEST(StringList, EmptyViewIsTheEmptyKey) {
  for (bool case_sensitive : {true, false}) {
    StringList<int> list(true, case_sensitive);
    list.add("b", 1);
    list.add("", 2);
    size_t at = 99;
    ASSERT_TRUE(list.find(std::string_view(), at)) << case_sensitive;
    EXPECT_EQ(list[at].object, 2);
    EXPECT_LT(list.compare(std::string_view(), "a"), 0);
    EXPECT_GT(list.compare("a", std::string_view()), 0);
  }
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

// Adds are put in place in batches; the result must be the list that
// inserting every add at once gives, whatever look-ups come in between.
TEST(StringList, BatchedAddsGiveTheOrderOfSingleInserts) {
  const char* keys[] = {"b", "A", "a", "c", "B", "aa", "a", "\xF5", "\xD5", "", "b"};
  for (Duplicates policy : {Duplicates::accept, Duplicates::ignore, Duplicates::error}) {
    for (unsigned lookup_every = 1; lookup_every <= 12; ++lookup_every) {
      StringList<int> list(true, false, policy);
      std::vector<std::pair<std::string, int>> model;  // inserted one by one
      int n = 0;
      for (const char* key : keys) {
        auto at = std::find_if(model.begin(), model.end(),
                               [&](const auto& e) { return compare_ignore_case(e.first, key) >= 0; });
        bool equal = at != model.end() && compare_ignore_case(at->first, key) == 0;
        if (!equal || policy == Duplicates::accept) model.insert(at, {key, n});
        list.add(key, n);
        if (++n % lookup_every == 0) {
          EXPECT_GE(list.index_of("a"), -1);  // a look-up puts the adds so far in place
        }
      }
      ASSERT_EQ(list.size(), model.size());
      for (size_t i = 0; i < model.size(); ++i) {
        EXPECT_EQ(list[i].text, model[i].first) << i;
        EXPECT_EQ(list[i].object, model[i].second) << i;
      }
    }
  }
}

}  // namespace
}  // namespace morph

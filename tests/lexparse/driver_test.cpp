// The call driver: the busy marker and the steps around the analysis.
#include <gtest/gtest.h>

#include <string>

#include "lexparse/caches.h"
#include "lexparse/driver.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

class DriverTest : public UnitState {
 protected:
  DriverTest() {
    set_switch_defaults();
    clear_cache();
    lex().startup_log = "log\r\n";
  }
};

// A call that finds the flag set gets the marker and changes nothing: the
// flag stays set, the result text and the cache are left alone.
TEST_F(DriverTest, BusyFlagGivesTheBusyMarker) {
  lex().busy_flag = true;
  lex().result_text = "running\r\n";
  EXPECT_EQ(analyse_line("!!!"), "#:(");
  EXPECT_EQ(analyse_line("??"), "#:(");
  EXPECT_EQ(analyse_line_guarded("!!!"), "#:(");
  EXPECT_TRUE(lex().busy_flag);
  EXPECT_EQ(lex().result_text, "running\r\n");
  EXPECT_EQ(cache_find("!!!"), 0);
  lex().busy_flag = false;
  EXPECT_EQ(analyse_line("!!!"), "### !!!\r\n");
  EXPECT_FALSE(lex().busy_flag);
}

TEST_F(DriverTest, StartupLogAndCachedResults) {
  EXPECT_EQ(analyse_line("??"), "log\r\n");
  EXPECT_EQ(cache_find("??"), 0);  // the log token is never cached
  EXPECT_EQ(analyse_line("!!!"), "### !!!\r\n");
  // A stored result is answered from the cache.
  lex().analysis_cache.slots[1].vxljund = "cached\r\n";
  EXPECT_EQ(analyse_line("!!!"), "cached\r\n");
  EXPECT_FALSE(lex().busy_flag);
}

// The prefix of the previous call does not reach the next one.
TEST_F(DriverTest, EveryCallStartsWithEmptyTexts) {
  lex().prefix_text = "old-";
  lex().result_text = "old\r\n";
  EXPECT_EQ(analyse_line("!!!"), "### !!!\r\n");
  EXPECT_EQ(lex().prefix_text, "");
}

}  // namespace
}  // namespace lexparse::test

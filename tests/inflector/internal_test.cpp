// The generator's tables, read by linking its sources directly: the cells of
// the form-name tables, the order of the form-code map, the rule lists, the
// line pieces, and the exit when storage runs out while loading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "inflector/form_generator.h"
#include "inflector/line_pieces.h"
#include "tests/common/testenv.h"

namespace {

// While set, every allocation fails.
bool g_fail_allocations = false;

}  // namespace

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_fail_allocations) throw std::bad_alloc();
  // malloc may return null for zero bytes, which would look like exhausted storage, so an empty
  // request asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace inflector {
namespace {

class GeneratorTables : public testing::Test {
 protected:
  // The generator gets bare file names, so it must be constructed while the working directory is
  // the temporary one, after the three files are written.
  std::unique_ptr<FormGenerator> load(const std::string& fcodes, const std::string& rules) {
    dir_.write("fcodes.ini", fcodes);
    dir_.write("form.rul", rules);
    dir_.write("form.exc", "");
    morph::test::ScopedCwd cwd(dir_.path());
    return std::make_unique<FormGenerator>("fcodes.ini", "form.rul", "form.exc");
  }
  morph::test::TempDir dir_;
};

TEST_F(GeneratorTables, CellsOfRowsAndTheMap) {
  // Blanks split cells as commas do: the row "A B,C,30-----B" starts with the cells A, B and C, so
  // its form code is C and 30-----B does not become a key.
  auto g = load("@noomen\nA,B,30-----A,x y,z\nA,B\nA B,C,30-----B\nD,E,30-----A\n@verb\nV,W,30-----V\n", "");
  EXPECT_EQ(g->nominalFormCount, 4);
  EXPECT_EQ(g->verbFormCount, 1);
  EXPECT_STREQ(g->nominalNames[0][2], "30-----A");
  EXPECT_STREQ(g->nominalNames[1][0], "A");
  EXPECT_STREQ(g->nominalNames[1][1], "B");
  EXPECT_STREQ(g->nominalNames[1][2], "");  // not written: the table starts zero-filled
  EXPECT_STREQ(g->nominalNames[2][2], "C");
  EXPECT_STREQ(g->nominalNames[3][0], "D");
  EXPECT_STREQ(g->verbNames[0][1], "W");
  // A repeated code keeps its first row, so 30-----A stays at 0 although row 3 has it too. Row 1
  // has no third cell and adds no key. Verb rows are numbered from 100.
  const std::map<std::string, int32_t> want = {{"30-----A", 0}, {"C", 2}, {"30-----V", 100}};
  EXPECT_EQ(g->formCodes, want);
}

TEST_F(GeneratorTables, MapOrdersUnsignedBytesWithAPrefixFirst) {
  // Where char is signed, \xF5 is negative and would sort before A; compared as unsigned it is 245
  // and comes after Z.
  auto g = load("@noomen\nQ,a,\xF5X\nAB,a,AB\nA,a,A\nZ,a,Z\n", "");
  std::vector<std::string> keys;
  for (const auto& entry : g->formCodes) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "AB", "Z", "\xF5X"}));
}

std::vector<std::string> rule_list(const RuleSet& set, int index) {
  std::vector<std::string> out;
  for (const FormRule& r : set.rules[index]) out.push_back(r.stemCode + "|" + r.ending + "|" + std::to_string(r.orElse));
  return out;
}

TEST_F(GeneratorTables, RuleListsAndCount) {
  auto g = load("@noomen\nA,a,CODE-000\nB,b,CODE-001\nC,c,CODE-002\nD,d,CODE-003\n",
                "tyyp=5\nCODE-003:a[x]|b[y]&c[z]\nCODE-001:X\nCODE-001:Xa[b]\nCODE-003:[]\n");
  const RuleSet& set = g->ruleSets[5];
  // The count is the highest position that has a rule plus one, here 3 + 1, though lists 0 and 2
  // stay empty.
  EXPECT_EQ(set.count, 4);
  // orElse is 1 on the rule before a bar, and 0 before an ampersand or at the line's end. The
  // second CODE-003 line appends to the list instead of replacing it.
  EXPECT_EQ(rule_list(set, 3), (std::vector<std::string>{"a|x|1", "b|y|0", "c|z|0", "||0"}));
  EXPECT_EQ(rule_list(set, 1), (std::vector<std::string>{"X||0", "X||0"}));
  EXPECT_TRUE(rule_list(set, 0).empty());
  EXPECT_EQ(g->ruleSets[4].count, 0);
  for (const RuleSet& s : g->ruleSets) EXPECT_EQ(s.registry, &g->exceptions);
}

TEST(RuleSetAdd, IndexOutsideTheListsIsIgnored) {
  RuleSet set;
  set.addRule(100, FormRule{"a", "x", 0});
  set.addRule(-1, FormRule{"a", "x", 0});
  EXPECT_EQ(set.count, 0);
  set.addRule(99, FormRule{"a", "x", 0});
  set.addRule(2, FormRule{"b", "", 1});
  // Position 99 is the last one accepted and raises the count to 100; the later rule at 2 does not
  // lower it.
  EXPECT_EQ(set.count, 100);
  EXPECT_EQ(set.rules[2].size(), 1u);
}

TEST(LinePieces, LinesAndPiecesOf79) {
  morph::test::TempDir dir;
  const std::string a79(79, 'a');
  dir.write("f", "x\r\n" + a79 + "\n" + a79 + "bc\r\n\nlone\rcr\nlast");
  std::vector<std::string> pieces;
  ASSERT_TRUE(read_line_pieces(dir.path() + "/f", pieces));
  // A line of exactly 79 characters is one piece with no empty piece after it; one of 81 gives 79
  // and 2. A CR is dropped before LF but kept inside a line, and the last line needs no LF.
  EXPECT_EQ(pieces, (std::vector<std::string>{"x", a79, a79, "bc", "", "lone\rcr", "last"}));
  EXPECT_FALSE(read_line_pieces(dir.path() + "/missing", pieces));
}

TEST(LoadStorage, StorageThatCannotBeHadEndsTheLoad) {
  // The threadsafe style runs the statement in a newly started process, so the allocation failure
  // set there does not reach the other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  morph::test::TempDir dir;
  dir.write("fcodes.ini", "@noomen\nA,a,CODE-000\n");
  dir.write("form.rul", "CODE-000:a[]\n");
  dir.write("form.exc", "");
  morph::test::ScopedCwd cwd(dir.path());
  EXPECT_EXIT(
      {
        // Room for the generator itself; its members' storage then fails.
        void* room = ::operator new(sizeof(FormGenerator));
        g_fail_allocations = true;
        new (room) FormGenerator("fcodes.ini", "form.rul", "form.exc");
      },
      testing::ExitedWithCode(1), testing::Eq(std::string("out of memory\n")));
}

}  // namespace
}  // namespace inflector

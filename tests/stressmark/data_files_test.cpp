// The readers of "chars.ini", "quantmark.rul" and "quantmark.era", linked
// directly, and the same files read by the loaded library.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stressmark/char_classes.h"
#include "stressmark/exception_file.h"
#include "stressmark/rule_file.h"
#include "tests/common/testenv.h"
#include "tests/stressmark/marker_fixture.h"

namespace stressmark {
namespace {

namespace fs = std::filesystem;
using morph::test::TempDir;
using Lines = std::vector<std::string>;

// What the tests compare of a Treegel: the trimmed line, the type key, the rewritten pattern, the
// count, its "+" and the template. The braces in fields() and in the expected lists fill it by
// position, so the order of the members matters.
struct RuleFields {
  std::string sisend, tp, rg;
  int ss;
  bool spluss;
  std::string mall;
};

std::vector<RuleFields> fields(const std::vector<Treegel>& rules) {
  std::vector<RuleFields> out;
  for (const Treegel& r : rules) out.push_back({r.sisend, r.tp, r.rg, r.ss, r.spluss, r.mall});
  return out;
}

// The lines must not be empty, as the first one labels a size mismatch. That mismatch ends only
// this helper, before the loop could index past the shorter list; the calling test goes on.
void expect_rules(const Lines& lines, const std::vector<RuleFields>& expected) {
  std::vector<RuleFields> got = fields(parse_rule_lines(lines));
  ASSERT_EQ(got.size(), expected.size()) << lines.front();
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].sisend, expected[i].sisend) << i;
    EXPECT_EQ(got[i].tp, expected[i].tp) << i;
    EXPECT_EQ(got[i].rg, expected[i].rg) << i;
    EXPECT_EQ(got[i].ss, expected[i].ss) << i;
    EXPECT_EQ(got[i].spluss, expected[i].spluss) << i;
    EXPECT_EQ(got[i].mall, expected[i].mall) << i;
  }
}

TEST(StressmarkRuleFile, Fields) {
  // The second line has an empty first field and so takes the key 17 from the line before. Its
  // pattern turns "!W" into "0", keeps "a" and turns "W1W1" into "1W", which gives "0a1W"; "2+" is
  // read as 2 with the plus set.
  expect_rules({"17\t.\t1\tx", "\t!WaW1W1\t2+\t1/0"},
               {{"17\t.\t1\tx", "17", ".", 1, false, "x"}, {"\t!WaW1W1\t2+\t1/0", "17", "0a1W", 2, true, "1/0"}});
  // Before any type key: the empty key.
  expect_rules({"\t.\t1\t1"}, {{"\t.\t1\t1", "", ".", 1, false, "1"}});
  // Only the first character of the count is read.
  expect_rules({"17\t.\t23\t1", "17\t.\t9+x\t1"},
               {{"17\t.\t23\t1", "17", ".", 2, false, "1"}, {"17\t.\t9+x\t1", "17", ".", 9, true, "1"}});
  // Trailing blanks and control bytes go; the comment stays in the line.
  expect_rules({"17\t.\t1\t\tcomment\twith tabs \r\t "},
               {{"17\t.\t1\t\tcomment\twith tabs", "17", ".", 1, false, ""}});
}

TEST(StressmarkRuleFile, SkippedLines) {
  // No rule comes from a count without a digit, an empty pattern or count, a missing field, blanks
  // in place of tabs, or a line starting with "#", "/" or ";". In "17\t.\t1\t" the last tab is
  // trimmed, so the template is missing; an empty template with a comment behind it is kept, as
  // Fields shows.
  const Lines skipped[] = {
      {"17\t.\tx\t1"},   {"17\t.\t1\t"},  {"17\t.\t1"},        {"17\t\t1\t1"}, {"17 . 1 1"},
      {"#17\t.\t1\t1"},  {"/17\t.\t1\t1"}, {";17\t.\t1\t1"},   {""},           {"  \t "},
      {"17\t.\t\t1"},    {"17\t."},
  };
  for (const Lines& lines : skipped) EXPECT_TRUE(parse_rule_lines(lines).empty()) << lines[0];
}

TEST(StressmarkRuleFile, TypeKeyOfASkippedLineStays) {
  // The second line yields no rule because its count is "x", yet its key 18 replaces 17 for the
  // lines that follow. The "#19" line leaves the key alone, so the last rule gets 18 too.
  std::vector<Treegel> rules = parse_rule_lines({"17\t.\t1\t1", "18\t.\tx\t1", "\t.\t1\t2", "#19\t.\t1\t1", "\t.\t1\t3"});
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0].tp, "17");
  EXPECT_EQ(rules[1].tp, "18");
  EXPECT_EQ(rules[2].tp, "18");
}

// The order of the rewrites shows in the results: "!W1W1" becomes "01W1" because "!W" takes its W
// first; pairing "W1W1" first would give "!1W". Pairs do not overlap, so "W1W1W2" becomes "1WW2",
// with the W2 left over. Lower-case w is not rewritten.
TEST(StressmarkRuleFile, PatternRewrites) {
  struct Case {
    std::string written, rewritten;
  } cases[] = {
      {"!W", "0"},           {"W1W1", "1W"},     {"W1W2", "2W"},       {"!W1W1", "01W1"},
      {"W1W1W1W1", "1W1W"}, {"W1W1W2", "1WW2"}, {"!WW1W2!W", "02W0"}, {"w1w1", "w1w1"},
      {"!w", "!w"},
  };
  for (const Case& c : cases) {
    std::vector<Treegel> rules = parse_rule_lines({"1\t" + c.written + "\t1\t1"});
    ASSERT_EQ(rules.size(), 1u) << c.written;
    EXPECT_EQ(rules[0].rg, c.rewritten) << c.written;
  }
}

TEST(StressmarkRuleFile, FileEncodingsAndLineEnds) {
  TempDir dir;
  // Shared by all cases, so the expected sizes also show that a load replaces the earlier rules
  // instead of adding to them.
  std::vector<Treegel> rules;
  struct Case {
    // The UTF-16 texts contain NUL bytes and need an explicit length: 2 bytes of mark and 8
    // characters of 2 bytes make 18. The literals are split so that a digit after an escape is not
    // read as part of it.
    std::string bytes;
    size_t rules;
  } cases[] = {
      {"17\t.\t1\t1\r18\t.\t1\t1\n19\t.\t1\t1\r\n20\t.\t1\t1", 4},
      {"\xEF\xBB\xBF" "17\t.\t1\t1\n", 1},
      {std::string("\xFF\xFE" "1\0" "7\0" "\t\0" ".\0" "\t\0" "1\0" "\t\0" "1\0", 18), 1},
      {std::string("\xFE\xFF" "\0" "1" "\0" "7" "\0\t" "\0." "\0\t" "\0" "1" "\0\t" "\0" "1", 18), 1},
      // An odd number of bytes after a UTF-16 mark: the lone last byte goes.
      {std::string("\xFF\xFE" "1\0" "7\0" "\t\0" ".\0" "\t\0" "1\0" "\t\0" "1\0" "x", 19), 1},
      {std::string("\xFF\xFE" "\t", 3), 0},
  };
  for (const Case& c : cases) {
    dir.write("quantmark.rul", c.bytes);
    ASSERT_TRUE(load_rules(dir.path() + "/quantmark.rul", rules));
    EXPECT_EQ(rules.size(), c.rules) << c.bytes;
  }
}

TEST(StressmarkDataFiles, MissingUnreadableAndDirectory) {
  TempDir dir;
  const std::string path = dir.path() + "/f";
  // Starts with one rule, so that the empty() check below proves that loading a missing file
  // clears the table.
  std::vector<Treegel> rules = parse_rule_lines({"17\t.\t1\t1"});
  ExceptionList exceptions = make_exception_list();
  ClassSets classes;

  // Missing: no error, an empty table.
  EXPECT_TRUE(load_rules(path, rules));
  EXPECT_TRUE(rules.empty());
  EXPECT_TRUE(load_marking_exceptions(path, exceptions));
  EXPECT_TRUE(load_class_sets(path, classes));
  // The class sets are not empty without a file: the built-in members of W remain.
  EXPECT_TRUE(classes.contains('W', 'a'));

  // A directory is no file.
  fs::create_directory(path);
  EXPECT_TRUE(load_rules(path, rules));
  EXPECT_TRUE(load_marking_exceptions(path, exceptions));
  EXPECT_TRUE(load_class_sets(path, classes));
  // create_symlink fails on an existing path, so the directory has to go first.
  fs::remove(path);

  // A file whose reading fails.
  fs::create_symlink("/proc/self/mem", path);
  // The link can be opened, but a read at offset 0 of the process's own memory fails, as nothing
  // is mapped there. A failed read is thus told apart from a missing file, which gives true.
  EXPECT_FALSE(load_rules(path, rules));
  EXPECT_FALSE(load_marking_exceptions(path, exceptions));
  EXPECT_FALSE(load_class_sets(path, classes));
}

// Flattens the list in its own order to pairs of the key and "marked word|type", so that one
// comparison covers both content and order.
std::vector<std::pair<std::string, std::string>> entries(const ExceptionList& list) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& e : list) out.push_back({e.text, e.object.sisend + "|" + e.object.tp});
  return out;
}

TEST(StressmarkExceptionFile, EntriesAndTheirOrder) {
  ExceptionList list = make_exception_list();
  // Keys are the words without their marks, and sort without regard to case; equal ones keep the
  // order of the lines, hence vissi, vissi, VISSI, Vissi. A leading blank or a missing type drops
  // the line.
  parse_exception_lines({"v'issi 41_D", "kala 16_S", "vissi 41_I", " vissi 16_S", "vissi", "#x 1", "/x 1", ";x 1",
                         "", "VISSI 99", "Vissi 98 and more  \t", "h`ilj'a 41_D"},
                        list);
  using E = std::pair<std::string, std::string>;
  EXPECT_EQ(entries(list), (std::vector<E>{{"hilja", "h`ilj'a|41_D"},
                                           {"kala", "kala|16_S"},
                                           {"vissi", "v'issi|41_D"},
                                           {"vissi", "vissi|41_I"},
                                           {"VISSI", "VISSI|99"},
                                           {"Vissi", "Vissi|98 and more"}}));
}

TEST(StressmarkExceptionFile, TypeTextIsCutTo255Bytes) {
  ExceptionList list = make_exception_list();
  parse_exception_lines({"kala " + std::string(300, 'x')}, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].object.tp, std::string(255, 'x'));
}

TEST(StressmarkCharClasses, Members) {
  TempDir dir;
  // Two lines for X add up; the blank between them is dropped but the tab becomes a member. Lines
  // starting with a digit, a lower-case letter or 0xA4 define no class.
  dir.write("chars.ini", "  Kkg  \nWy\r\n1ab\nXa\nX b\t c\n\xC0\xE0\nkx\n\xA4z\nZ\n");
  ClassSets classes;
  ASSERT_TRUE(load_class_sets(dir.path() + "/chars.ini", classes));
  // Collects members in ascending byte order, so the line "Kkg" reads back as "Kgk". The counter
  // is an int because an unsigned char would never reach 256.
  auto members = [&](unsigned char letter) {
    std::string m;
    for (int c = 0; c < 256; ++c)
      if (classes.contains(letter, static_cast<unsigned char>(c))) m += static_cast<char>(c);
    return m;
  };
  EXPECT_EQ(members('K'), "Kgk");
  EXPECT_EQ(members('W'), "Waeiouy\xE4\xF5\xF6\xFC");
  // No line names C, so just its built-in members appear, without C itself; the classes named in
  // the file contain their own letter.
  EXPECT_EQ(members('C'), "bcdfghjklmnpqrstvwxz\xF0\xFE");
  EXPECT_EQ(members('X'), "\tXabc");
  EXPECT_EQ(members(0xC0), "\xC0\xE0");
  EXPECT_EQ(members('Z'), "Z");
  EXPECT_EQ(members('1'), "");
  EXPECT_EQ(members('k'), "");
  EXPECT_EQ(members(0xA4), "");
}

}  // namespace
}  // namespace stressmark

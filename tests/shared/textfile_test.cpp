#include "shared/textfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/textutil.h"
#include "tests/common/testenv.h"

namespace morph {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, SplitsLines) {
  struct Case {
    std::string text;
    LoneCr cr;
    Lines lines;
  } cases[] = {
      {"a\r\nb\r\n", LoneCr::kept, {"a", "b"}},
      {"a\nb\n", LoneCr::kept, {"a", "b"}},
      {"a\nb", LoneCr::kept, {"a", "b"}},
      {"a\n\nb", LoneCr::kept, {"a", "", "b"}},
      {"a\rb\n", LoneCr::kept, {"a\rb"}},
      {"a\rb\n", LoneCr::ends_line, {"a", "b"}},
      {"a\r", LoneCr::ends_line, {"a"}},
      {"", LoneCr::kept, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_lines(c.text, c.cr), c.lines) << c.text;
}

TEST(TextFile, ByteOrderMarks) {
  struct Case {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"\xEF\xBB\xBF" "\xC3\xB5un", "\xF5un"},
      {std::string("\xFF\xFE" "\xF5\x00" "u\x00", 6), "\xF5u"},
      {std::string("\xFE\xFF" "\x00\xF5" "\x00u", 6), "\xF5u"},
      {std::string("\xFF\xFE" "a\x00" "b", 5), "a"},  // lone last byte dropped
      {"\xF5un", "\xF5un"},                           // no mark: already code page
  };
  for (const Case& c : cases) EXPECT_EQ(decode_with_bom(c.bytes), c.text);
}

TEST(TextFile, ReadsFiles) {
  test::TempDir dir;
  dir.write("f.txt", "one\r\ntwo\nthree");
  dir.write("u.txt", std::string("\xFF\xFE" "x\x00\r\x00\n\x00" "y\x00", 10));
  Lines lines;
  ASSERT_TRUE(read_text_lines(dir.path() + "/f.txt", LoneCr::kept, lines));
  EXPECT_EQ(lines, (Lines{"one", "two", "three"}));
  ASSERT_TRUE(load_text_file(dir.path() + "/u.txt", lines));
  EXPECT_EQ(lines, (Lines{"x", "y"}));
  EXPECT_FALSE(read_text_lines(dir.path() + "/missing", LoneCr::kept, lines));
  EXPECT_FALSE(file_exists(dir.path()));  // a directory is no file
  ASSERT_TRUE(write_lines_crlf(dir.path() + "/w.txt", {"a", "b"}));
  EXPECT_EQ(dir.read("w.txt"), "a\r\nb\r\n");
}

TEST(TextUtil, CopyToBuffer) {
  struct Case {
    size_t size;
    std::string expected;
  } cases[] = {{1, ""}, {3, "ab"}, {4, "abc"}, {10, "abc"}};
  for (const Case& c : cases) {
    char buf[12];
    std::fill(std::begin(buf), std::end(buf), 'X');
    copy_to_buffer(buf, c.size, "abc");
    EXPECT_EQ(std::string(buf), c.expected);
    EXPECT_EQ(buf[c.size], 'X') << "wrote past the buffer";
  }
  char untouched = 'X';
  copy_to_buffer(&untouched, 0, "abc");
  EXPECT_EQ(untouched, 'X');
  EXPECT_EQ(copy_to_buffer(nullptr, 10, "abc"), 0u);
}

TEST(TextUtil, CopyToBuffer16) {
  struct Case {
    size_t size;
    std::u16string expected;
  } cases[] = {{1, u""}, {3, u"\u00F5b"}, {4, u"\u00F5bc"}, {10, u"\u00F5bc"}};
  for (const Case& c : cases) {
    uint16_t buf[12];
    std::fill(std::begin(buf), std::end(buf), uint16_t{0xFFFF});
    EXPECT_EQ(copy_to_buffer16(buf, c.size, u"\u00F5bc"), c.expected.size());
    std::u16string got;
    for (size_t i = 0; buf[i] != 0; ++i) got += static_cast<char16_t>(buf[i]);
    EXPECT_EQ(got, c.expected) << c.size;
    EXPECT_EQ(buf[c.size], 0xFFFF) << "wrote past the buffer";
  }
  uint16_t untouched = 0xFFFF;
  copy_to_buffer16(&untouched, 0, u"abc");
  EXPECT_EQ(untouched, 0xFFFF);
  EXPECT_EQ(copy_to_buffer16(nullptr, 10, u"abc"), 0u);
}

TEST(TextUtil, ParseIntAndTrim) {
  int32_t v = 0;
  EXPECT_TRUE(parse_int("-12", v));
  EXPECT_EQ(v, -12);
  EXPECT_FALSE(parse_int("99999999999", v));
  EXPECT_FALSE(parse_int("", v));
  EXPECT_FALSE(parse_int("1x", v));
  EXPECT_EQ(trim(" \tab c\r\n"), "ab c");
  EXPECT_EQ(replace_all("a+b+c", "+", "_"), "a_b_c");
}

}  // namespace
}  // namespace morph

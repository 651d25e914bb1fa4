#include "shared/cp1257.h"

#include <gtest/gtest.h>

namespace morph {
namespace {

TEST(Cp1257, EveryMappedByteRoundTrips) {
  int unmapped = 0;
  for (int b = 0; b < 256; ++b) {
    char16_t u = cp1257_to_unicode(static_cast<unsigned char>(b));
    if (u == u'?' && b != '?') {
      ++unmapped;
      continue;
    }
    EXPECT_EQ(cp1257_from_unicode(u), b) << "byte " << b;
  }
  // The code page leaves 0x81 0x83 0x88 0x8A 0x8C 0x90 0x98 0x9A 0x9C 0x9F 0xA1 0xA5 undefined.
  EXPECT_EQ(unmapped, 12);
}

TEST(Cp1257, EstonianLettersBothWays) {
  struct Case {
    unsigned char byte;
    char16_t unicode;
  } cases[] = {{0xF5, u'õ'}, {0xE4, u'ä'}, {0xF6, u'ö'}, {0xFC, u'ü'}, {0xF0, u'š'}, {0xFE, u'ž'},
               {0xD5, u'Õ'}, {0xC4, u'Ä'}, {0xD6, u'Ö'}, {0xDC, u'Ü'}, {0xD0, u'Š'}, {0xDE, u'Ž'}};
  for (const Case& c : cases) {
    EXPECT_EQ(cp1257_to_unicode(c.byte), c.unicode);
    EXPECT_EQ(cp1257_from_unicode(c.unicode), c.byte);
  }
}

// Bytes where the Baltic code page differs from its Western neighbour, and
// the currency sign that mark templates use.
TEST(Cp1257, BytesPeculiarToTheBalticCodePage) {
  struct Case {
    unsigned char byte;
    char16_t unicode;
  } cases[] = {{0x8D, 0x00A8}, {0x8E, 0x02C7}, {0x8F, 0x00B8}, {0x9D, 0x00AF}, {0x9E, 0x02DB},
               {0xA4, 0x00A4}, {0xA8, 0x00D8}, {0xAA, 0x0156}, {0xAF, 0x00C6}, {0xB8, 0x00F8},
               {0xBA, 0x0157}, {0xBF, 0x00E6}, {0xC0, 0x0104}, {0xDF, 0x00DF}, {0xE0, 0x0105},
               {0xFF, 0x02D9}, {0x80, 0x20AC}, {0xA1, u'?'},   {0xA5, u'?'}};
  for (const Case& c : cases) EXPECT_EQ(cp1257_to_unicode(c.byte), c.unicode) << int(c.byte);
}

TEST(Cp1257, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(utf16_to_cp1257(u"a\u0416b"), "a?b");        // Cyrillic Zhe
  EXPECT_EQ(utf16_to_cp1257(u"x\U0001F600y"), "x?y");   // a surrogate pair is one character
  EXPECT_EQ(utf8_to_cp1257("\xC3\xB5un"), "\xF5un");     // õun
  EXPECT_EQ(utf8_to_cp1257("a\xC3"), "a?");              // cut sequence
  EXPECT_EQ(cp1257_to_utf8("\xF0"), "\xC5\xA1");         // š
}

// Sequences that spell no character must never give the letter their bits
// would make.
TEST(Cp1257, InvalidUtf8GivesQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* cp1257;
  } cases[] = {
      {"\xC1\x81", "?"},              // overlong 'A'
      {"\xC1\xBF", "?"},              // overlong DEL
      {"\xE0\x83\xB5", "?"},          // overlong o tilde
      {"\xE0\x81\x81", "?"},          // overlong 'A' in three bytes
      {"\xF0\x80\x81\x81", "?"},      // overlong 'A' in four bytes
      {"\xF0\x80\x83\xB5", "?"},      // overlong o tilde in four bytes
      {"\xED\xA0\x80", "?"},          // lone high surrogate U+D800
      {"\xED\xBF\xBF", "?"},          // lone low surrogate U+DFFF
      {"\xED\xA0\xBD\xED\xB8\x80", "??"},  // a surrogate pair written as two sequences
      {"\xF4\x90\x80\x81", "?"},      // beyond U+10FFFF
      {"\xF7\xBF\xBF\xBF", "?"},
      {"\xF8\x88\x80\x80\x80", "?????"},  // five-byte forms begin no sequence
      {"\x81", "?"},                  // a continuation byte alone
      {"a\xC3(", "a?("},              // a lead byte without its continuation
      {"\xC2\x80", "?"},              // U+0080, shortest form, not in the code page
      {"\xC2\xA0", "\xA0"},           // U+00A0, the shortest two-byte forms stay valid
      {"\xE0\xA0\x80", "?"},          // U+0800, shortest three-byte form, not in the code page
      {"\xE2\x82\xAC", "\x80"},       // euro sign
      {"\xF0\x90\x80\x80", "?"},      // U+10000, valid but not in the code page
      {"\xC5\xA1\xC5\xBE", "\xF0\xFE"},  // s and z with caron still read
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_to_cp1257(c.utf8), c.cp1257) << c.utf8;
}

TEST(Cp1257, CaseOfBalticLetters) {
  EXPECT_EQ(lower_text("\xD5\xC4\xD6\xDC\xD0\xDE" "AZ"), "\xF5\xE4\xF6\xFC\xF0\xFE" "az");
  EXPECT_EQ(upper_text("\xF5\xE4\xF6\xFC\xF0\xFE" "az"), "\xD5\xC4\xD6\xDC\xD0\xDE" "AZ");
  EXPECT_EQ(cp1257_lower(0xD7), 0xD7);  // multiplication sign
  EXPECT_EQ(cp1257_upper(0xF7), 0xF7);  // division sign
  EXPECT_EQ(cp1257_upper(0xDF), 0xDF);  // sharp s has no capital
}

TEST(Cp1257, OrderIgnoringCase) {
  EXPECT_EQ(compare_ignore_case("Maja", "maja"), 0);
  EXPECT_LT(compare_ignore_case("maj", "MAJA"), 0);
  EXPECT_GT(compare_ignore_case("\xD5un", "zz"), 0);
  EXPECT_TRUE(equal_ignore_case("\xD0okk", "\xF0OKK"));
}

// Each pair in ascending order; the byte order of the code page would put
// several of them the other way round.
TEST(Cp1257, OrderByCodePoint) {
  struct Pair {
    const char* lower;
    const char* higher;
  };
  const Pair ascending[] = {
      {"\xF5un", "\xFCmber"},    // õ before ü
      {"\xFCmber", "\xF0okk"},   // ü U+00FC before š U+0161 (byte F0)
      {"\xF0okk", "\xFE" "anr"},    // š before ž
      {"\xFF", "\x80"},          // U+02D9 before the euro sign U+20AC
      {"maj", "maja"},           // a beginning before the longer text
      {"", "a"},
      {"Z", "a"},                // letter case counts
      {"\x80", "\x81"},          // a byte without a character after every character
      {"?", "\x81"},              // and it is no question mark
      {"\x81", "\x83"},          // such bytes among themselves by value
  };
  for (const Pair& p : ascending) {
    EXPECT_LT(compare_code_points(p.lower, p.higher), 0) << p.lower << " / " << p.higher;
    EXPECT_GT(compare_code_points(p.higher, p.lower), 0) << p.higher << " / " << p.lower;
  }
  EXPECT_EQ(compare_code_points("\xF5un", "\xF5un"), 0);
  EXPECT_EQ(compare_code_points("", ""), 0);
}

}  // namespace
}  // namespace morph

#include "shared/cp1257.h"

#include <array>

namespace morph {
namespace {

constexpr char16_t kNone = u'?';

// Bytes 0x80 to 0xFF. Bytes the code page leaves undefined map to '?'.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, kNone,  0x201A, kNone,  0x201E, 0x2026, 0x2020, 0x2021,  // 80
    kNone,  0x2030, kNone,  0x2039, kNone,  0x00A8, 0x02C7, 0x00B8,  // 88
    kNone,  0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    kNone,  0x2122, kNone,  0x203A, kNone,  0x00AF, 0x02DB, kNone,   // 98
    0x00A0, kNone,  0x00A2, 0x00A3, 0x00A4, kNone,  0x00A6, 0x00A7,  // A0
    0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6,  // B8
    0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112,  // C0
    0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B,  // C8
    0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF,  // D8
    0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113,  // E0
    0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C,  // E8
    0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9,  // F8
};

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char16_t cp1257_to_unicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  return kHigh[byte - 0x80];
}

unsigned char cp1257_from_unicode(char32_t code_point) {
  if (code_point < 0x80) return static_cast<unsigned char>(code_point);
  for (unsigned i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] != kNone && kHigh[i] == code_point) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

std::u16string cp1257_to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out += cp1257_to_unicode(static_cast<unsigned char>(c));
  return out;
}

std::string utf16_to_cp1257(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;  // a pair: no such character in the code page
      out += '?';
    } else {
      out += static_cast<char>(cp1257_from_unicode(u));
    }
  }
  return out;
}

std::string cp1257_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) append_utf8(out, cp1257_to_unicode(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8_to_cp1257(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out += '?';
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    // A well-formed sequence for an overlong form, a surrogate or a value
    // beyond U+10FFFF stands for no character: one '?', never the letter
    // its bits would spell.
    static constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = u'?';
    out += static_cast<char>(cp1257_from_unicode(cp));
    i += extra + 1;
  }
  return out;
}

bool cp1257_is_upper(unsigned char b) {
  if (b >= 'A' && b <= 'Z') return true;
  if (b == 0xA8 || b == 0xAA || b == 0xAF) return true;
  return b >= 0xC0 && b <= 0xDE && b != 0xD7;
}

bool cp1257_is_lower(unsigned char b) {
  if (b >= 'a' && b <= 'z') return true;
  if (b == 0xB8 || b == 0xBA || b == 0xBF) return true;
  return b >= 0xE0 && b <= 0xFE && b != 0xF7;
}

namespace {

constexpr unsigned char lower_of(unsigned char b) {
  if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 32);
  if (b == 0xA8 || b == 0xAA || b == 0xAF) return static_cast<unsigned char>(b + 0x10);
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<unsigned char>(b + 0x20);
  return b;
}

// lower_of of every byte, for the comparisons that lower each byte they meet.
constexpr std::array<unsigned char, 256> kLower = [] {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) table[static_cast<size_t>(b)] = lower_of(static_cast<unsigned char>(b));
  return table;
}();

}  // namespace

unsigned char cp1257_lower(unsigned char b) { return kLower[b]; }

unsigned char cp1257_upper(unsigned char b) {
  if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 32);
  if (b == 0xB8 || b == 0xBA || b == 0xBF) return static_cast<unsigned char>(b - 0x10);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<unsigned char>(b - 0x20);
  return b;
}

std::string lower_text(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(cp1257_lower(static_cast<unsigned char>(c)));
  return out;
}

std::string upper_text(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(cp1257_upper(static_cast<unsigned char>(c)));
  return out;
}

int compare_ignore_case(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Equal bytes are equal in any case; most bytes of compared keys are.
    if (a[i] == b[i]) continue;
    unsigned char x = kLower[static_cast<unsigned char>(a[i])];
    unsigned char y = kLower[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool equal_ignore_case(std::string_view a, std::string_view b) { return compare_ignore_case(a, b) == 0; }

namespace {

// The sort weight of a byte: its code point, or for a byte without a
// character a value beyond every code point.
uint32_t code_point_weight(unsigned char byte) {
  const char16_t cp = cp1257_to_unicode(byte);
  if (cp == kNone && byte != '?') return 0x110000u + byte;
  return cp;
}

}  // namespace

int compare_code_points(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;  // equal bytes weigh the same
    uint32_t x = code_point_weight(static_cast<unsigned char>(a[i]));
    uint32_t y = code_point_weight(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace morph

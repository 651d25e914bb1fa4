#include "host/terminal_text.h"

#include "shared/cp1257.h"
#include "shared/textutil.h"

namespace host {
namespace {

// The letters of code page 1257 whose canonical decomposition is a base
// letter and one combining mark, with their bytes in the code page.
struct Composed {
  char base;
  char32_t mark;
  unsigned char letter;
};

constexpr char32_t kAcute = 0x0301, kTilde = 0x0303, kMacron = 0x0304, kDotAbove = 0x0307, kDiaeresis = 0x0308,
                   kRingAbove = 0x030A, kCaron = 0x030C, kCedilla = 0x0327, kOgonek = 0x0328;

constexpr Composed kComposed[] = {
    {'A', kOgonek, 0xC0},     {'a', kOgonek, 0xE0},      // Ą ą
    {'I', kOgonek, 0xC1},     {'i', kOgonek, 0xE1},      // Į į
    {'A', kMacron, 0xC2},     {'a', kMacron, 0xE2},      // Ā ā
    {'C', kAcute, 0xC3},      {'c', kAcute, 0xE3},       // Ć ć
    {'A', kDiaeresis, 0xC4},  {'a', kDiaeresis, 0xE4},   // Ä ä
    {'A', kRingAbove, 0xC5},  {'a', kRingAbove, 0xE5},   // Å å
    {'E', kOgonek, 0xC6},     {'e', kOgonek, 0xE6},      // Ę ę
    {'E', kMacron, 0xC7},     {'e', kMacron, 0xE7},      // Ē ē
    {'C', kCaron, 0xC8},      {'c', kCaron, 0xE8},       // Č č
    {'E', kAcute, 0xC9},      {'e', kAcute, 0xE9},       // É é
    {'Z', kAcute, 0xCA},      {'z', kAcute, 0xEA},       // Ź ź
    {'E', kDotAbove, 0xCB},   {'e', kDotAbove, 0xEB},    // Ė ė
    {'G', kCedilla, 0xCC},    {'g', kCedilla, 0xEC},     // Ģ ģ
    {'K', kCedilla, 0xCD},    {'k', kCedilla, 0xED},     // Ķ ķ
    {'I', kMacron, 0xCE},     {'i', kMacron, 0xEE},      // Ī ī
    {'L', kCedilla, 0xCF},    {'l', kCedilla, 0xEF},     // Ļ ļ
    {'S', kCaron, 0xD0},      {'s', kCaron, 0xF0},       // Š š
    {'N', kAcute, 0xD1},      {'n', kAcute, 0xF1},       // Ń ń
    {'N', kCedilla, 0xD2},    {'n', kCedilla, 0xF2},     // Ņ ņ
    {'O', kAcute, 0xD3},      {'o', kAcute, 0xF3},       // Ó ó
    {'O', kMacron, 0xD4},     {'o', kMacron, 0xF4},      // Ō ō
    {'O', kTilde, 0xD5},      {'o', kTilde, 0xF5},       // Õ õ
    {'O', kDiaeresis, 0xD6},  {'o', kDiaeresis, 0xF6},   // Ö ö
    {'U', kOgonek, 0xD8},     {'u', kOgonek, 0xF8},      // Ų ų
    {'S', kAcute, 0xDA},      {'s', kAcute, 0xFA},       // Ś ś
    {'U', kMacron, 0xDB},     {'u', kMacron, 0xFB},      // Ū ū
    {'U', kDiaeresis, 0xDC},  {'u', kDiaeresis, 0xFC},   // Ü ü
    {'Z', kDotAbove, 0xDD},   {'z', kDotAbove, 0xFD},    // Ż ż
    {'Z', kCaron, 0xDE},      {'z', kCaron, 0xFE},       // Ž ž
    {'R', kCedilla, 0xAA},    {'r', kCedilla, 0xBA},     // Ŗ ŗ
};

// The combining marks U+0300 to U+033F are the two bytes 0xCC 0x80 to
// 0xCC 0xBF in UTF-8.
constexpr unsigned char kMarkLead = 0xCC;

// The text with each base letter and combining mark of the table replaced
// by the letter it spells (in UTF-8); everything else as it was.
std::string compose(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == kMarkLead) {
      const unsigned char second = static_cast<unsigned char>(utf8[i + 2]);
      const char32_t mark = 0x0300 + (second & 0x3F);
      const Composed* found = nullptr;
      if ((second & 0xC0) == 0x80)
        for (const Composed& c : kComposed)
          if (c.base == utf8[i] && c.mark == mark) found = &c;
      if (found) {
        out += morph::cp1257_to_utf8(std::string(1, static_cast<char>(found->letter)));
        i += 2;
        continue;
      }
    }
    out += utf8[i];
  }
  return out;
}

}  // namespace

std::string from_terminal(std::string_view utf8) { return morph::utf8_to_cp1257(compose(utf8)); }

std::string to_terminal(std::string_view cp1257) {
  return morph::cp1257_to_utf8(morph::replace_all(cp1257, "\r\n", "\n"));
}

}  // namespace host

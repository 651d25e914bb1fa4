// Code page 1257 (Baltic): conversion to and from Unicode, and the letter
// case of its letters. No system locale is consulted.
#ifndef MORPH_SHARED_CP1257_H
#define MORPH_SHARED_CP1257_H

#include <cstdint>
#include <string>
#include <string_view>

namespace morph {

// Unicode code point of a byte; bytes without a character give '?'.
char16_t cp1257_to_unicode(unsigned char byte);
// Byte of a code point; characters the code page lacks give '?'.
unsigned char cp1257_from_unicode(char32_t code_point);

std::u16string cp1257_to_utf16(std::string_view text);
// UTF-16 to code page 1257; a surrogate pair counts as one character.
std::string utf16_to_cp1257(std::u16string_view text);
std::string cp1257_to_utf8(std::string_view text);
// Invalid UTF-8 gives '?': a byte that begins no complete sequence one '?'
// each, an overlong form, a surrogate or a value beyond U+10FFFF one '?'.
std::string utf8_to_cp1257(std::string_view text);

// Letter case of A-Z and of the Baltic letters of the code page.
unsigned char cp1257_lower(unsigned char byte);
unsigned char cp1257_upper(unsigned char byte);
bool cp1257_is_upper(unsigned char byte);
bool cp1257_is_lower(unsigned char byte);
std::string lower_text(std::string_view text);
std::string upper_text(std::string_view text);

// Order ignoring letter case: bytes compared after lower-casing, as
// unsigned values; a text that is the beginning of a longer one comes first.
int compare_ignore_case(std::string_view a, std::string_view b);
bool equal_ignore_case(std::string_view a, std::string_view b);

// Order by Unicode code point, character by character ("\xF0" U+0161 after
// "\xFC" U+00FC); a text that is the beginning of a longer one comes first.
// Bytes without a character sort after every character, by byte value, so
// that only equal texts compare equal.
int compare_code_points(std::string_view a, std::string_view b);

}  // namespace morph

#endif

// Small text helpers shared by the libraries.
#ifndef MORPH_SHARED_TEXTUTIL_H
#define MORPH_SHARED_TEXTUTIL_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace morph {

// Copies at most size - 1 bytes of text and a NUL into buffer; nothing at all
// when size is 0. Returns the number of bytes copied before the NUL.
size_t copy_to_buffer(char* buffer, size_t size, std::string_view text);
// The same for 16-bit units.
size_t copy_to_buffer16(uint16_t* buffer, size_t size, std::u16string_view text);

// The text of a NUL-terminated buffer of at most size bytes (stops at the
// end of the buffer when no NUL is found); as a view into the buffer, or as
// a copy. The view is inline: the synthesiser reads its record fields
// through it many times per call.
inline std::string_view bounded_view(const char* buffer, size_t size) {
  if (buffer == nullptr) return {};
  const void* nul = std::memchr(buffer, 0, size);
  return std::string_view(buffer, nul ? static_cast<size_t>(static_cast<const char*>(nul) - buffer) : size);
}
std::string bounded_text(const char* buffer, size_t size);

// A hash of short texts (endings, suffixes, word parts) for the look-up
// tables that the analysis asks at every split: FNV-1a, inline, cheaper on a
// few bytes than the library's string hash. Transparent, so that views are
// looked up without a copy.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const {
    uint64_t h = 14695981039346656037ull;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

// Removes white space and control characters (bytes up to 32) at both ends.
std::string trim(std::string_view text);

// Replaces every occurrence of from (not empty) by to, left to right.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// Reads a whole text as a decimal integer (optional sign, digits only,
// within the range of int32); false otherwise.
bool parse_int(std::string_view text, int32_t& value);

}  // namespace morph

#endif

/*
 * Copies text into fixed buffers, trims and replaces text, and parses integers. The functions
 * share no state. Text too long for a buffer is cut, and parse_int leaves value untouched when it
 * returns false.
 */
#include "shared/textutil.h"

#include <cstring>

namespace morph {

size_t copy_to_buffer(char* buffer, size_t size, std::string_view text) {
  if (buffer == nullptr || size == 0) return 0;
  // size is at least 1 here, so size - 1 cannot wrap. With size 4, "abcdef" is stored as "abc" and
  // a NUL, and 3 is returned.
  size_t n = text.size() < size - 1 ? text.size() : size - 1;
  if (n) std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return n;
}

size_t copy_to_buffer16(uint16_t* buffer, size_t size, std::u16string_view text) {
  if (buffer == nullptr || size == 0) return 0;
  size_t n = text.size() < size - 1 ? text.size() : size - 1;
  for (size_t i = 0; i < n; ++i) buffer[i] = text[i];
  buffer[n] = 0;
  return n;
}

std::string bounded_text(const char* buffer, size_t size) { return std::string(bounded_view(buffer, size)); }

std::string trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  return std::string(text.substr(b, e - b));
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  // An empty from would be found at pos each time without moving it, and the loop would not end.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // The search goes on behind the hit in the source, so text put in by to is not searched again.
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

bool parse_int(std::string_view text, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Stops long before int64 can overflow. The limit is one above the int32 maximum so that
    // -2147483648 gets through; without the minus sign, 2147483648 is refused below.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

}  // namespace morph

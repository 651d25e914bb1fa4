/*
 * Reads files whole into memory, splits and decodes text there, and writes lines back out. The two
 * line readers share read_file_bytes and split_lines; load_text_file decodes the bytes in between,
 * while read_text_lines splits them as they are. Both empty the caller's lines before reading, so
 * a failed read leaves no old content behind.
 */
#include "shared/textfile.h"

#include <sys/stat.h>

#include <cstdio>

#include "shared/cp1257.h"
#include "shared/replace_file.h"

namespace morph {

bool file_exists(const std::string& name) {
  struct stat st {};
  if (name.empty() || stat(name.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode);
}

bool read_file_bytes(const std::string& name, std::string& bytes) {
  bytes.clear();
  if (!file_exists(name)) return false;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return false;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and must
  // be asked before fclose. After an error, bytes still holds what was read so far.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

std::vector<std::string> split_lines(std::string_view text, LoneCr lone_cr) {
  std::vector<std::string> lines;
  std::string line;
  bool pending = false;  // a line has begun and not ended
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has an unspecified value, so it is emptied before the next line is
      // built in it.
      line.clear();
      pending = false;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      pending = false;
      // Steps over the LF of the pair, which would otherwise end a second, empty line.
      ++i;
    } else if (c == '\r' && lone_cr == LoneCr::ends_line) {
      lines.push_back(std::move(line));
      line.clear();
      pending = false;
    } else {
      line += c;
      pending = true;
    }
  }
  if (pending) lines.push_back(std::move(line));
  return lines;
}

bool read_text_lines(const std::string& name, LoneCr lone_cr, std::vector<std::string>& lines) {
  std::string bytes;
  lines.clear();
  if (!read_file_bytes(name, bytes)) return false;
  lines = split_lines(bytes, lone_cr);
  return true;
}

std::string decode_with_bom(std::string_view bytes) {
  auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
  if (starts("\xEF\xBB\xBF")) return utf8_to_cp1257(bytes.substr(3));
  bool le = starts("\xFF\xFE");
  bool be = starts("\xFE\xFF");
  if (!le && !be) return std::string(bytes);
  std::u16string units;
  units.reserve(bytes.size() / 2);
  // Starts behind the two mark bytes. The bytes FF FE 41 01 and FE FF 01 41 both give the unit
  // 0x0141.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    unsigned char a = static_cast<unsigned char>(bytes[i]);
    unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
    units += le ? static_cast<char16_t>(a | (b << 8)) : static_cast<char16_t>((a << 8) | b);
  }
  return utf16_to_cp1257(units);
}

bool load_text_file(const std::string& name, std::vector<std::string>& lines) {
  std::string bytes;
  lines.clear();
  if (!read_file_bytes(name, bytes)) return false;
  // Decoding comes before splitting because a UTF-16 line end is made of two-byte units.
  lines = split_lines(decode_with_bom(bytes), LoneCr::ends_line);
  return true;
}

bool write_lines_crlf(const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return replace_file(name, bytes);
}

}  // namespace morph

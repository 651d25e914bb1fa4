// Reading and writing the libraries' text files.
#ifndef MORPH_SHARED_TEXTFILE_H
#define MORPH_SHARED_TEXTFILE_H

#include <string>
#include <string_view>
#include <vector>

namespace morph {

// True when a regular file (not a directory) of that name exists.
bool file_exists(const std::string& name);

// The whole file as bytes. False when it cannot be opened or read.
bool read_file_bytes(const std::string& name, std::string& bytes);

// How a CR that no LF follows is treated when text is split into lines.
enum class LoneCr {
  ends_line,  // CR, LF and CR LF all end a line
  kept,       // only LF and CR LF end a line; a lone CR stays in the line
};

// Splits text into lines. A last line without a line end is kept; text that
// ends with a line end gives no empty last line.
std::vector<std::string> split_lines(std::string_view text, LoneCr lone_cr);

// Reads a code-page text file line by line (no byte-order-mark handling).
// False when the file cannot be opened or read.
bool read_text_lines(const std::string& name, LoneCr lone_cr, std::vector<std::string>& lines);

// Decodes a whole file: a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark
// selects that encoding, converted to code page 1257 ('?' for characters it
// lacks; a lone last byte of UTF-16 is dropped); without a mark the bytes are
// code page 1257 already.
std::string decode_with_bom(std::string_view bytes);

// Reads a whole file with byte-order-mark detection and splits it into lines
// at CR, LF and CR LF. False when the file cannot be opened or read.
bool load_text_file(const std::string& name, std::vector<std::string>& lines);

// Writes lines, each ended by CR LF, with replace_file. False when the file
// cannot be created or written.
bool write_lines_crlf(const std::string& name, const std::vector<std::string>& lines);

}  // namespace morph

#endif

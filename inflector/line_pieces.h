// Text files as the generator's readers see them.
#ifndef INFLECTOR_LINE_PIECES_H
#define INFLECTOR_LINE_PIECES_H

#include <cstddef>
#include <string>
#include <vector>

namespace inflector {

// A line is read in pieces of at most this many characters.
constexpr size_t kLinePiece = 79;

// Reads a text file whose lines end with LF or CR LF (the CR is not part of
// the line). A line of more than 79 characters becomes consecutive pieces of
// 79 characters, the last one holding the rest; each piece is taken as a line
// of its own. False when the file cannot be opened or read.
bool read_line_pieces(const std::string& name, std::vector<std::string>& pieces);

}  // namespace inflector

#endif

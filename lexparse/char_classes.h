// Character classes from "chars.ini". The file is read twice while the
// library loads: as class lines (the file's lines as text, for the
// right-context patterns of the boundary rules) and as class sets (one set of
// characters per class letter, for the left-context patterns, the tail shape
// check and the stem-end conditions).
#ifndef LEXPARSE_CHAR_CLASSES_H
#define LEXPARSE_CHAR_CLASSES_H

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace lexparse {

// The built-in classes, as lines of class_lines.
inline constexpr const char* kBuiltinConsonantLine = "Cbcdfghjklmnpqrs\xF0z\xFEtvwx";
inline constexpr const char* kBuiltinVowelLine = "Waeiou\xF5\xE4\xF6\xFCy";
inline constexpr const char* kBuiltinClassesNote = "Kasutan sisseehitatud klasse C ja W";

// One set of code-page-1257 characters per class letter, indexed by the
// letter's code; only A-Z and 0xA0-0xDF are ever filled.
using ClassSets = std::array<std::bitset<256>, 256>;

// Builds class_lines: the file's class lines, or the two built-in lines when
// the file is missing.
void load_class_lines();
// Builds class_sets: built-in C and W, with the file's members added.
void load_class_sets();

// True when ch stands in the last class line that begins with letter.
bool char_in_class_line(unsigned char ch, unsigned char letter);
// True for A-Z and the codes 0xA0-0xDF: the characters that name a class in
// the pattern languages.
bool is_class_letter(unsigned char ch);
// True when ch is a member of the class set of letter.
bool in_class_set(unsigned char letter, unsigned char ch);

}  // namespace lexparse

#endif

// Character classes of the marker: the built-in classes C and W and those
// that "chars.ini" adds.
#ifndef STRESSMARK_CHAR_CLASSES_H
#define STRESSMARK_CHAR_CLASSES_H

#include <array>
#include <bitset>
#include <string>

namespace stressmark {

// One set of byte values per byte; only the class letters' sets are filled.
struct ClassSets {
  std::array<std::bitset<256>, 256> sets;

  bool contains(unsigned char letter, unsigned char c) const { return sets[letter].test(c); }
  bool is_vowel(unsigned char c) const { return sets['W'].test(c); }
};

// "A" to "Z" and the bytes 0xC0 to 0xDF.
bool is_class_letter(unsigned char c);

// Empties every class and gives C and W their built-in members.
void set_builtin_classes(ClassSets& classes);

// Builds the classes from the built-in ones and the file, when it exists.
// False when the file exists but cannot be read.
bool load_class_sets(const std::string& file_name, ClassSets& classes);

}  // namespace stressmark

#endif

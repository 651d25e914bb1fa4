#include "stressmark/char_classes.h"

#include <string_view>
#include <vector>

#include "shared/textfile.h"
#include "shared/textutil.h"

namespace stressmark {

namespace {
// b c d f g h j k l m n p q r s t v w x z, š, ž
constexpr std::string_view kBuiltinConsonants = "bcdfghjklmnpqrstvwxz\xF0\xFE";
// a e i o u y, ä, õ, ö, ü
constexpr std::string_view kBuiltinVowels = "aeiouy\xE4\xF5\xF6\xFC";
}  // namespace

bool is_class_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF); }

void set_builtin_classes(ClassSets& classes) {
  for (auto& set : classes.sets) set.reset();
  for (char c : kBuiltinConsonants) classes.sets['C'].set(static_cast<unsigned char>(c));
  for (char c : kBuiltinVowels) classes.sets['W'].set(static_cast<unsigned char>(c));
}

bool load_class_sets(const std::string& file_name, ClassSets& classes) {
  set_builtin_classes(classes);
  if (!morph::file_exists(file_name)) return true;
  std::vector<std::string> lines;
  if (!morph::read_text_lines(file_name, morph::LoneCr::kept, lines)) return false;
  for (const std::string& raw : lines) {
    std::string line = morph::trim(raw);
    if (line.empty()) continue;
    unsigned char letter = static_cast<unsigned char>(line[0]);
    if (!is_class_letter(letter)) continue;
    // Every byte of the line joins the class, the letter itself included;
    // blanks between members are no members, a TAB is.
    for (char c : line) classes.sets[letter].set(static_cast<unsigned char>(c));
    classes.sets[letter].reset(' ');
  }
  return true;
}

}  // namespace stressmark

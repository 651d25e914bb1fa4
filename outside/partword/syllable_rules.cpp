// The rules, applied to each "-"-separated piece of a word:
// - vowels are a e i o u y õ ä ö ü in either case; every other byte counts
//   as a consonant;
// - a syllable has one nucleus: one vowel, a long vowel (two equal vowels) or
//   a diphthong. Two different vowels make a diphthong when the second is i;
//   when the second is u and the first is a, o, õ, ä or i; and when the
//   second is e, o or a and the first is a, e, o, õ, ä or ö. So "ai", "au",
//   "ea" stay together, while "io", "ia", "eu", "ue" are split. A nucleus
//   holds at most two vowels;
// - consonants before the first nucleus and after the last one belong to
//   the first and last syllable;
// - of the consonants between two nuclei only the last one begins the next
//   syllable (a single consonant therefore goes to the next syllable);
//   nuclei that meet directly are divided between them;
// - a piece without a vowel is one syllable.
#include "outside/partword/syllable_rules.h"

#include <vector>

#include "shared/cp1257.h"

namespace partword {
namespace {

bool is_vowel(unsigned char c) {
  switch (morph::cp1257_lower(c)) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
    case 0xF5: case 0xE4: case 0xF6: case 0xFC:  // õ ä ö ü
      return true;
    default:
      return false;
  }
}

bool is_one_of(unsigned char c, const char* set) {
  for (; *set; ++set)
    if (c == static_cast<unsigned char>(*set)) return true;
  return false;
}

// Whether the vowels a, b (in this order) form one nucleus.
bool one_nucleus(unsigned char a, unsigned char b) {
  a = morph::cp1257_lower(a);
  b = morph::cp1257_lower(b);
  if (a == b) return true;
  if (b == 'i') return true;
  if (b == 'u') return is_one_of(a, "ao\xF5\xE4i");               // a o õ ä i
  if (is_one_of(b, "eoa")) return is_one_of(a, "aeo\xF5\xE4\xF6");  // a e o õ ä ö
  return false;
}

// Divides one piece without "-"; appends its syllables to out.
void divide_piece(const std::string& piece, std::vector<std::string>& out) {
  struct Nucleus {
    size_t begin, end;  // [begin, end)
  };
  std::vector<Nucleus> nuclei;
  for (size_t i = 0; i < piece.size();) {
    unsigned char c = static_cast<unsigned char>(piece[i]);
    if (!is_vowel(c)) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    if (end < piece.size() && is_vowel(static_cast<unsigned char>(piece[end])) &&
        one_nucleus(c, static_cast<unsigned char>(piece[end])))
      ++end;
    nuclei.push_back({i, end});
    i = end;
  }
  if (nuclei.empty()) {
    out.push_back(piece);
    return;
  }
  size_t start = 0;
  for (size_t k = 0; k + 1 < nuclei.size(); ++k) {
    size_t gap_begin = nuclei[k].end, gap_end = nuclei[k + 1].begin;
    // The next syllable begins with the last consonant of the gap, or right
    // at the next nucleus when there is no consonant.
    size_t cut = gap_end > gap_begin ? gap_end - 1 : gap_end;
    out.push_back(piece.substr(start, cut - start));
    start = cut;
  }
  out.push_back(piece.substr(start));
}

}  // namespace

Division divide_by_rules(const std::string& word) {
  std::vector<std::string> syllables;
  size_t start = 0;
  while (start <= word.size()) {
    size_t hyphen = word.find('-', start);
    if (hyphen == std::string::npos) hyphen = word.size();
    if (hyphen > start) divide_piece(word.substr(start, hyphen - start), syllables);
    start = hyphen + 1;
  }
  Division d;
  for (const std::string& s : syllables) {
    if (!d.text.empty()) d.text += '-';
    d.text += s;
  }
  d.count = static_cast<int>(syllables.size());
  return d;
}

}  // namespace partword

#include "stressmark/patterns.h"

#include "shared/textutil.h"

namespace stressmark {

bool match_pattern(const ClassSets& classes, std::string_view word, std::string_view pattern) {
  // i: the number of word bytes not yet consumed, read from the right.
  size_t i = word.size();
  for (size_t k = pattern.size(); k-- > 0;) {
    unsigned char p = static_cast<unsigned char>(pattern[k]);
    if (p == '+' || p == '=' || p == '?' || p == '_') continue;
    if (p == '0') {
      // A non-vowel, or the start of the word: then the rest is not looked at.
      if (i == 0) return true;
      if (classes.is_vowel(static_cast<unsigned char>(word[i - 1]))) return false;
      --i;
      continue;
    }
    if (i == 0) return false;
    unsigned char c = static_cast<unsigned char>(word[i - 1]);
    bool has_right = i < word.size();
    unsigned char right = has_right ? static_cast<unsigned char>(word[i]) : 0;
    --i;
    bool fits;
    if (p == '.')
      fits = true;
    else if (p == '1')
      fits = classes.is_vowel(c) && has_right && c == right;
    else if (p == '2')
      fits = classes.is_vowel(c) && (!has_right || c != right);
    else if (is_class_letter(p))
      fits = classes.contains(p, c) || c == p;
    else
      fits = c == p;
    if (!fits) return false;
  }
  return true;
}

std::string place_mark(const ClassSets& classes, const std::string& form, std::string_view step) {
  if (step.empty()) return {};
  char mark = '\'';
  if (static_cast<unsigned char>(step[0]) == kBacktickSelector) {
    mark = '`';
    step.remove_prefix(1);
  }
  int32_t n;
  if (!morph::parse_int(step, n)) n = kNoForm;
  if (n == kNoForm) return {};
  if (n == 0) return form;
  if (form.empty()) return {};
  if (n < 0) return form;

  // Find the start of syllable n, counting "-" from the end of the form.
  int32_t met = 0;
  size_t start = 0;
  bool found = false;
  for (size_t k = form.size(); k-- > 0;) {
    if (form[k] == '-' && ++met == n) {
      start = k + 1;
      found = true;
      break;
    }
  }
  if (!found) {
    if (met < n - 1) return {};  // too few syllables
    start = 0;                   // the first syllable
  }
  // A form ending in "-" has an empty last syllable: nothing to mark.
  if (start >= form.size()) return form;

  size_t pos = start;
  while (pos + 1 < form.size() && !classes.is_vowel(static_cast<unsigned char>(form[pos]))) ++pos;
  if (!classes.is_vowel(static_cast<unsigned char>(form[pos]))) return form;
  // The backtick is not put before a doubled vowel.
  if (mark == '`' && pos + 1 < form.size() && form[pos + 1] == form[pos]) return form;
  std::string marked = form;
  marked.insert(pos, 1, mark);
  return marked;
}

std::string apply_marks(const ClassSets& classes, const std::string& form, std::string_view alternative) {
  std::string result = form;
  size_t from = 0;
  while (true) {
    size_t amp = alternative.find('&', from);
    std::string_view step =
        alternative.substr(from, amp == std::string_view::npos ? std::string_view::npos : amp - from);
    result = place_mark(classes, result, step);
    if (amp == std::string_view::npos) break;
    from = amp + 1;
  }
  return result;
}

namespace {
// The text without any of the bytes in drop.
std::string without(std::string_view text, std::string_view drop) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (drop.find(c) == std::string_view::npos) kept += c;
  return kept;
}
}  // namespace

std::string strip_hyphens(std::string_view form) { return without(form, "-"); }

std::string strip_marks(std::string_view text) { return without(text, "'`"); }

}  // namespace stressmark

// Token dispatch: numerals, cleaning, and the words with an apostrophe, a
// hyphen or a clitic.
#include "lexparse/token_dispatch.h"

#include <cstring>
#include <vector>

#include "lexparse/analysis_lines.h"
#include "lexparse/ending_table.h"
#include "lexparse/state.h"
#include "lexparse/word_form.h"
#include "shared/cp1257.h"

namespace lexparse {

namespace {

constexpr const char* kRoman = "roomanumbrid";
constexpr const char* kDigits = "araabianumbrid";
constexpr const char* kLetters = "t\xE4hed";
constexpr const char* kCapitals = "suurt\xE4hed";
constexpr const char* kSmallLetters = "v\xE4iket\xE4hed";

constexpr const char* kKiLetters = "aeijlmnoruvy\xE4\xF5\xF6\xFC";
constexpr const char* kGiLetters = "'aeijlmnoruvy\xE4\xF5\xF6\xFC";

constexpr const char* kNumeralFormCode = "------xx";
constexpr const char* kOrdinalType = "xx_O";
constexpr const char* kCardinalType = "xx_N";
constexpr const char* kApostropheType = "xx_Q";

bool in_letters(char c, const char* letters) { return c != '\0' && std::strchr(letters, c) != nullptr; }

bool is_latin_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The character set that one part of a token_matches pattern names: a token
// class, or else the part's own characters. The name is looked at once per
// part, not at every character.
class PartSet {
 public:
  explicit PartSet(std::string_view part) : part_(part) {
    if (part == kRoman)
      kind_ = Kind::roman;
    else if (part == kDigits)
      kind_ = Kind::digits;
    else if (part == kLetters)
      kind_ = Kind::letters;
    else if (part == kCapitals)
      kind_ = Kind::capitals;
    else if (part == kSmallLetters)
      kind_ = Kind::small_letters;
  }

  bool has(unsigned char c) const {
    switch (kind_) {
      case Kind::roman:
        return std::strchr("CDILMVX", c) != nullptr && c != 0;
      case Kind::digits:
        return c >= '0' && c <= '9';
      case Kind::letters:
        return is_latin_letter(c) || c >= 0xC0;
      case Kind::capitals:
        return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF);
      case Kind::small_letters:
        return (c >= 'a' && c <= 'z') || c >= 0xE0;
      case Kind::own:
        break;
    }
    return part_.find(static_cast<char>(c)) != std::string_view::npos;
  }

 private:
  enum class Kind { roman, digits, letters, capitals, small_letters, own };
  std::string_view part_;
  Kind kind_ = Kind::own;
};

bool ends_with(const std::string& text, const char* tail) { return text.ends_with(tail); }

// Writes an analysis for every apostrophe-ending row whose ending is ending;
// true when one matched.
bool emit_apostrophe_endings(anablokk& record, const std::string& ending) {
  const std::vector<std::string> codes = find_apostrophe_endings(ending);
  for (const std::string& code : codes) {
    record.x_vormityvi = record.sqna;
    record.x_vormilemma = record.sqna;
    record.x_vormikood = code;
    record.x_tyypliik = kApostropheType;
    emit_analysis(record);
  }
  return !codes.empty();
}

}  // namespace

// Lower-cased as it is cleaned: the apostrophe and "?" that cleaning writes
// have no case, so lowering the kept bytes gives the lowered word.
std::string clean_token(const std::string& token) {
  std::string word;
  word.reserve(token.size());
  for (unsigned char c : token) {
    if (c == '\'' || c == '-' || is_latin_letter(c) || c >= 0xC0)
      word.push_back(static_cast<char>(morph::cp1257_lower(c)));
    else if (c == 0x60 || c == 0xB4)
      word.push_back('\'');
    else if (c == 0x8A || c == 0x8D || c == 0x8E || c == 0x9A || c == 0x9D || c == 0x9E)
      word.push_back('?');
  }
  return word;
}

bool token_matches(std::string_view token, std::string_view pattern) {
  if (token.empty() || pattern.empty()) return false;
  std::string_view rest = token;
  // The parts of the pattern with a blank appended: each ends at a blank,
  // the last at the appended one (position pattern.size()).
  size_t from = 0;
  for (int n = 0; n < TOKEN_PATTERN_PARTS && from <= pattern.size(); ++n) {
    size_t blank = pattern.find(' ', from);
    if (blank == std::string_view::npos) blank = pattern.size();
    const PartSet set(pattern.substr(from, blank - from));
    from = blank + 1;
    if (rest.empty()) return false;
    size_t count = 0;
    while (count < rest.size() && set.has(static_cast<unsigned char>(rest[count]))) ++count;
    if (count == 0) return false;
    rest.remove_prefix(count);
  }
  return rest.empty();
}

bool analyse_numeral(const std::string& token) {
  // Every numeral pattern begins with a roman or an arabic digit: a token
  // that begins otherwise matches none of them, whether it is letters only
  // or not.
  if (token.empty() || !(PartSet(kRoman).has(static_cast<unsigned char>(token[0])) ||
                         PartSet(kDigits).has(static_cast<unsigned char>(token[0]))))
    return false;
  const char* type = nullptr;
  if (token_matches(token, kRoman))
    type = kOrdinalType;
  else if (token_matches(token, kLetters))
    return false;
  else if (token_matches(token, kDigits) || token_matches(token, "araabianumbrid - araabianumbrid"))
    type = kCardinalType;
  else if (token_matches(token, "araabianumbrid ."))
    type = kOrdinalType;
  else
    return false;
  state->shown_word = token;
  anablokk record;
  reset_analysis(record);
  record.sqna = token;
  record.x_vormityvi = token;
  record.x_vormilemma = token;
  record.x_vormikood = kNumeralFormCode;
  record.x_tyypliik = type;
  emit_analysis(record);
  return true;
}

void analyse_token(const std::string& word) {
  if (word.empty()) return;
  anablokk record;
  reset_analysis(record);
  record.sqna = word;
  if (word.find('\'') != std::string::npos) {
    if (analyse_apostrophe_word(record)) return;
    std::erase(record.sqna, '\'');
  }
  std::string& sqna = record.sqna;
  if (sqna.find('-') == std::string::npos) {
    analyse_with_clitic(record);
    return;
  }
  if (sqna.back() == '-') {
    sqna.pop_back();
    analyse_with_clitic(record);
    return;
  }
  if (analyse_hyphen_ending(record)) return;
  const size_t hyphen = sqna.rfind('-');
  std::string prefix = sqna.substr(0, hyphen);
  sqna.erase(0, hyphen + 1);
  if (state->compounds || state->headword_mode) {
    std::string split;
    if (split_front_part(prefix, split)) prefix = split;
  }
  state->prefix_text = prefix + "-";
  analyse_with_clitic(record);
}

bool analyse_apostrophe_word(anablokk record) {
  const size_t apostrophe = record.sqna.rfind('\'');
  if (apostrophe == std::string::npos) return false;
  std::string ending = record.sqna.substr(apostrophe + 1);
  record.sqna.resize(apostrophe);
  const size_t n = ending.size();
  if (n >= 2 && ends_with(ending, "gi")) {
    if (n > 2 && !in_letters(ending[n - 3], kKiLetters)) return false;
    ending.resize(n - 2);
    record.x_giki = true;
  } else if (n >= 2 && ends_with(ending, "ki")) {
    if (n > 2 && in_letters(ending[n - 3], kKiLetters)) return false;
    ending.resize(n - 2);
    record.x_giki = true;
  }
  if (ending.empty()) ending.assign(1, '0');
  return emit_apostrophe_endings(record, ending);
}

bool analyse_hyphen_ending(anablokk record) {
  const size_t hyphen = record.sqna.rfind('-');
  if (hyphen == std::string::npos || hyphen + 1 == record.sqna.size()) return false;
  if (analyse_indeclinable(record)) return true;
  std::string word = record.sqna;
  const size_t n = word.size();
  if (n > 2) {
    if (ends_with(word, "gi")) {
      if (!in_letters(word[n - 3], kKiLetters)) return false;
      word.resize(n - 2);
      record.x_giki = true;
    } else if (ends_with(word, "ki")) {
      if (in_letters(word[n - 3], kKiLetters)) return false;
      word.resize(n - 2);
      record.x_giki = true;
    }
  }
  record.sqna = word;
  if (analyse_indeclinable(record)) return true;
  // The hyphen stands before any stripped clitic, so it is still inside.
  std::string ending = hyphen + 1 <= word.size() ? word.substr(hyphen + 1) : std::string();
  record.sqna = word.substr(0, hyphen);
  if (ending.empty()) ending.assign(1, '0');
  return emit_apostrophe_endings(record, ending);
}

void analyse_with_clitic(anablokk& record) {
  analyse_word_form(record);
  std::string& sqna = record.sqna;
  const size_t n = sqna.size();
  if (n < 4) return;
  const char before = sqna[n - 3];
  if ((ends_with(sqna, "gi") && in_letters(before, kGiLetters)) ||
      (ends_with(sqna, "ki") && !in_letters(before, kKiLetters))) {
    record.x_giki = true;
    sqna.resize(n - 2);
    analyse_word_form(record);
  }
}

}  // namespace lexparse

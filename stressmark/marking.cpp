/*
 * Marks a word once for each of its type readings and gathers the forms, entries and trace lines
 * in the MarkerState. mark_word takes the types from the input or from detect_types and passes
 * each new reading to mark_for_type. That asks the exception list first and then the rules, which
 * still write their trace but add no forms when the word has an exception. The results are cleared
 * at the start of each mark_word, so they describe the last marking alone.
 */
#include "stressmark/marking.h"

#include "shared/outside.h"
#include "shared/textutil.h"
#include "stressmark/patterns.h"
#include "stressmark/syllables.h"

namespace stressmark {

namespace {

// First and last type numbers that this library marks as verbs.
constexpr int kFirstVerbType = 27;
constexpr int kLastVerbType = 39;

void append_entry(std::string& entries, const std::string& form, const std::string& type) {
  if (!entries.empty()) entries += '|';
  entries += form;
  entries += ' ';
  entries += type;
}

}  // namespace

std::string mark_word(MarkerState& state, std::string_view input) {
  state.form_list.clear();
  state.trace_list.clear();
  state.result_entries.clear();

  // The exception keys went through strip_marks too, so the word can equal them.
  std::string text = strip_marks(input);

  std::string word, types;
  size_t blank = text.find(' ');
  if (blank != std::string::npos) {
    word = text.substr(0, blank);
    types = text.substr(blank + 1);
  } else {
    word = text;
    types = detect_types(word);
  }

  // Each reading once: a reading already in the seen text (also as the end
  // of an earlier reading) and the empty reading are skipped.
  std::string seen = "|";
  size_t from = 0;
  while (true) {
    size_t bar = types.find('|', from);
    std::string reading = types.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    // With the types "17|7", seen is "|17|" after the first reading; it contains "7|", so "7" is
    // skipped. An empty reading looks for "|", which seen starts with.
    if (seen.find(reading + "|") == std::string::npos) mark_for_type(state, word, reading);
    seen += reading;
    seen += '|';
    if (bar == std::string::npos) break;
    from = bar + 1;
  }

  // Different readings can give the same form. The first of each stays, in order; result_entries
  // is not thinned out, since its entries also name the type.
  std::vector<std::string> unique;
  for (const std::string& form : state.form_list) {
    bool repeated = false;
    for (const std::string& earlier : unique)
      if (earlier == form) {
        repeated = true;
        break;
      }
    if (!repeated) unique.push_back(form);
  }
  state.form_list = std::move(unique);

  std::string output;
  for (const std::string& form : state.form_list) {
    if (!output.empty()) output += '|';
    output += form;
  }
  // "#" stands in for the forms when there are none, so the types still follow after a blank.
  if (output.empty()) output.push_back('#');
  output += ' ';
  output += types;
  for (const std::string& line : state.trace_list) {
    output += "\r\n";
    output += line;
  }
  return output;
}

std::string detect_types(const std::string& word) {
  // Zeroed, so that it reads as the empty text if FindTypes writes nothing.
  char buffer[kTypeBufferBytes] = {};
  FindTypes(word.c_str(), buffer, kTypeBufferSize, 0);
  buffer[kTypeBufferBytes - 1] = '\0';
  return morph::bounded_text(buffer, kTypeBufferBytes);
}

void mark_for_type(MarkerState& state, const std::string& word, const std::string& reading) {
  // The look-up only ever sets this flag, so it is cleared for each reading, and the look-up must
  // run before the rules that test it.
  state.marking_exception_found = false;
  lookup_marking_exceptions(state, word, reading);
  mark_by_rules(state, word, reading);
}

void lookup_marking_exceptions(MarkerState& state, const std::string& word, const std::string& reading) {
  // The keys are sorted ignoring case, but a word's entries are those whose
  // key equals it exactly, wherever they stand among the keys that equal it
  // ignoring case. Entries that equal it only ignoring case ("vissi" for
  // "Vissi") are not the word's, since their forms keep the letter case of
  // the file: such a word is marked by the rules.
  size_t index;
  if (!state.marking_exceptions.find(word, index)) return;
  bool found = false;
  for (size_t i = index; i < state.marking_exceptions.size(); ++i) {
    const auto& item = state.marking_exceptions[i];
    // find gave the first key equal ignoring case, and such keys stand together, so the first
    // different one ends the scan.
    if (!morph::equal_ignore_case(item.text, word)) break;
    if (item.text != word) continue;
    // Set before the reading is compared: an entry for another type also keeps the rules from
    // adding forms for this reading.
    found = true;
    const Treegel& e = item.object;
    state.trace_list.push_back("E: " + e.tp + " " + e.sisend);
    // An entry of type "12_A" serves the readings "12_A" and "12", but not "12_B".
    if (reading == e.tp || reading == strip_type_letters(e.tp)) {
      state.form_list.push_back(e.sisend);
      append_entry(state.result_entries, e.sisend, e.tp);
    }
  }
  if (found) state.marking_exception_found = true;
}

void mark_by_rules(MarkerState& state, const std::string& word, const std::string& reading) {
  SyllableCount syllables = count_syllables(word);
  apply_rules(state, word, syllables.count, std::move(syllables.hyphenated), reading);
}

void apply_rules(MarkerState& state, std::string word, int32_t count, std::string hyphenated,
                 const std::string& reading) {
  std::string key = strip_type_letters(reading);
  bool verb = is_verb_type(key);
  // Verb rules are matched against the word without its final "ma", so both spellings lose it and
  // the count drops by that syllable: "lu-ge-ma" with 3 becomes "lu-ge" with 2.
  if (verb) {
    hyphenated = strip_ma(std::move(hyphenated));
    word = strip_ma(std::move(word));
    --count;
  }
  for (const Treegel& rule : state.rule_list) {
    // A rule with ss 2 takes words of exactly 2 syllables, or of 2 and more when spluss is set.
    // Rules with an empty mall are passed over.
    if (rule.tp != key || count < rule.ss || (count != rule.ss && !rule.spluss) || rule.mall.empty() ||
        !match_pattern(state.class_sets, word, rule.rg))
      continue;
    size_t from = 0;
    // mall holds alternatives parted by "/", and each gives a form of its own: "a/b" gives two.
    while (true) {
      size_t slash = rule.mall.find('/', from);
      std::string alternative =
          rule.mall.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
      std::string form = mark_alternatives(state.class_sets, hyphenated, alternative);
      if (verb) form += "-ma";
      std::string plain = strip_hyphens(form);
      if (!state.marking_exception_found) {
        state.form_list.push_back(plain);
        append_entry(state.result_entries, plain, reading);
      }
      state.trace_list.push_back("R: " + plain + " " + key + " " + form + " (" + rule.sisend + ")");
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    // The first rule that fits ends the search, so the order of rule_list decides between rules
    // that would both match.
    return;
  }
}

std::string strip_type_letters(std::string_view text) {
  std::string key;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || c == '_')) key += c;
  return key;
}

// Looks at the first two bytes only, so whatever follows the number plays no part. "27" and "39"
// are verbs; "26", "40" and the single digit "3" are not.
bool is_verb_type(std::string_view key) {
  if (key.size() < 2) return false;
  if (key[0] != '2' && key[0] != '3') return false;
  if (key[1] < '0' || key[1] > '9') return false;
  int number = (key[0] - '0') * 10 + (key[1] - '0');
  return number >= kFirstVerbType && number <= kLastVerbType;
}

std::string strip_ma(std::string text) {
  // "ma" goes first, as that is what lays bare the hyphen before it: "lu-ge-ma" becomes "lu-ge-"
  // and then "lu-ge".
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "ma") == 0) text.resize(text.size() - 2);
  if (!text.empty() && text.back() == '-') text.pop_back();
  return text;
}

}  // namespace stressmark

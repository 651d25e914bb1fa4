#include "lexparse/stem_analysis.h"

#include <algorithm>
#include <cstring>

#include "lexparse/analysis_lines.h"
#include "lexparse/caches.h"
#include "lexparse/derivations.h"
#include "lexparse/form_exceptions.h"
#include "lexparse/lemma_dictionary.h"
#include "lexparse/state.h"
#include "shared/outside.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool parse_stem_class(const std::string& item, StemClass& stem_class) {
  if (item.size() < 2 || !is_digit(item[0]) || !is_digit(item[1])) return false;
  stem_class.number = item.substr(0, 2);
  stem_class.type = (item[0] - '0') * 10 + (item[1] - '0');
  stem_class.code = item.substr(2, 3);
  return true;
}

std::string create_lemma_list(const std::string& stem, int number, const std::string& code) {
  char stem_buffer[kLemmaBufferBytes] = {};
  char code_buffer[8] = {};
  char lemmas[kLemmaBufferBytes] = {};
  char lemmas2[kLemmaBufferBytes] = {};
  std::memcpy(stem_buffer, stem.data(), std::min(stem.size(), kLongestLemmaStem));
  std::memcpy(code_buffer, code.data(), std::min(code.size(), sizeof code_buffer - 1));
  CreateLemma(stem_buffer, number, code_buffer, lemmas, kLemmaBufferSize, lemmas2, kLemmaBufferSize, 0);
  // Read up to the NUL, never past the buffer, whatever the callee wrote.
  return morph::bounded_text(lemmas, sizeof lemmas);
}

void analyse_endings(anablokk record) {
  if (analyse_exceptional_form(record)) return;
  const std::string word = record.sqna;
  const size_t n = word.size();
  const size_t shortest = n <= kShortWord ? kShortestStem : n - kLongestEnding;
  if (n < shortest) return;
  const EndingTable& table = state->ending_table;
  for (size_t i = shortest; i <= n; ++i) {
    record.tyvi = word.substr(0, i);
    record.x_vormityvi = record.tyvi;
    record.lqpp = i == n ? "0" : word.substr(i);
    for (int r = 1; r <= kEndingTableRows; ++r) {
      const formtyyp& row = table[static_cast<size_t>(r)];
      // An empty ending ends the table; row 1 is always compared.
      if (r > 1 && row.formatiiv.empty()) break;
      if (row.formatiiv == record.lqpp) try_ending(record, row);
    }
  }
}

void try_ending(anablokk record, const formtyyp& row) {
  record.x_vormikood = row.vorm;
  if (match_stem_conditions(record.tyvi, row.tingimus)) analyse_stem_classes(record, row.klassid);
}

void analyse_stem_classes(anablokk record, const std::string& class_list) {
  // A class list that still begins with "=" is a reference that named no row
  // (or one copied unresolved from a later row): it lists no stem classes,
  // although its named form code may begin with two digits.
  if (!class_list.empty() && class_list[0] == '=') return;
  const std::string list = class_list + ",";
  size_t start = 0;
  size_t comma;
  while ((comma = list.find(',', start)) != std::string::npos) {
    record.tyvekood = list.substr(start, comma - start);
    analyse_stem_class(record);
    start = comma + 1;
  }
}

void analyse_stem_class(anablokk record) {
  StemClass klass;
  if (!parse_stem_class(record.tyvekood, klass)) return;

  std::string lemmas =
      klass.type == kIndeclinableType ? record.tyvi : create_lemma_list(record.tyvi, klass.type, klass.code);
  if (lemmas.size() < 2) return;
  const bool verb = klass.is_verb();
  const bool check_dictionary = state->dictionary_check || state->output_format == 4;
  const bool derive = state->derivations || state->output_format == 4;

  while (!lemmas.empty()) {
    std::string candidate = next_lemma_candidate(lemmas);
    record.lemma = candidate;
    if (verb) candidate += "ma";
    record.x_vormilemma = candidate;
    std::string types = find_types_cached(candidate);
    TypeCodeItem type;
    while (next_type_code(types, type)) {
      record.x_tyypliik = type.code;
      if (record.x_giki && type.letters.find_first_of("IJ") != std::string::npos) continue;
      if (type.number != klass.number) continue;
      if (form_exception_starred(record)) continue;
      if (!check_dictionary || state->guess_pass ||
          lexicon_contains(record.x_vormilemma, first_type_code(type.code))) {
        state->base_emitted = true;
        emit_analysis(record);
      } else {
        state->base_emitted = false;
        state->pending_guess = record;
      }
      if (derive) analyse_derivation(record);
    }
  }
}

std::string next_lemma_candidate(std::string& list) {
  std::string candidate;
  size_t bar = list.find('|');
  if (bar == std::string::npos) {
    candidate = std::move(list);
    list.clear();
  } else {
    candidate = list.substr(0, bar);
    list.erase(0, bar + 1);
  }
  size_t note = candidate.find('(');
  if (note != std::string::npos) candidate.erase(note);
  return candidate;
}

bool next_type_code(std::string& list, TypeCodeItem& item) {
  if (list.size() < 4 || !is_digit(list[0])) return false;
  size_t end = list.find_first_of("?|~");
  if (end == std::string::npos) {
    item.code = std::move(list);
    list.clear();
  } else {
    item.code = list.substr(0, end);
    list.erase(0, end + 1);
  }
  item.number = item.code.substr(0, 2);
  item.letters = item.code.size() > 3 ? item.code.substr(3) : std::string();
  return true;
}

}  // namespace lexparse

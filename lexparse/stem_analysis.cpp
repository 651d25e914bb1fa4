#include "lexparse/stem_analysis.h"

#include <algorithm>
#include <array>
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

// The end of the first type code of a list: its first "?", "|" or "~", or
// npos. A plain loop: find_first_of searches the three separators for each
// character of the list.
size_t type_code_end(std::string_view list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == '?' || list[i] == '|' || list[i] == '~') return i;
  return std::string_view::npos;
}

}  // namespace

LemmaStem::LemmaStem(std::string_view stem) { stem.copy(text, kLongestLemmaStem); }

std::string create_lemma_list(const LemmaStem& stem, const StemClass& klass) {
  std::array<char, kStemCodeBufferBytes> code_buffer = klass.code_buffer;
  char lemmas[kLemmaBufferBytes] = {};
  char lemmas2[kLemmaBufferBytes] = {};
  CreateLemma(stem.text, klass.type, code_buffer.data(), lemmas, kLemmaBufferSize, lemmas2, kLemmaBufferSize, 0);
  // Most stems have no lemma in most classes.
  if (lemmas[0] == '\0') return {};
  // Read up to the NUL, never past the buffer, whatever the callee wrote.
  return morph::bounded_text(lemmas, sizeof lemmas);
}

// The four steps below share one working copy of the record, made here: each
// step fills its own fields (the split its ending, try_ending the form code,
// analyse_stem_classes the stem class, analyse_stem_class the stem, lemma and
// type code) before it reads them, and no step reads a field that a deeper
// step changed, so copies of their own would change nothing. The fields of
// the split, the row and the stem class are written where an analysis of
// them stands (analyse_stem_class), as most of them give none.
void analyse_endings(const anablokk& record, std::string_view word) {
  if (analyse_exceptional_form(record, word)) return;
  const size_t n = word.size();
  const size_t shortest = n <= kShortWord ? kShortestStem : n - kLongestEnding;
  if (n < shortest) return;
  anablokk working = record;
  for (size_t i = shortest; i <= n; ++i) {
    const std::string_view ending = i == n ? std::string_view("0") : word.substr(i);
    // The rows with this ending, in table order, up to the first empty ending.
    const std::vector<int>* rows = rows_with_ending(ending);
    if (rows == nullptr) continue;
    Split split(word.substr(0, i), ending);
    for (int r : *rows) try_ending(working, state->ending_table[static_cast<size_t>(r)], split);
  }
}

void try_ending(anablokk& record, const formtyyp& row, Split& split) {
  if (!match_stem_conditions(split.stem(), row.tingimus)) return;
  split.set_form_code(row.vorm);
  analyse_stem_classes(record, row.stem_classes, split);
}

// The stem class of each item goes into the record where an analysis of it
// stands (analyse_stem_class).
void analyse_stem_classes(anablokk& record, const std::vector<StemClass>& classes, Split& split) {
  for (const StemClass& klass : classes) analyse_stem_class(record, klass, split);
}

void analyse_stem_class(anablokk& record, const StemClass& klass, Split& split) {
  const std::string_view stem = split.stem();
  if (klass.type == kIndeclinableType && stem.size() > kLongestIndeclinableStem) return;
  // The candidates and type codes are views of the lists, which are taken
  // apart without being copied.
  const std::string generated =
      klass.type == kIndeclinableType ? std::string() : create_lemma_list(split.lemma_stem(), klass);
  std::string_view lemmas = klass.type == kIndeclinableType ? stem : std::string_view(generated);
  if (lemmas.size() < 2) return;
  const bool verb = klass.is_verb();
  const bool check_dictionary = state->dictionary_check || state->output_format == 4;
  const bool derive = state->derivations || state->output_format == 4;

  while (!lemmas.empty()) {
    const std::string_view candidate = next_lemma_candidate(lemmas);
    record.lemma.assign(candidate);
    record.x_vormilemma.assign(candidate);
    if (verb) record.x_vormilemma += "ma";
    // A copy: derivation analysis may replace this entry of the type cache
    // while its type codes are still being read.
    const std::string types = find_types_cached(record.x_vormilemma);
    std::string_view rest = types;
    TypeCodeItem type;
    while (next_type_code(rest, type)) {
      record.x_tyypliik.assign(type.code);
      if (record.x_giki && type.letters.find_first_of("IJ") != std::string_view::npos) continue;
      if (type.number != klass.number()) continue;
      record.x_vormikood.assign(split.form_code());
      if (form_exception_starred(record)) continue;
      // The split and the stem class go into the record here, where an
      // analysis of them stands, and not at every split and class: a long
      // compound tail would otherwise be copied at each split of every cut.
      record.tyvi.assign(stem);
      record.lqpp.assign(split.ending());
      record.x_vormityvi.assign(stem);
      record.tyvekood = klass.item;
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

std::string_view next_lemma_candidate(std::string_view& list) {
  std::string_view candidate;
  const size_t bar = list.find('|');
  if (bar == std::string_view::npos) {
    candidate = list;
    list = {};
  } else {
    candidate = list.substr(0, bar);
    list.remove_prefix(bar + 1);
  }
  const size_t note = candidate.find('(');
  if (note != std::string_view::npos) candidate = candidate.substr(0, note);
  return candidate;
}

bool next_type_code(std::string_view& list, TypeCodeItem& item) {
  if (list.size() < 4 || !is_digit(list[0])) return false;
  const size_t end = type_code_end(list);
  if (end == std::string_view::npos) {
    item.code = list;
    list = {};
  } else {
    item.code = list.substr(0, end);
    list.remove_prefix(end + 1);
  }
  item.number = item.code.substr(0, 2);
  item.letters = item.code.size() > 3 ? item.code.substr(3) : std::string_view();
  return true;
}

}  // namespace lexparse

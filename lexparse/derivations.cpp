#include "lexparse/derivations.h"

#include "lexparse/analysis_lines.h"
#include "lexparse/caches.h"
#include "lexparse/der_exceptions.h"
#include "lexparse/driver.h"
#include "lexparse/ending_table.h"
#include "lexparse/lemma_dictionary.h"
#include "lexparse/state.h"
#include "lexparse/stem_analysis.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

// The file without extension; the log shows the name with its final ".".
constexpr const char* kSuffixTableName = "der-tab.";

// The field of a reference "=suffix,code" after it: each record in file order
// whose "=" suffix "," code equals what the field holds so far gives its own
// type field, and the comparing goes on with that. A reference that matches
// nothing stays as it is.
std::string resolve_reference(const DerivationList& list, std::string field) {
  for (const derrectype& other : list)
    if (field == kReferenceMark + other.sufiks + "," + other.info) field = other.tyybid;
  return field;
}

}  // namespace

void load_derivation_table() {
  DerivationList& list = state->derivation_list;
  list.clear();
  state->derivation_index.clear();
  const std::string name = locate_data_file(kSuffixTableName);
  if (name.empty()) return;
  for (const std::string& raw : read_data_lines(name)) {
    std::string line = morph::trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    derrectype record;
    record.sufiks = take_field(line);
    record.info = take_field(line);
    record.tingimus = take_field(line);
    record.tyybid = std::move(line);
    list.push_back(std::move(record));
  }
  for (derrectype& record : list) {
    const size_t dash = record.tingimus.find(kStemEndingMark);
    if (dash != std::string::npos) {
      record.tyvelqpp = record.tingimus.substr(dash + 1, kStemEndingLength);
      record.tingimus.erase(dash, kConditionCut);
    }
    if (!record.tyybid.empty() && record.tyybid[0] == kReferenceMark)
      record.tyybid = resolve_reference(list, record.tyybid);
  }
  for (size_t i = 0; i < list.size(); ++i) state->derivation_index[list[i].sufiks].push_back(i);
}

void analyse_derivation(const anablokk& record) {
  if (find_der_exception(record)) return;
  const std::string_view lemma = record.x_vormilemma;
  const size_t length = lemma.size();
  size_t first = kShortestDerivationStem;
  if (length > kLongestSuffix + kShortestDerivationStem) first = length - kLongestSuffix;
  for (size_t k = first; k < length; ++k) apply_derivation_suffix(record, lemma.substr(0, k), lemma.substr(k));
}

void apply_derivation_suffix(const anablokk& record, std::string_view stem, std::string_view suffix) {
  const auto records = state->derivation_index.find(suffix);
  if (records == state->derivation_index.end()) return;
  for (size_t i : records->second) {
    const derrectype& entry = state->derivation_list[i];
    if (!match_stem_conditions(stem, entry.tingimus)) continue;
    // A copy per record, so each starts from the fields the record came with.
    anablokk derived = record;
    derived.tyvi.assign(stem).append(entry.tyvelqpp);
    derived.x_dertyvi = derived.tyvi;
    derived.x_derkood = entry.info;
    apply_derivation_types(derived, entry.tyybid);
  }
}

// The stem classes are the items ended by "," before the first "%"; the
// letter is the character after it. A field without "%" or without a letter
// after it (an unresolved reference among them) can confirm no derived word
// and gives nothing; an item before the "%" not ended by "," is no stem class.
void apply_derivation_types(anablokk& record, const std::string& type_field) {
  const size_t percent = type_field.find(kLetterMark);
  if (percent == std::string::npos || percent + 1 >= type_field.size()) return;
  const char letter = type_field[percent + 1];
  size_t start = 0;
  while (start < percent) {
    const size_t comma = type_field.find(',', start);
    if (comma == std::string::npos || comma > percent) break;
    // try_derived_lemma fills the lemma and type code of each stem class
    // before it reads them, so the stem classes share the record.
    record.tyvekood.assign(type_field, start, comma - start);
    try_derived_lemma(record, letter);
    start = comma + 1;
  }
}

void try_derived_lemma(anablokk& record, char letter) {
  StemClass klass;
  if (!parse_stem_class(record.tyvekood, klass)) return;
  // The same call as the stem analysis makes, with cleared buffers: a stem
  // generator that writes nothing then gives an empty list, not stale bytes.
  const std::string generated = create_lemma_list(LemmaStem(record.tyvi), klass);
  std::string_view lemmas = generated;
  if (lemmas.size() < 2) return;
  const bool verb = klass.is_verb();

  while (!lemmas.empty()) {
    record.x_derlemma.assign(next_lemma_candidate(lemmas));
    if (verb) record.x_derlemma += "ma";
    // A copy: a nested look-up may replace this entry of the type cache.
    const std::string types = find_types_cached(record.x_derlemma);
    std::string_view rest = types;
    TypeCodeItem type;
    while (next_type_code(rest, type)) {
      record.x_tyypliik.assign(type.code);
      if (type.number != klass.number()) continue;
      if (type.letters.empty() || type.letters[0] != letter) continue;
      if (der_exception_starred(record)) continue;
      // The dictionary confirms every derivation, whatever its switch says.
      if (!lexicon_contains(record.x_derlemma, type.code)) continue;
      emit_held_back_base();
      emit_derivation(record);
    }
  }
}

// The base line goes before each derivation of a held-back base, so that no
// derivation stands without its base and, in output format 4, the mark of
// the derivation lands in the line of its own base.
void emit_held_back_base() {
  LexState& s = *state;
  if (s.base_emitted) return;
  anablokk base = s.pending_guess;
  const std::string shown = s.shown_word;
  s.shown_word = "?" + shown;
  try {
    emit_analysis(base);
  } catch (...) {
    s.shown_word = shown;
    throw;
  }
  s.shown_word = shown;
}

}  // namespace lexparse

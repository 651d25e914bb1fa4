#include "lexparse/word_form.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "lexparse/analysis_lines.h"
#include "lexparse/compound_rules.h"
#include "lexparse/form_codes.h"
#include "lexparse/state.h"
#include "lexparse/stem_analysis.h"
#include "lexparse/word_lists.h"

namespace lexparse {

namespace {

constexpr char kParticleVerbSeparator = '_';
constexpr const char* kParticleVerbFormCode = "30-----A";

// The decompositions of every beginning of one text into front parts.
//
// For each length it gives what the recursive definition gives: the whole
// piece when it is a front part; else, for a piece longer than four
// characters, the first head length from 2 upward (so the longest listed tail
// first) whose tail is a front part and whose head decomposes. The table is
// built once, shortest beginning first, so no head is ever tried twice (a
// long front of repeated short parts would otherwise take exponential time)
// and no recursion is needed. A compound pass asks for many beginnings of
// the same word and shares one table.
class FrontSplitter {
 public:
  explicit FrontSplitter(std::string_view text) : text_(text), head_(text.size() + 1, kNone) {
    size_t longest = state->word_lists.longest_front_part;
    for (size_t len = 0; len <= text.size(); ++len) {
      std::string_view piece = text.substr(0, len);
      if (is_front_part(piece)) {
        head_[len] = len;
        continue;
      }
      if (len <= kLongestUnsplitPiece) continue;
      // A tail longer than the longest front part is never listed.
      size_t first = std::max(kShortestCompoundPart, len > longest ? len - longest : 0);
      for (size_t k = first; k + kShortestCompoundPart <= len; ++k)
        if (head_[k] != kNone && is_front_part(piece.substr(k))) {
          head_[len] = k;
          break;
        }
    }
  }

  bool decomposes(size_t len) const { return head_[std::min(len, text_.size())] != kNone; }

  // The split of the first len characters; false (form = the piece) when
  // they do not decompose.
  bool split(size_t len, std::string& form) const {
    len = std::min(len, text_.size());
    if (head_[len] == kNone) {
      form.assign(text_.substr(0, len));
      return false;
    }
    std::vector<size_t> cuts;
    for (size_t at = len; head_[at] != at; at = head_[at]) cuts.push_back(head_[at]);
    std::reverse(cuts.begin(), cuts.end());
    form.clear();
    form.reserve(len + cuts.size());
    size_t from = 0;
    for (size_t cut : cuts) {
      form.append(text_.substr(from, cut - from)).append("+");
      from = cut;
    }
    form.append(text_.substr(from, len - from));
    return true;
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;
  std::string_view text_;
  std::vector<size_t> head_;  // per length: itself when listed whole, the head length of the split, or kNone
};

bool split_headword_with(const FrontSplitter& splitter, const std::string& word, std::string& split_front,
                         std::string& end_part) {
  size_t n = word.size();
  size_t longest = state->word_lists.longest_end_part;
  // The longest listed end part first; a longer end part is never listed.
  size_t first = std::max(kShortestCompoundPart, n > longest ? n - longest : 0);
  for (size_t k = first; k + kShortestCompoundPart <= n; ++k) {
    std::string_view end = std::string_view(word).substr(k);
    if (is_end_part(end) && splitter.split(k, split_front)) {
      end_part.assign(end);
      return true;
    }
  }
  return false;
}

// Restores the prefix and ends the compound pass however the pass ends.
class CompoundPassScope {
 public:
  CompoundPassScope() : old_prefix_(state->prefix_text) { state->compound_pass = true; }
  ~CompoundPassScope() {
    state->prefix_text = old_prefix_;
    state->pending_prefix = nullptr;
    state->compound_pass = false;
  }
  CompoundPassScope(const CompoundPassScope&) = delete;
  CompoundPassScope& operator=(const CompoundPassScope&) = delete;
  const std::string& old_prefix() const { return old_prefix_; }

 private:
  std::string old_prefix_;
};

void run_compound_pass(const anablokk& record) {
  const std::string& word = record.sqna;
  size_t n = word.size();
  CompoundPassScope scope;
  std::string simple_lines = std::move(state->result_text);
  state->result_text.clear();
  FrontSplitter splitter(word);
  // The tails are analysed as views of the word, on one copy of its record
  // without the word: nothing in the stem analysis reads sqna, and a copy of
  // each tail made long tokens take time quadratic in their length. The copy
  // is made at the first cut analysed; most words have none.
  std::optional<anablokk> tails;
  auto tail_record = [&tails, &record]() -> const anablokk& {
    if (!tails) {
      tails.emplace(record);
      tails->sqna.clear();
    }
    return *tails;
  };
  if (state->headword_mode) {
    std::string front;
    std::string end_part;
    if (split_headword_with(splitter, word, front, end_part)) {
      state->prefix_text = scope.old_prefix() + front + "+";
      analyse_endings(tail_record(), end_part);
    }
  } else {
    // The three tests of a cut have no effects of their own, so the cheapest
    // goes first: the front table answers at once, while the shape and the
    // rules look at the tail.
    for (size_t c = n - kShortestCompoundPart; c >= kShortestCompoundPart; --c) {
      if (!splitter.decomposes(c)) continue;
      if (bad_part_shape(word, c + 1, n - c)) continue;
      if (boundary_blocked(word, c + 1)) continue;
      // The prefix of the cut is made when a line first asks for it
      // (current_prefix): most tails of a long word give no line, and
      // splitting every front up front took quadratic time as well.
      state->pending_prefix = [&splitter, &scope, c] {
        std::string front;
        splitter.split(c, front);
        return scope.old_prefix() + front + "+";
      };
      analyse_endings(tail_record(), std::string_view(word).substr(c));
    }
  }
  std::string compound_lines = std::move(state->result_text);
  if (!compound_lines.empty() && state->output_format != 4)
    compound_lines.insert(0, std::string(kCompoundSeparatorLine) + "\r\n");
  state->result_text = std::move(simple_lines) + compound_lines;
}

}  // namespace

bool analyse_indeclinable(const anablokk& word) {
  const Tyllesodi* entry = find_indeclinable(word.sqna);
  if (entry == nullptr) return false;
  if (word.x_giki && entry->tyypliik.find_first_of("IJ") != std::string::npos) return false;
  anablokk record = word;
  record.x_tyypliik = entry->tyypliik;
  record.x_vormityvi = record.sqna;
  record.x_vormilemma = entry->puhastamata;
  record.x_vormikood = kNoFormCode;
  emit_analysis(record);
  return !entry->jxtka;
}

void analyse_word_form(const anablokk& record) {
  if (analyse_indeclinable(record)) return;
  analyse_endings(record, record.sqna);
  bool pass_on = state->compounds || state->headword_mode || state->output_format == 4;
  if (pass_on && record.sqna.size() >= kShortestCompound) run_compound_pass(record);
}

bool split_front_part(const std::string& front, std::string& split) {
  return FrontSplitter(front).split(front.size(), split);
}

bool split_headword(const std::string& word, std::string& split_front, std::string& end_part) {
  return split_headword_with(FrontSplitter(word), word, split_front, end_part);
}

const std::string& current_prefix() {
  LexState& s = *state;
  if (s.pending_prefix) {
    s.prefix_text = s.pending_prefix();
    s.pending_prefix = nullptr;
  }
  return s.prefix_text;
}

bool compound_parts_allowed(anablokk& record, std::string& separator) {
  separator.clear();
  const std::string& prefix = current_prefix();
  if (const Tyllesodi* whole = find_whole_compound(prefix + record.x_vormilemma)) {
    record.x_tyypliik = whole->tyypliik;
    return true;
  }
  if (state->headword_mode) return true;
  if (is_back_component(record.x_vormilemma)) return false;
  const std::string& type = record.x_tyypliik;
  if (type.size() < 4) return false;
  switch (type[3]) {
    case 'A':
    case 'S':
      return type.compare(0, 2, "41") != 0;
    case 'V': {
      const std::string& lemma = record.x_derlemma.empty() ? record.x_vormilemma : record.x_derlemma;
      if (!is_particle_verb(prefix + lemma) && !is_particle_verb(prefix)) return false;
      const std::string& code = record.x_vormikood;
      if (code.empty() || (code[0] != '4' && code != kParticleVerbFormCode)) return false;
      separator.assign(1, kParticleVerbSeparator);
      return true;
    }
    default:
      return false;  // J, K, N, P and every other letter
  }
}

}  // namespace lexparse

// partword stand-in: the syllable divisions of a word. Divisions listed in
// "partword.txt" (lines "word<TAB>division|division...", syllables separated
// by "-") are read when the library is loaded; a word not listed there is
// divided by the rules of syllable_rules.cpp.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "outside/common/recordfile.h"
#include "outside/partword/syllable_rules.h"
#include "shared/outside.h"

namespace {

constexpr const char* kDivisionFile = "partword.txt";
constexpr size_t kSyllableTextMax = SYLLABLE_TEXT_SIZE - 1;  // 127 bytes before the NUL

struct PartwordState {
  // word -> its divisions (none: the word has no division); first line wins.
  std::unordered_map<std::string, std::vector<partword::Division>> divisions;
};

PartwordState* state = nullptr;

// Number of syllables of a listed division: its non-empty "-" pieces.
int count_listed(const std::string& division) {
  int n = 0;
  for (const std::string& s : outside::split_at(division, '-'))
    if (!s.empty()) ++n;
  return n;
}

void read_division_file(PartwordState& s) {
  for (const outside::Fields& f : outside::read_record_file(kDivisionFile)) {
    if (f.size() != 2 || f[0].empty()) continue;  // not a readable line
    std::vector<partword::Division> list;
    if (!f[1].empty())
      for (const std::string& d : outside::split_at(f[1], '|'))
        if (!d.empty()) list.push_back({d, count_listed(d)});
    s.divisions.emplace(f[0], std::move(list));
  }
}

__attribute__((constructor)) void load_partword() {
  try {
    state = new PartwordState;
    read_division_file(*state);
  } catch (...) {
    if (state) state->divisions.clear();
  }
}

__attribute__((destructor)) void unload_partword() {
  delete state;
  state = nullptr;
}

void release(SyllableRecord* first) {
  while (first) {
    SyllableRecord* next = first->next;
    delete first;
    first = next;
  }
}

// One record per division, in order; null for no divisions.
SyllableRecord* make_list(const std::vector<partword::Division>& divisions) {
  SyllableRecord* first = nullptr;
  SyllableRecord** link = &first;
  try {
    for (const partword::Division& d : divisions) {
      auto* r = new SyllableRecord;
      std::memset(r, 0, sizeof *r);
      *link = r;
      link = &r->next;
      std::memcpy(r->text, d.text.data(), std::min(d.text.size(), kSyllableTextMax));
      r->count = d.count;
    }
  } catch (...) {
    release(first);
    return nullptr;
  }
  return first;
}

}  // namespace

// The divisions of word as a list that the caller hands back to
// deleteResults. Null for a null or empty word, for a word listed without a
// division and for a word in which the rules find no syllable.
extern "C" SyllableRecord* MORPH_CALL syllabify(const char* word) {
  try {
    if (!word || !*word) return nullptr;
    std::string w = word;
    if (state) {
      auto hit = state->divisions.find(w);
      if (hit == state->divisions.end()) {
        std::string plain;
        for (char c : w)
          if (c != '-') plain += c;
        hit = state->divisions.find(plain);
      }
      if (hit != state->divisions.end()) return make_list(hit->second);
    }
    partword::Division d = partword::divide_by_rules(w);
    if (d.count == 0) return nullptr;
    return make_list({d});
  } catch (...) {
    return nullptr;
  }
}

// Releases a list made by syllabify (null is fine). Returns the number of
// records released.
extern "C" int32_t MORPH_CALL deleteResults(SyllableRecord* first) {
  int32_t n = 0;
  for (SyllableRecord* r = first; r; r = r->next) ++n;
  release(first);
  return n;
}

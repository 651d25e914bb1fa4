// The word lists: whole compounds, indeclinables, compound components,
// particle verbs, front parts and end parts. Built once at load and read-only
// afterwards; every lookup ignores letter case.
#ifndef LEXPARSE_WORD_LISTS_H
#define LEXPARSE_WORD_LISTS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "shared/stringlist.h"
#include "shared/textutil.h"

namespace lexparse {

// Entry of whole_compounds and indeclinables.
struct Tyllesodi {
  std::string puhastamata;  // the word as the file writes it
  std::string tyypliik;     // its type text
  bool jxtka = false;       // indeclinables: the normal analysis goes on
};

// Entry of back_components and front_components. Front entries fill sliik only.
struct Tliitsqnapoolepiirang {
  std::string tyypliik;   // type code
  std::string sliik;      // one class value
  std::string vormikood;  // one form code
};

struct WordLists {
  morph::StringList<Tyllesodi> whole_compounds{true, false, morph::Duplicates::ignore};
  morph::StringList<Tyllesodi> indeclinables{true, false, morph::Duplicates::ignore};
  // Unsorted while "osad.ls" is read; sorted once the expansion is done.
  morph::StringList<Tliitsqnapoolepiirang> back_components{false, false, morph::Duplicates::accept};
  // Only their number is reported; no analysis reads them.
  morph::StringList<Tliitsqnapoolepiirang> front_components{true, false, morph::Duplicates::accept};
  morph::StringList<> particle_verbs{true, false, morph::Duplicates::ignore};
  morph::StringList<> front_parts{true, false, morph::Duplicates::ignore};
  morph::StringList<> end_parts{true, false, morph::Duplicates::ignore};
  // Length of the longest key of front_parts and end_parts: a longer text is
  // never one of them, so the splitters need not look it up.
  size_t longest_front_part = 0;
  size_t longest_end_part = 0;
  // The keys of front_parts lower-cased: the compound pass asks for every
  // beginning of a word, and a hashed look-up of the lower-cased text gives
  // what the list's case-blind search gives.
  std::unordered_set<std::string, morph::TextHash, std::equal_to<>> front_part_keys;
};

// Reads "tervik.ls", "indekl.ls", "osad.ls", "yh_verb.ls", "osised.ls" and
// "refdict2.ls" in this order, with the count lines of the start-up log.
void load_compound_lists();

// The entry of a word in a list, or null.
const Tyllesodi* find_whole_compound(std::string_view key);
const Tyllesodi* find_indeclinable(std::string_view key);
bool is_back_component(std::string_view key);
bool is_particle_verb(std::string_view key);
bool is_front_part(std::string_view key);
bool is_end_part(std::string_view key);

}  // namespace lexparse

#endif

// The lemma dictionary: the known pairs of lemma and type code, from the
// packed "lemma.dic" and the user dictionary "kasutaja.dic". Read once at
// load and only looked up afterwards.
#ifndef LEXPARSE_LEMMA_DICTIONARY_H
#define LEXPARSE_LEMMA_DICTIONARY_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lexparse {

constexpr size_t kLemmaDicBufferBytes = 8192;  // "lemma.dic" is read through a buffer of this size
constexpr size_t kLexiconTypeCodeLength = 10;  // a type code keeps at most this many characters
constexpr unsigned char kLemmaDicEndOfFile = 26;
constexpr unsigned char kLemmaDicFirstCharacter = 32;  // lower bytes end an entry
constexpr const char* kRemovedTypeCode = "xxx";         // the type code of a removed entry

// One dictionary line as it is kept: where its lemma and type code stand in
// LemmaTree::text (the type code right after the lemma), and the line's
// place among all the lines that arrived, entries and removals alike.
struct LexiconEntry {
  size_t at = 0;
  size_t lemma_size = 0;
  size_t type_code_size = 0;
  size_t order = 0;
  uint64_t head = 0;     // the first bytes of the lemma, for a quick comparison
  bool removed = false;  // its type code has become "xxx"
};

// lemma_tree. A pair counts as known when any entry holds exactly that lemma
// and that type code, and a removal turns the type code of every matching
// entry that arrived before it into "xxx". Lines are gathered as they come
// and put in place at the next lookup (load_lexicon does it at its end): the
// entries sorted by lemma in one array, each removal then applied to the
// entries of its lemma with a lower order. That gives the lookups the same
// answers as a search tree of single entries, at the cost of one sort of
// small records instead of a walk down the tree and two allocations for
// every line.
struct LemmaTree {
  std::string text;                    // the lemmas and type codes of all lines, one after another
  std::vector<LexiconEntry> entries;   // in place: sorted by lemma
  std::vector<LexiconEntry> added;     // entries not yet in place
  std::vector<LexiconEntry> removals;  // removals not yet applied
  size_t lines = 0;                    // entries and removals so far
};

// Builds the tree from "lemma.dic" and then "kasutaja.dic" (only when
// "lemma.dic" is there). A tree already built is released first.
void load_lexicon();
// Adds one dictionary line ("lemma type", or "-lemma type" to remove).
void lexicon_add_line(const std::string& line);
// Marks every entry with this lemma and type code as removed.
void lexicon_disable(const std::string& lemma, const std::string& type_code);
// True when an entry holds exactly this lemma and exactly this type code.
bool lexicon_contains(std::string_view lemma, std::string_view type_code);

// Unpacks the bytes of a packed dictionary: calls add for every completed
// entry, in order. Bytes may come in pieces of any size; characters after
// the last end byte form no entry, and a byte 26 ends the reading.
class PackedDictionaryReader {
 public:
  explicit PackedDictionaryReader(std::function<void(const std::string&)> add) : add_(std::move(add)) {}
  // Takes the next bytes; false once the end-of-file byte has been met.
  bool feed(const char* bytes, size_t count);

 private:
  std::function<void(const std::string&)> add_;
  std::string current_;
  std::string previous_;  // the last completed entry; empty before the first
  bool ended_ = false;
};

}  // namespace lexparse

#endif

// The lemma dictionary: the known pairs of lemma and type code, from the
// packed "lemma.dic" and the user dictionary "kasutaja.dic". Read once at
// load and only looked up afterwards.
#ifndef LEXPARSE_LEMMA_DICTIONARY_H
#define LEXPARSE_LEMMA_DICTIONARY_H

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lexparse {

constexpr size_t kLemmaDicBufferBytes = 8192;  // "lemma.dic" is read through a buffer of this size
constexpr size_t kLexiconTypeCodeLength = 10;  // a type code keeps at most this many characters
constexpr unsigned char kLemmaDicEndOfFile = 26;
constexpr unsigned char kLemmaDicFirstCharacter = 32;  // lower bytes end an entry
constexpr const char* kRemovedTypeCode = "xxx";         // the type code of a removed entry

// lemma_tree. A pair counts as known when any entry holds exactly that lemma
// and that type code, so the entries are kept per lemma, in the order they
// arrived: equal entries stay side by side, and a removal turns the type code
// of every matching entry already there into "xxx". The ordered map gives
// the lookups the same answers as a search tree of single entries, without
// the chain that sorted input would make of such a tree.
struct LemmaTree {
  std::map<std::string, std::vector<std::string>, std::less<>> entries;  // lemma -> type codes
};

// Builds the tree from "lemma.dic" and then "kasutaja.dic" (only when
// "lemma.dic" is there). A tree already built is released first.
void load_lexicon();
// Adds one dictionary line ("lemma type", or "-lemma type" to remove).
void lexicon_add_line(const std::string& line);
// Marks every entry with this lemma and type code as removed.
void lexicon_disable(const std::string& lemma, const std::string& type_code);
// True when an entry holds exactly this lemma and exactly this type code.
bool lexicon_contains(const std::string& lemma, const std::string& type_code);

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

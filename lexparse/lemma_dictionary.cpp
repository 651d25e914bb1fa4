#include "lexparse/lemma_dictionary.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "lexparse/driver.h"
#include "lexparse/state.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

constexpr const char* kPackedFile = "lemma.dic";
constexpr const char* kUserFile = "kasutaja.dic";
constexpr const char* kUnpackNote = "... pakin lahti ja ehitan puu";

LemmaTree& tree() { return state->lemma_tree; }

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the packed file through a fixed buffer, entry by entry.
void read_packed_file(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::runtime_error("cannot open " + path);
  log_line(kUnpackNote);
  PackedDictionaryReader reader([](const std::string& line) { lexicon_add_line(line); });
  std::vector<char> buffer(kLemmaDicBufferBytes);
  for (;;) {
    const size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (count > 0 && !reader.feed(buffer.data(), count)) return;
    if (count < buffer.size()) break;
  }
  if (std::ferror(file.get())) throw std::runtime_error("cannot read " + path);
}

// Reads the user dictionary line by line; each line is trimmed.
void read_user_file(const std::string& path) {
  for (const std::string& line : read_data_lines(path)) lexicon_add_line(morph::trim(line));
}

}  // namespace

bool PackedDictionaryReader::feed(const char* bytes, size_t count) {
  if (ended_) return false;
  for (size_t i = 0; i < count; ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (byte == kLemmaDicEndOfFile) {
      ended_ = true;
      return false;
    }
    if (byte >= kLemmaDicFirstCharacter) {
      current_.push_back(static_cast<char>(byte));
      continue;
    }
    // An end byte: its value is the number of characters the entry takes
    // over from the end of the previous one (all of it when that is shorter).
    const size_t shared = std::min<size_t>(byte, previous_.size());
    current_.append(previous_, previous_.size() - shared, shared);
    previous_.swap(current_);
    current_.clear();
    add_(previous_);
  }
  return true;
}

namespace {

// The first eight bytes of a lemma as one number that orders as they do
// (missing bytes count as 0).
uint64_t lemma_head(std::string_view lemma) {
  uint64_t head = 0;
  for (size_t i = 0; i < 8; ++i) head = head << 8 | (i < lemma.size() ? static_cast<unsigned char>(lemma[i]) : 0);
  return head;
}

// A lemma in the order of the entries: by its head, then by its whole text.
// Lemmas whose heads differ are in the order of their heads, so most
// comparisons of the sort compare two numbers only.
struct LemmaKey {
  uint64_t head;
  std::string_view text;
  auto operator<=>(const LemmaKey&) const = default;
};

LemmaKey key_of(std::string_view lemma) { return LemmaKey{lemma_head(lemma), lemma}; }

// The lemma and the type code of an entry, as views into the tree's text.
struct EntryText {
  const std::string& text;
  std::string_view lemma(const LexiconEntry& entry) const {
    return std::string_view(text).substr(entry.at, entry.lemma_size);
  }
  LemmaKey key(const LexiconEntry& entry) const { return LemmaKey{entry.head, lemma(entry)}; }
  std::string_view type_code(const LexiconEntry& entry) const {
    if (entry.removed) return kRemovedTypeCode;
    return std::string_view(text).substr(entry.at + entry.lemma_size, entry.type_code_size);
  }
};

// The entries of one lemma in the sorted entries. (std::equal_range rather
// than its ranges form, whose result clang 14 cannot iterate with the
// standard library of g++ 12.)
template <class Entries>
auto entries_of(Entries& entries, const EntryText& of, const LemmaKey& wanted) {
  struct ByKey {
    const EntryText& of;
    bool operator()(const LexiconEntry& entry, const LemmaKey& k) const { return of.key(entry) < k; }
    bool operator()(const LemmaKey& k, const LexiconEntry& entry) const { return k < of.key(entry); }
  };
  return std::equal_range(entries.begin(), entries.end(), wanted, ByKey{of});
}

// Keeps a line's lemma and type code in the tree's text.
LexiconEntry keep(std::string_view lemma, std::string_view type_code) {
  LemmaTree& t = tree();
  LexiconEntry entry{t.text.size(), lemma.size(), type_code.size(), t.lines++, lemma_head(lemma)};
  t.text.append(lemma).append(type_code);
  return entry;
}

// Puts the lines gathered since the last lookup in place: the new entries
// sorted by lemma and merged with those in place, then each removal applied
// to the entries of its lemma that arrived before it. Turning a type code
// into "xxx" never makes an entry match a later removal it did not match
// before, so the removals may be applied in any order.
void settle() {
  LemmaTree& t = tree();
  if (t.added.empty() && t.removals.empty()) return;
  const EntryText of{t.text};
  const auto key = [&of](const LexiconEntry& entry) { return of.key(entry); };
  std::ranges::sort(t.added, std::less<>(), key);
  if (t.entries.empty()) {
    t.entries.swap(t.added);
  } else if (!t.added.empty()) {
    std::vector<LexiconEntry> merged;
    merged.reserve(t.entries.size() + t.added.size());
    std::ranges::merge(t.entries, t.added, std::back_inserter(merged), std::less<>(), key, key);
    t.entries.swap(merged);
  }
  t.added.clear();
  for (const LexiconEntry& removal : t.removals)
    for (auto [entry, end] = entries_of(t.entries, of, of.key(removal)); entry != end; ++entry)
      if (entry->order < removal.order && of.type_code(*entry) == of.type_code(removal)) entry->removed = true;
  t.removals.clear();
}

}  // namespace

void load_lexicon() {
  tree() = LemmaTree();
  const std::string packed = locate_data_file(kPackedFile);
  if (packed.empty()) return;  // without it the user dictionary is not read either
  read_packed_file(packed);
  const std::string user = locate_data_file(kUserFile);
  if (!user.empty()) read_user_file(user);
  settle();
}

// A line splits at its first blank into lemma and type code; without a blank
// the lemma is empty and the type code is taken from the start of the line.
void lexicon_add_line(const std::string& line) {
  if (line.empty() || line[0] == '#' || line[0] == ';') return;
  const std::string_view text(line);
  const size_t blank = text.find(' ');
  const bool removal = text[0] == '-';
  std::string_view lemma;
  std::string_view type_code;
  if (blank == std::string_view::npos) {
    type_code = text.substr(0, kLexiconTypeCodeLength);
  } else {
    const size_t start = removal ? 1 : 0;
    if (blank > start) lemma = text.substr(start, blank - start);
    type_code = text.substr(blank + 1, kLexiconTypeCodeLength);
  }
  (removal ? tree().removals : tree().added).push_back(keep(lemma, type_code));
}

void lexicon_disable(const std::string& lemma, const std::string& type_code) {
  tree().removals.push_back(keep(lemma, type_code));
}

bool lexicon_contains(std::string_view lemma, std::string_view type_code) {
  settle();
  const EntryText of{tree().text};
  for (auto [entry, end] = entries_of(tree().entries, of, key_of(lemma)); entry != end; ++entry)
    if (of.type_code(*entry) == type_code) return true;
  return false;
}

}  // namespace lexparse

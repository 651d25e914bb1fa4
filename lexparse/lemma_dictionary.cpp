#include "lexparse/lemma_dictionary.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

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

void load_lexicon() {
  tree().entries.clear();
  const std::string packed = locate_data_file(kPackedFile);
  if (packed.empty()) return;  // without it the user dictionary is not read either
  read_packed_file(packed);
  const std::string user = locate_data_file(kUserFile);
  if (!user.empty()) read_user_file(user);
}

// A line splits at its first blank into lemma and type code; without a blank
// the lemma is empty and the type code is taken from the start of the line.
void lexicon_add_line(const std::string& line) {
  if (line.empty() || line[0] == '#' || line[0] == ';') return;
  const size_t blank = line.find(' ');
  const bool removal = line[0] == '-';
  std::string lemma;
  std::string type_code;
  if (blank == std::string::npos) {
    type_code = line.substr(0, kLexiconTypeCodeLength);
  } else {
    const size_t start = removal ? 1 : 0;
    if (blank > start) lemma = line.substr(start, blank - start);
    type_code = line.substr(blank + 1, kLexiconTypeCodeLength);
  }
  if (removal)
    lexicon_disable(lemma, type_code);
  else
    tree().entries[std::move(lemma)].push_back(std::move(type_code));
}

void lexicon_disable(const std::string& lemma, const std::string& type_code) {
  auto found = tree().entries.find(lemma);
  if (found == tree().entries.end()) return;
  for (std::string& code : found->second)
    if (code == type_code) code = kRemovedTypeCode;
}

bool lexicon_contains(const std::string& lemma, const std::string& type_code) {
  auto found = tree().entries.find(lemma);
  if (found == tree().entries.end()) return false;
  for (const std::string& code : found->second)
    if (code == type_code) return true;
  return false;
}

}  // namespace lexparse

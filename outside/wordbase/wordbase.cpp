// wordbase stand-in: lemma candidates of a stem and the stems of a word, read
// from "wordbase.txt" when the library is loaded. Its lines:
//   L<TAB>stem<TAB>type number<TAB>stem code<TAB>lemma list
//   F<TAB>word<TAB>type number<TAB>records   (records: "text:code" by blanks)
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "outside/common/recordfile.h"
#include "shared/outside.h"
#include "shared/textutil.h"

namespace {

constexpr const char* kWordFile = "wordbase.txt";
// Longest stem text and stem code a stem record holds (each before its NUL).
constexpr size_t kStemTextMax = STEM_TEXT_SIZE - 1;  // 29
constexpr size_t kStemCodeMax = STEM_CODE_SIZE - 1;  // 5

struct Stem {
  std::string text;
  std::string code;
};

struct WordbaseState {
  // "stem TAB type TAB code" -> lemma list
  std::unordered_map<std::string, std::string> lemmas;
  // "word TAB type" -> stem records
  std::unordered_map<std::string, std::vector<Stem>> stems;
};

WordbaseState* state = nullptr;

std::string lemma_key(const std::string& stem, int32_t type, const std::string& code) {
  return stem + '\t' + std::to_string(type) + '\t' + code;
}

std::string stems_key(const std::string& word, int32_t type) { return word + '\t' + std::to_string(type); }

// Blank-separated "text:code" items; false when one has no ":". The code is
// what follows the last ":".
bool parse_stems(const std::string& field, std::vector<Stem>& out) {
  for (const std::string& item : outside::split_at(field, ' ')) {
    if (item.empty()) continue;
    size_t colon = item.rfind(':');
    if (colon == std::string::npos) return false;
    out.push_back(Stem{item.substr(0, colon), item.substr(colon + 1)});
  }
  return true;
}

void read_word_file(WordbaseState& s) {
  for (const outside::Fields& f : outside::read_record_file(kWordFile)) {
    int32_t type = 0;
    if (f.size() == 5 && f[0] == "L" && morph::parse_int(f[2], type)) {
      s.lemmas.emplace(lemma_key(f[1], type, f[3]), f[4]);
    } else if (f.size() == 4 && f[0] == "F" && morph::parse_int(f[2], type)) {
      std::vector<Stem> stems;
      if (parse_stems(f[3], stems)) s.stems.emplace(stems_key(f[1], type), std::move(stems));
    }
    // Any other line is not readable and is skipped.
  }
}

__attribute__((constructor)) void load_wordbase() {
  try {
    state = new WordbaseState;
    read_word_file(*state);
  } catch (...) {
    if (state) {
      state->lemmas.clear();
      state->stems.clear();
    }
  }
}

__attribute__((destructor)) void unload_wordbase() {
  delete state;
  state = nullptr;
}

void write_text(char* buffer, int32_t size, const std::string& text) {
  if (size > 0) morph::copy_to_buffer(buffer, static_cast<size_t>(size), text);
}

}  // namespace

// Writes the lemma list of (stem, type number, stem code) into lemmas (the
// empty text when none is listed) and the empty text into lemmas2; each
// buffer gets at most its size in bytes, NUL included. The flag is not used.
// Returns 1 when the key is listed, else 0.
extern "C" int32_t MORPH_CALL CreateLemma(const char* stem, int32_t typeNumber, const char* stemCode, char* lemmas,
                                          int32_t size, char* lemmas2, int32_t size2, int32_t /*flag*/) {
  try {
    std::string list;
    bool found = false;
    if (state && stem && stemCode) {
      auto hit = state->lemmas.find(lemma_key(stem, typeNumber, stemCode));
      found = hit != state->lemmas.end();
      if (found) list = hit->second;
    }
    write_text(lemmas, size, list);
    write_text(lemmas2, size2, "");
    return found ? 1 : 0;
  } catch (...) {
    write_text(lemmas, size, "");
    write_text(lemmas2, size2, "");
    return 0;
  }
}

// Fills up to capacity stem records of (word, type number): each record
// zeroed, then its stem text (at most 29 bytes) and stem code (at most 5
// bytes), both NUL-terminated. Returns the number of records written, or -1
// when the word is not listed with that type number. The markup flag is not
// used.
extern "C" int32_t MORPH_CALL CreateFormsOnArray(const char* word, int32_t typeNumber, void* stemRecords,
                                                 int32_t capacity, int32_t /*markup*/) {
  try {
    if (!state || !word) return -1;
    auto hit = state->stems.find(stems_key(word, typeNumber));
    if (hit == state->stems.end()) return -1;
    if (!stemRecords || capacity <= 0) return 0;
    const std::vector<Stem>& stems = hit->second;
    size_t n = std::min(stems.size(), static_cast<size_t>(capacity));
    auto* records = static_cast<StemRecord*>(stemRecords);
    for (size_t i = 0; i < n; ++i) {
      StemRecord& r = records[i];
      std::memset(&r, 0, sizeof r);
      std::memcpy(r.text, stems[i].text.data(), std::min(stems[i].text.size(), kStemTextMax));
      std::memcpy(r.code, stems[i].code.data(), std::min(stems[i].code.size(), kStemCodeMax));
    }
    return static_cast<int32_t>(n);
  } catch (...) {
    return -1;
  }
}

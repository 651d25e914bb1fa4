// Reading "form.exc" and merging its forms into the records of a paradigm.
#include "inflector/exception_registry.h"

#include <cstring>
#include <string_view>

#include "inflector/exception_index.h"
#include "inflector/line_pieces.h"
#include "inflector/load_errors.h"
#include "inflector/paradigm.h"
#include "shared/textfile.h"
#include "shared/textutil.h"

namespace inflector {

namespace {

constexpr size_t kFileNameLimit = 511;
constexpr std::string_view kFieldSeparators = ", \t\n";
constexpr std::string_view kFormCodeSeparators = ",\t\n";  // a blank belongs to the form code
constexpr int kFieldCount = 7;

bool is_mark(char c) { return c == '\'' || c == '`' || c == '.'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The next token of a line: separators before it are passed over, and the
// one separator after it is taken with it, so that the next token may be
// read with other separators.
bool next_token(const std::string& line, size_t& at, std::string_view separators, std::string& token) {
  auto separates = [&](char c) { return separators.find(c) != std::string_view::npos; };
  while (at < line.size() && separates(line[at])) ++at;
  if (at >= line.size()) return false;
  size_t end = at;
  while (end < line.size() && !separates(line[end])) ++end;
  token.assign(line, at, end - at);
  at = end < line.size() ? end + 1 : end;
  return true;
}

// Reads one line into an entry. Lines that the registry cannot hold are no
// entries either and are passed over without a message: a type number
// outside 0 to 40, fewer than seven fields, a form code of more than 8
// characters or a stem code of more than 5 (cutting them could make an
// entry apply to another form or stem).
bool read_entry(const std::string& line, ExceptionEntry& entry) {
  std::string fields[kFieldCount];
  size_t at = 0;
  for (int i = 0; i < kFieldCount; ++i) {
    if (!next_token(line, at, i == 3 ? kFormCodeSeparators : kFieldSeparators, fields[i])) return false;
    if (i == 0 && !is_digit(fields[0][0])) return false;
  }
  int type = 0;
  for (size_t i = 0; i < fields[0].size() && is_digit(fields[0][i]); ++i) {
    type = type * 10 + (fields[0][i] - '0');
    if (type >= kExceptionTypes) return false;
  }
  if (fields[3].size() >= kFormCodeSize) return false;
  if (fields[4][0] == '-') fields[4].clear();
  if (fields[5][0] == '-') fields[5].clear();
  if (fields[4].size() >= kStemCodeSize) return false;
  std::memset(&entry, 0, sizeof entry);
  entry.type = static_cast<int8_t>(type);
  morph::copy_to_buffer(entry.lemma, kLemmaSize, fields[1]);
  morph::copy_to_buffer(entry.form, kFormSize, fields[2]);
  morph::copy_to_buffer(entry.formCode, kFormCodeSize, fields[3]);
  morph::copy_to_buffer(entry.stemCode, kStemCodeSize, fields[4]);
  morph::copy_to_buffer(entry.stemValue, kStemValueSize, fields[5]);
  entry.flag = fields[6][0];
  return true;
}

}  // namespace

SynthExceptionRegistry::SynthExceptionRegistry(const char* name) : fileName(name ? name : "") {
  if (fileName.size() > kFileNameLimit) fileName.resize(kFileNameLimit);
}

// Entries after the 65,535th are not read: entry numbers are 16-bit.
void SynthExceptionRegistry::loadExceptions() {
  std::vector<std::string> lines;
  // A directory of that name is no file and cannot be read either.
  if (!morph::file_exists(fileName) || !read_line_pieces(fileName, lines)) fail_cannot_open(fileName.c_str());
  entries.reserve(kInitialEntryRoom);
  for (const std::string& line : lines) {
    if (entryCount >= kMaxExceptionEntries) break;
    ExceptionEntry entry;
    if (!read_entry(line, entry)) continue;
    entries.push_back(entry);
    ++typeCount[entry.type];
    ++entryCount;
  }
  entries.shrink_to_fit();
  for (int t = 0; t < kExceptionTypes; ++t) typeIndex[t].assign(typeCount[t], 0);
  if (indexIsStale() || !readIndex()) {
    buildIndex();
    writeIndex();
  }
}

void SynthExceptionRegistry::lookupWord(const std::string& baseWord, int32_t typeNumber) {
  cursor = -1;
  if (typeNumber < 0 || typeNumber >= kExceptionTypes) return;
  const std::vector<uint16_t>& numbers = typeIndex[typeNumber];
  size_t at = lemmaLowerBound(numbers, entries, baseWord.c_str());
  if (at < numbers.size()) cursor = static_cast<int32_t>(at);
}

void SynthExceptionRegistry::mergeExceptions(int32_t typeNumber, const std::string& baseWord,
                                             const std::string& formCode, FormSlots& slots, const StemRecord* stems,
                                             int start, int end, int32_t markup, int phase, int& formCounter,
                                             bool& replace) {
  if (cursor == -1) return;
  // The cursor stands in the array of the type it was set for.
  if (cursor < 0 || typeNumber < 0 || typeNumber >= kExceptionTypes ||
      static_cast<size_t>(cursor) >= typeIndex[typeNumber].size()) {
    cursor = -1;
    return;
  }
  const std::vector<uint16_t>& numbers = typeIndex[typeNumber];
  const size_t count = numbers.size();
  const char* word = baseWord.c_str();
  const char* code = formCode.c_str();
  auto entry_at = [&](size_t position) -> const ExceptionEntry& { return entries[numbers[position]]; };
  auto of_word = [&](size_t position) { return compareUnmarked(entry_at(position).lemma, word) == 0; };

  size_t at = static_cast<size_t>(cursor);
  // The reference flag is taken once, before the skip.
  const char reference = entry_at(at).flag;
  while (at < count && of_word(at) && std::strcmp(entry_at(at).formCode, code) < 0) ++at;
  while (at < count && of_word(at)) {
    const ExceptionEntry& e = entry_at(at);
    if (std::strcmp(e.formCode, code) != 0 || e.flag != reference) break;
    if (phase == 0 ? e.flag == '+' : e.flag != '+') break;
    bool holds = true;
    if (e.stemCode[0] != 0 && e.stemValue[0] != 0) {
      const StemRecord* stem = findStem(e.stemCode, stems, start, end);
      holds = stem != nullptr && compareUnmarked(std::string(stem_text(*stem)).c_str(), e.stemValue) == 0;
    }
    if (holds) {
      char text[kFormSize];
      std::memcpy(text, e.form, kFormSize);
      text[kFormSize - 1] = 0;
      if (markup == 0) removeMarks(text);
      int32_t stemLength = 0;
      splitStem(text, stemLength);
      slots.store(formCounter, text, stemLength);
    }
    // A failed stem condition still decides whether the rules run.
    replace = e.flag != '%';
    ++at;
  }
  cursor = at < count && of_word(at) ? static_cast<int32_t>(at) : -1;
}

int32_t compareUnmarked(const char* a, const char* b) {
  for (;;) {
    if (is_mark(*a)) ++a;
    if (is_mark(*b)) ++b;
    const signed char x = static_cast<signed char>(*a);
    const signed char y = static_cast<signed char>(*b);
    if (x < y) return -1;
    if (x > y) return 1;
    if (x == 0) return 0;
    ++a;
    ++b;
  }
}

void removeMarks(char* text) {
  char* out = text;
  for (const char* in = text;; ++in) {
    if (is_mark(*in)) ++in;
    *out++ = *in;
    if (*in == 0) return;
  }
}

void splitStem(char* text, int32_t& stemLength) {
  stemLength = 0;
  if (text[0] == 0 || text[0] == '#') return;
  char* open = std::strchr(text, '[');
  if (open == nullptr) return;
  stemLength = static_cast<int32_t>(open - text);
  char* out = open;
  for (const char* in = open + 1; *in != 0 && *in != ']'; ++in) *out++ = *in;
  *out = 0;
}

}  // namespace inflector

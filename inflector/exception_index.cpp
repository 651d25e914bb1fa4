// The entry order of the exceptional forms and the index file "form.ndx"
// that keeps each type's sorted entry numbers between loads: per type with
// entries, in ascending type number, the type number in 4 bytes and its
// entry numbers in 2 bytes each, little-endian, nothing else.
#include "inflector/exception_index.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "inflector/load_errors.h"
#include "shared/replace_file.h"
#include "shared/textfile.h"

namespace inflector {

namespace {

constexpr const char* kIndexExtension = "ndx";
constexpr size_t kTypeNumberBytes = 4;
constexpr size_t kEntryNumberBytes = 2;

int flag_rank(char flag) { return flag == '%' ? 0 : flag == '+' ? 2 : 1; }

// Whole seconds of a file's modification time; false when it has none.
bool modification_seconds(const std::string& name, long long& seconds) {
  std::error_code error;
  auto time = std::filesystem::last_write_time(name, error);
  if (error) return false;
  seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
  return true;
}

void put_le(std::string& out, uint32_t value, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint32_t get_le(const unsigned char* at, size_t bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(at[i]) << (8 * i);
  return value;
}

}  // namespace

bool entryLess(uint16_t a, uint16_t b, const std::vector<ExceptionEntry>& entries) {
  const ExceptionEntry& x = entries[a];
  const ExceptionEntry& y = entries[b];
  int32_t lemma = compareUnmarked(x.lemma, y.lemma);
  if (lemma != 0) return lemma < 0;
  int code = std::strcmp(x.formCode, y.formCode);  // unsigned bytes
  if (code != 0) return code < 0;
  return flag_rank(x.flag) < flag_rank(y.flag);
}

namespace {

// Quicksort over [lo, hi], the smaller side by recursion and the larger one
// in the loop, so the depth stays logarithmic. The pivot is the median of
// three different positions, so it is never the one greatest value of its
// part and both sides of the split hold numbers.
void quicksort_parts(std::vector<uint16_t>& a, ptrdiff_t lo, ptrdiff_t hi,
                     const std::vector<ExceptionEntry>& entries) {
  auto less = [&](uint16_t x, uint16_t y) { return entryLess(x, y, entries); };
  while (hi - lo + 1 > static_cast<ptrdiff_t>(kQuicksortCutoff)) {
    const ptrdiff_t mid = lo + (hi - lo + 1) / 2;
    const uint16_t first = a[lo], middle = a[mid], last = a[hi];
    uint16_t pivot;
    if (less(first, middle)) {
      pivot = less(middle, last) ? middle : (less(first, last) ? last : first);
    } else {
      pivot = less(first, last) ? first : (less(middle, last) ? last : middle);
    }
    ptrdiff_t i = lo - 1, j = hi + 1;
    for (;;) {
      do ++i;
      while (less(a[i], pivot));
      do --j;
      while (less(pivot, a[j]));
      if (i >= j) break;
      std::swap(a[i], a[j]);
    }
    // The parts [lo, j] and [j + 1, hi].
    if (j - lo < hi - j) {
      quicksort_parts(a, lo, j, entries);
      lo = j + 1;
    } else {
      quicksort_parts(a, j + 1, hi, entries);
      hi = j;
    }
  }
}

}  // namespace

void sortEntryNumbers(std::vector<uint16_t>& numbers, const std::vector<ExceptionEntry>& entries) {
  if (numbers.size() < 2) return;
  quicksort_parts(numbers, 0, static_cast<ptrdiff_t>(numbers.size()) - 1, entries);
  for (size_t i = 1; i < numbers.size(); ++i) {
    const uint16_t value = numbers[i];
    size_t j = i;
    while (j > 0 && entryLess(value, numbers[j - 1], entries)) {
      numbers[j] = numbers[j - 1];
      --j;
    }
    numbers[j] = value;
  }
}

size_t lemmaLowerBound(const std::vector<uint16_t>& numbers, const std::vector<ExceptionEntry>& entries,
                       const char* word) {
  size_t lo = 0, hi = numbers.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (compareUnmarked(entries[numbers[mid]].lemma, word) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

std::string SynthExceptionRegistry::indexFileName(const std::string& extension) const {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return fileName + "." + extension;
  return fileName.substr(0, dot + 1) + extension;
}

bool SynthExceptionRegistry::indexIsStale() const {
  const std::string index = indexFileName(kIndexExtension);
  // A directory of the index's name is no index: it has to be built, and
  // its creation then fails.
  if (!morph::file_exists(index)) return true;
  long long source = 0, written = 0;
  if (!modification_seconds(fileName, source) || !modification_seconds(index, written)) return true;
  return written < source;
}

// The block sizes come from the entries just read, so an index is taken
// only when it fits them exactly: its length, the blocks of the types with
// entries in ascending order, every entry number below the entry count, of
// its block's type and there once, and each block in entry order. Any
// other index (cut short, garbage, built from another file) is rebuilt.
bool SynthExceptionRegistry::readIndex() {
  const std::string index = indexFileName(kIndexExtension);
  std::FILE* f = std::fopen(index.c_str(), "rb");
  if (f == nullptr) fail_cannot_open(index.c_str());
  size_t expected = 0;
  for (int t = 0; t < kExceptionTypes; ++t) {
    if (typeCount[t] > 0) expected += kTypeNumberBytes + kEntryNumberBytes * typeCount[t];
  }
  // One byte more than expected shows a file that is too long.
  std::vector<unsigned char> bytes(expected + 1);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool readFailed = std::ferror(f) != 0;
  std::fclose(f);
  // An index that opens but cannot be read fails like one that cannot be
  // opened: rebuilding it would write over a file that could not be read.
  if (readFailed) fail_cannot_open(index.c_str());
  if (got != expected) return false;

  std::vector<uint16_t> arrays[kExceptionTypes];
  std::vector<bool> seen(entryCount, false);
  size_t at = 0;
  for (int t = 0; t < kExceptionTypes; ++t) {
    if (typeCount[t] == 0) continue;
    if (static_cast<int32_t>(get_le(&bytes[at], kTypeNumberBytes)) != t) return false;
    at += kTypeNumberBytes;
    arrays[t].resize(typeCount[t]);
    for (size_t k = 0; k < typeCount[t]; ++k, at += kEntryNumberBytes) {
      const uint32_t number = get_le(&bytes[at], kEntryNumberBytes);
      if (number >= entryCount || entries[number].type != t || seen[number]) return false;
      seen[number] = true;
      arrays[t][k] = static_cast<uint16_t>(number);
      if (k > 0 && entryLess(arrays[t][k], arrays[t][k - 1], entries)) return false;
    }
  }
  for (int t = 0; t < kExceptionTypes; ++t) typeIndex[t] = std::move(arrays[t]);
  return true;
}

// The index is written whole or not at all: a failed write ends the
// process like a file that cannot be created, and leaves the old file.
void SynthExceptionRegistry::writeIndex() const {
  const std::string index = indexFileName(kIndexExtension);
  std::string bytes;
  for (int t = 0; t < kExceptionTypes; ++t) {
    if (typeCount[t] == 0) continue;
    put_le(bytes, static_cast<uint32_t>(t), kTypeNumberBytes);
    for (uint16_t number : typeIndex[t]) put_le(bytes, number, kEntryNumberBytes);
  }
  // Something else of that name (a directory, a pipe) cannot be replaced.
  std::error_code error;
  const bool other = !morph::file_exists(index) && std::filesystem::status(index, error).type() !=
                                                       std::filesystem::file_type::not_found;
  if (other || !morph::replace_file(index, bytes)) fail_cannot_open(index.c_str());
}

void SynthExceptionRegistry::buildIndex() {
  for (int t = 0; t < kExceptionTypes; ++t) typeIndex[t].clear();
  for (uint32_t number = 0; number < entryCount; ++number) {
    typeIndex[entries[number].type].push_back(static_cast<uint16_t>(number));
  }
  for (int t = 0; t < kExceptionTypes; ++t) sortEntryNumbers(typeIndex[t], entries);
}

}  // namespace inflector

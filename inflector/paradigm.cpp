// The road of one synthesis: type codes, stems, variant groups and the
// records of each group.
#include "inflector/paradigm.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "inflector/exception_registry.h"
#include "inflector/form_generator.h"
#include "inflector/form_record.h"
#include "shared/textutil.h"

namespace inflector {

namespace {

// Writes the fields that every record of a type code carries.
void write_record_head(unsigned char* record, int32_t typeNumber, const std::string& pos, int32_t variant,
                       std::string_view formName) {
  put_int(record + kTypeNumberAt, typeNumber);
  // The first two part-of-speech letters, padded with NUL, then a NUL.
  for (size_t i = 0; i < kPosSize; ++i) {
    record[kPosAt + i] = i < kPosSize - 1 && i < pos.size() ? static_cast<unsigned char>(pos[i]) : 0;
  }
  put_int(record + kVariantAt, variant);
  put_text(record + kFormNameAt, kTextSize, formName);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view stem_text(const StemRecord& record) { return morph::bounded_view(record.text, sizeof record.text); }
std::string_view stem_code(const StemRecord& record) { return morph::bounded_view(record.code, sizeof record.code); }

const StemRecord* findStem(std::string_view stemCode, const StemRecord* stems, int start, int end) {
  for (int i = start; i < end; ++i) {
    if (stem_code(stems[i]) == stemCode) return &stems[i];
  }
  return nullptr;
}

AForm applyRule(const FormRule& rule, const StemRecord* stems, int start, int end) {
  if (rule.stemCode == "X") return AForm("#", 0);
  const StemRecord* stem = findStem(rule.stemCode, stems, start, end);
  if (stem != nullptr) {
    const std::string_view text = stem_text(*stem);
    if (!text.empty() && text[0] != '#' && text[0] != '0') {
      int32_t stemLength = static_cast<int32_t>(text.size());
      return AForm(std::string(text).append(rule.ending), stemLength);
    }
  }
  return rule.orElse ? AForm("?", 0) : AForm("#", 0);
}

// Type codes after the tenth are dropped: the working storage holds ten.
int FormGenerator::readTypes(const char* word, int32_t markup, TypeCode (&types)[kMaxTypeCodes]) const {
  char buffer[kTypeListSize] = {};
  FindTypes(word, buffer, static_cast<int32_t>(kTypeListSize), markup);
  buffer[kTypeListSize - 1] = 0;
  const std::string list(buffer);
  int n = 0;
  size_t at = 0;
  while (at < list.size() && n < kMaxTypeCodes) {
    size_t end = list.find_first_of("|?~", at);
    if (end == std::string::npos) end = list.size();
    std::string piece = list.substr(at, end - at);
    at = end + 1;
    if (piece.empty() || !is_digit(piece[0])) continue;
    int32_t number = 0;
    for (size_t i = 0; i < piece.size() && is_digit(piece[i]); ++i) {
      number = number > (INT32_MAX - 9) / 10 ? INT32_MAX : number * 10 + (piece[i] - '0');
    }
    size_t underscore = piece.find('_');
    types[n].typeNumber = number;
    types[n].pos = underscore == std::string::npos ? std::string() : piece.substr(underscore + 1);
    ++n;
  }
  return n;
}

// A base word of more than 39 characters has no room in the working storage
// and no stems: its type code yields no records, as when no stems are found.
int32_t FormGenerator::synthesize(const char* word, int32_t markup, int32_t namingMode, unsigned char* records,
                                  int32_t capacity) const {
  int32_t counter = 0;
  if (word == nullptr) return 0;
  if (records == nullptr) capacity = 0;
  const std::string text(word);
  TypeCode types[kMaxTypeCodes];
  int typeCount = readTypes(word, markup, types);
  for (int t = 0; t < typeCount; ++t) {
    const TypeCode& type = types[t];
    if (type.typeNumber >= kFirstIndeclinableType) {
      if (counter < capacity) {
        unsigned char* record = record_at(records, counter);
        write_record_head(record, type.typeNumber, type.pos, 1, formName(type.typeNumber, 0, namingMode));
        int forms = 0;
        // A word of more than 29 characters is cut to the slot, its stem
        // length with it.
        FormSlots(record).store(forms, text, static_cast<int32_t>(std::min(text.size(), kTextSize)));
        put_int(record + kFormCountAt, forms);
      }
      ++counter;
      continue;
    }
    std::string baseWord = text;
    if (type.typeNumber >= kFirstVerbType) baseWord.resize(baseWord.size() < 2 ? 0 : baseWord.size() - 2);
    if (baseWord.size() > kBaseWordLimit) continue;
    StemRecord stems[kStemCapacity];
    std::memset(stems, 0, sizeof stems);
    int32_t n = CreateFormsOnArray(baseWord.c_str(), type.typeNumber, stems, kStemCapacity, markup);
    if (n < 0) continue;
    if (n > kStemCapacity) n = kStemCapacity;
    const RuleSet& set = ruleSets[type.typeNumber];
    int start = 0;
    int32_t variant = 1;
    for (int i = 1; i < n; ++i) {
      if (stem_code(stems[i]) == stem_code(stems[start])) {
        set.generateParadigm(*this, baseWord, stems, start, i, type.typeNumber, type.pos, variant, markup,
                             namingMode, records, capacity, counter);
        ++variant;
        start = i;
      }
    }
    set.generateParadigm(*this, baseWord, stems, start, n, type.typeNumber, type.pos, variant, markup, namingMode,
                         records, capacity, counter);
  }
  return counter;
}

void RuleSet::generateParadigm(const FormGenerator& generator, const std::string& baseWord, const StemRecord* stems,
                               int start, int end, int32_t typeNumber, const std::string& pos, int32_t variant,
                               int32_t markup, int32_t namingMode, unsigned char* records, int32_t capacity,
                               int32_t& recordCounter) const {
  const int32_t c = recordCounter;
  // A group that begins beyond the capacity writes nothing and merges
  // nothing.
  const bool merging = c < capacity;
  if (merging) registry->lookupWord(baseWord, typeNumber);
  const bool verb = typeNumber >= kFirstVerbType;
  const int32_t rows = verb ? generator.verbFormCount : generator.nominalFormCount;
  int32_t handled = 0;
  for (auto entry = generator.formCodes.begin(); entry != generator.formCodes.end() && handled < rows; ++entry) {
    if ((entry->second >= kVerbBase) != verb) continue;
    ++handled;
    const int formIndex = verb ? entry->second - kVerbBase : entry->second;
    // The record lies at the group's first position + the form index.
    const int32_t p = c + formIndex;
    unsigned char* record = p < capacity ? record_at(records, p) : nullptr;
    FormSlots slots(record);  // stores nothing for a position beyond the capacity
    int formCounter = 0;
    bool replace = false;
    if (record != nullptr) {
      write_record_head(record, typeNumber, pos, variant, generator.formName(typeNumber, formIndex, namingMode));
    }
    // The exceptional forms are merged also for the positions of the group
    // that lie beyond the capacity (storing nothing there), so that the
    // exception cursor walks the word's entries as with a larger array and
    // the records below the capacity are the same.
    if (merging) {
      registry->mergeExceptions(typeNumber, baseWord, entry->first, slots, stems, start, end, markup, 0,
                                formCounter, replace);
    }
    if (!replace && formIndex < count) {
      if (record != nullptr) {
        bool pendingSkip = false;
        for (const FormRule& rule : rules[formIndex]) {
          if (pendingSkip) {
            pendingSkip = false;
            continue;
          }
          AForm form = applyRule(rule, stems, start, end);
          if (form.text == "?") continue;
          slots.store(formCounter, form.text, form.stemLength);
          if (rule.orElse) pendingSkip = true;
        }
      }
      if (merging) {
        registry->mergeExceptions(typeNumber, baseWord, entry->first, slots, stems, start, end, markup, 1,
                                  formCounter, replace);
      }
    }
    if (record != nullptr) put_int(record + kFormCountAt, formCounter);
  }
  recordCounter += rows;
}

}  // namespace inflector

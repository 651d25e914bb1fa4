// The registry of exceptional forms ("form.exc"), merged into the records
// before and after the rules of each form code.
#ifndef INFLECTOR_EXCEPTION_REGISTRY_H
#define INFLECTOR_EXCEPTION_REGISTRY_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "inflector/form_record.h"
#include "shared/outside.h"

namespace inflector {

constexpr int kExceptionTypes = 41;              // type numbers 0 to 40
constexpr uint32_t kMaxExceptionEntries = 65535;  // entry numbers are 16-bit
constexpr size_t kInitialEntryRoom = 200;
constexpr size_t kLemmaSize = 30;      // 29 characters and a NUL
constexpr size_t kFormSize = 30;
constexpr size_t kFormCodeSize = 9;    // 8 characters and a NUL
constexpr size_t kStemCodeSize = 6;    // 5 characters and a NUL
constexpr size_t kStemValueSize = 30;

// One line of "form.exc" as the synthesiser keeps it.
struct ExceptionEntry {
  int8_t type;
  char lemma[kLemmaSize];
  char form[kFormSize];
  char formCode[kFormCodeSize];
  char stemCode[kStemCodeSize];    // empty: no stem condition
  char stemValue[kStemValueSize];  // empty: no stem condition
  char flag;
};

class SynthExceptionRegistry {
 public:
  explicit SynthExceptionRegistry(const char* fileName);

  // Reads the exception file and obtains the per-type index from "form.ndx"
  // or builds and writes it. A file that cannot be opened, or an index that
  // cannot be read or created, ends the process.
  void loadExceptions();

  // Places the exception cursor on the first entry of the type whose lemma
  // does not sort below the word.
  void lookupWord(const std::string& baseWord, int32_t typeNumber);

  // Stores the exceptional forms of one form code for phase 0 (before the
  // rules) or phase 1 (after them) from the form counter on, and sets the
  // replace flag when they stand instead of the rule forms.
  void mergeExceptions(int32_t typeNumber, const std::string& baseWord, const std::string& formCode,
                       FormSlots& slots, const StemRecord* stems, int start, int end, int32_t markup, int phase,
                       int& formCounter, bool& replace);

  // The index file's name: the extension in place of everything after the
  // last "." of the file name, or appended after a "." when it has none.
  std::string indexFileName(const std::string& extension) const;
  // True when the index has to be built: "form.ndx" is missing or older
  // than the exception file.
  bool indexIsStale() const;
  // Fills the per-type arrays from the index file. False, with the arrays
  // untouched, when the file does not fit the entries read. An index that
  // cannot be opened or read ends the process.
  bool readIndex();
  // Writes the per-type arrays to the index file.
  void writeIndex() const;
  // Fills every type's array with its entry numbers in file order and sorts
  // it.
  void buildIndex();

  std::string fileName;
  std::vector<uint16_t> typeIndex[kExceptionTypes];  // entry numbers in entry order
  std::vector<ExceptionEntry> entries;              // file order
  uint16_t typeCount[kExceptionTypes] = {};
  uint32_t entryCount = 0;
  int32_t cursor = -1;
};

// Compares two texts passing over one mark character ("'", "`", ".") at a
// time in each; bytes compare as signed values. -1, 0 or 1.
int32_t compareUnmarked(const char* a, const char* b);
// Removes the marks that compareUnmarked passes over, in place.
void removeMarks(char* text);
// Joins "stem[ending]" in place and writes the stem length (the characters
// before the "["); a text that is empty, begins with "#" or has no "["
// stays as it is, with stem length 0.
void splitStem(char* text, int32_t& stemLength);

}  // namespace inflector

#endif

// The registry of exceptional forms ("form.exc"), merged into the records
// before and after the rules of each form code.
#ifndef INFLECTOR_EXCEPTION_REGISTRY_H
#define INFLECTOR_EXCEPTION_REGISTRY_H

#include <cstdint>
#include <string>

#include "inflector/form_record.h"
#include "shared/outside.h"

namespace inflector {

class SynthExceptionRegistry {
 public:
  explicit SynthExceptionRegistry(const char* fileName);

  // Opens the exception file; one that cannot be opened ends the process.
  // The registry holds no entries yet.
  void loadExceptions();

  // Places the exception cursor on the word's entries of the type.
  void lookupWord(const std::string& baseWord, int32_t typeNumber);

  // Stores the exceptional forms of one form code for phase 0 (before the
  // rules) or phase 1 (after them) from the form counter on, and sets the
  // replace flag when they stand instead of the rule forms.
  void mergeExceptions(int32_t typeNumber, const std::string& baseWord, const std::string& formCode,
                       FormSlots& slots, const StemRecord* stems, int start, int end, int32_t markup, int phase,
                       int& formCounter, bool& replace);

  std::string fileName;
  int32_t cursor = -1;
};

}  // namespace inflector

#endif

#include "inflector/form_generator.h"

#include <new>

#include "inflector/load_errors.h"
#include "shared/textutil.h"

namespace inflector {

// The files are read in this order: the rules are keyed by the form codes,
// and the registry comes last. Storage that cannot be had ends the process.
FormGenerator::FormGenerator(const char* formCodeFile, const char* ruleFile, const char* exceptionFile) try
    : exceptions(exceptionFile) {
  loadFormCodes(formCodeFile);
  loadRules(ruleFile);
  exceptions.loadExceptions();
  for (RuleSet& set : ruleSets) set.registry = &exceptions;
} catch (const std::bad_alloc&) {
  fail_out_of_memory();
}

std::string_view FormGenerator::formName(int32_t typeNumber, int formIndex, int32_t namingMode) const {
  // An indeclinable word has the one form "--------".
  static const char* const kIndeclinableNames[kNameCells] = {"ID", "_", "--------"};
  if (typeNumber >= kFirstIndeclinableType) {
    return namingMode >= 0 && namingMode < kNameCells ? kIndeclinableNames[namingMode] : "";
  }
  if (namingMode < 0 || namingMode >= kNameCells || formIndex < 0 || formIndex >= kSectionRows) return {};
  const NameTable& names = typeNumber < kFirstVerbType ? nominalNames : verbNames;
  return morph::bounded_view(names[formIndex][namingMode], kTextSize);
}

}  // namespace inflector

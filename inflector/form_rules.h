// The form rules of "form.rul": for each inflection type 0 to 40 and each
// form index, the ordered alternatives that build the form from a stem.
#ifndef INFLECTOR_FORM_RULES_H
#define INFLECTOR_FORM_RULES_H

#include <cstdint>
#include <deque>
#include <string>

#include "shared/outside.h"

namespace inflector {

class FormGenerator;
class SynthExceptionRegistry;

constexpr int kFormIndices = 100;     // form indices 0 to 99 per type
constexpr int kRuleSetCount = 41;     // type numbers 0 to 40
constexpr size_t kRuleKeySize = 8;    // a rule line's key is cut to 8 characters
constexpr size_t kRulePartSize = 11;  // stem codes and endings hold at most 11 characters

// One alternative of a rule: the stem it is built on ("X": the form does not
// exist), the ending appended to it, and whether "|" (or else) follows it.
struct FormRule {
  std::string stemCode;
  std::string ending;
  unsigned char orElse = 0;
};

// The rules of one type number.
class RuleSet {
 public:
  // Appends a copy of the rule to the list of the form index; an index of
  // 100 or more is ignored.
  void addRule(int formIndex, const FormRule& rule);

  // Fills the records of one variant group (stem records start to end - 1)
  // and advances the record counter by the row count of the type's section.
  void generateParadigm(const FormGenerator& generator, const std::string& baseWord, const StemRecord* stems,
                        int start, int end, int32_t typeNumber, const std::string& pos, int32_t variant,
                        int32_t markup, int32_t namingMode, unsigned char* records, int32_t capacity,
                        int32_t& recordCounter) const;

  std::deque<FormRule> rules[kFormIndices];
  int32_t count = 0;  // one more than the highest form index with a rule
  SynthExceptionRegistry* registry = nullptr;  // not owned
};

}  // namespace inflector

#endif

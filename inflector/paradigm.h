// Making the forms of one variant group from its stem records.
#ifndef INFLECTOR_PARADIGM_H
#define INFLECTOR_PARADIGM_H

#include <cstdint>
#include <string>
#include <string_view>

#include "inflector/form_rules.h"
#include "shared/outside.h"

namespace inflector {

// One generated form: its text and the number of leading characters that
// belong to the stem. The text "?" means that an or-else alternative found
// no stem; "#" that the word has no such form.
class AForm {
 public:
  AForm(std::string text, int32_t stemLength) : text(std::move(text)), stemLength(stemLength) {}
  std::string text;
  int32_t stemLength;
};

// The stem text and stem code of a record, each up to its NUL or the end of
// its field, as views into the record.
std::string_view stem_text(const StemRecord& record);
std::string_view stem_code(const StemRecord& record);

// The first stem record from start to end - 1 whose stem code equals the
// code exactly, or null.
const StemRecord* findStem(std::string_view stemCode, const StemRecord* stems, int start, int end);

// The form that one alternative makes from the group's stems.
AForm applyRule(const FormRule& rule, const StemRecord* stems, int start, int end);

}  // namespace inflector

#endif

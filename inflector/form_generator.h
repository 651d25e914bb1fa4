// The synthesiser: one generator built from "fcodes.ini", "form.rul" and
// "form.exc" when the library is loaded.
#ifndef INFLECTOR_FORM_GENERATOR_H
#define INFLECTOR_FORM_GENERATOR_H

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "inflector/exception_registry.h"
#include "inflector/form_rules.h"

namespace inflector {

constexpr int kSectionRows = 100;  // rows per section of "fcodes.ini"
constexpr int kNameCells = 3;      // form names 1, 2 and 3 of a row
constexpr int32_t kVerbBase = 100; // map value of verb row r: 100 + r
constexpr int kMaxTypeCodes = 10;  // type codes handled per word
constexpr size_t kTypeListSize = 256;
constexpr size_t kBaseWordLimit = 39;
constexpr int kStemCapacity = 40;
constexpr int32_t kFirstVerbType = 27;
constexpr int32_t kFirstIndeclinableType = 41;

using NameTable = char[kSectionRows][kNameCells][kTextSize];

// One type code of a word's type list.
struct TypeCode {
  int32_t typeNumber = 0;
  std::string pos;  // the part-of-speech letters after the first "_"
};

class FormGenerator {
 public:
  FormGenerator(const char* formCodeFile, const char* ruleFile, const char* exceptionFile);

  void loadFormCodes(const char* fileName);
  void loadFormCodeSection(const char* fileName, const char* tag, NameTable& names, int32_t base, int32_t& count);
  void loadRules(const char* fileName);

  // Writes the paradigm of the word into the records below the capacity and
  // returns the number of record positions produced.
  int32_t synthesize(const char* word, int32_t markup, int32_t namingMode, unsigned char* records,
                     int32_t capacity) const;
  // Asks for the word's type list and reads at most 10 type codes from it.
  int readTypes(const char* word, int32_t markup, TypeCode (&types)[kMaxTypeCodes]) const;

  // The name that the naming mode shows for a form index of the section of
  // the type number.
  std::string_view formName(int32_t typeNumber, int formIndex, int32_t namingMode) const;

  RuleSet ruleSets[kRuleSetCount];
  SynthExceptionRegistry exceptions;
  NameTable nominalNames = {};
  NameTable verbNames = {};
  std::map<std::string, int32_t> formCodes;  // ordered by unsigned bytes, a prefix first
  int32_t nominalFormCount = 0;
  int32_t verbFormCount = 0;
};

}  // namespace inflector

#endif

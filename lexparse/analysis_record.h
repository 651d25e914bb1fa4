// The record of one analysis in progress. No analysis step's changes reach
// the step that called it: a step takes the record by value, or by const
// reference and copies it where it changes fields that are read afterwards;
// the stem analysis shares one working copy between its steps.
#ifndef LEXPARSE_ANALYSIS_RECORD_H
#define LEXPARSE_ANALYSIS_RECORD_H

#include <string>

namespace lexparse {

struct anablokk {
  std::string sqna;          // the word being analysed, without a stripped clitic
  std::string tyvi;          // the stem tried
  std::string lqpp = "0";    // the ending; "0" when there is none
  std::string tyvekood;      // stem class: two-digit type number and stem code
  std::string lemma;         // lemma candidate as the stem generator gave it
  std::string x_vormityvi;   // form stem shown in the line
  std::string x_vormikood;   // internal form code
  bool x_giki = false;       // a clitic "gi" or "ki" was stripped
  std::string x_vormilemma;  // lemma shown (verb lemmas with "ma")
  std::string x_tyypliik;    // type code of the analysis
  std::string x_dertyvi;     // derivation stem
  std::string x_derkood;     // derivation code
  std::string x_derlemma;    // lemma of the derived word
};

}  // namespace lexparse

#endif

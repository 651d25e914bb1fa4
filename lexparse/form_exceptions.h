// The exceptional forms: "form.exc" and "form2.exc" read into one table
// sorted by word form, its sorted copy "form.srt", and the two look-ups of
// the stem analysis.
#ifndef LEXPARSE_FORM_EXCEPTIONS_H
#define LEXPARSE_FORM_EXCEPTIONS_H

#include <array>
#include <string>

#include "lexparse/analysis_record.h"

namespace lexparse {

inline constexpr int kFormExceptionCapacity = 3000;
// The look-up probes with steps halved from this one down to 4.
inline constexpr int kFormExceptionFirstStep = 1500;
inline constexpr int kFormExceptionLastStep = 4;
// extract_marks removes at most this many mark characters from the end.
inline constexpr int kMarksRemoved = 3;
inline constexpr const char* kMarkCharacters = "'+.?@`";
inline constexpr char kAddedFlag = '+';     // the form is added to the regular analysis
inline constexpr char kStarredFlag = '*';   // the form also rejects the regular analysis
inline constexpr char kFormTwoFlag = '!';   // the flag of every record of "form2.exc"

// One exceptional form.
struct yxtype {
  std::string tyypliik;    // type code
  std::string vormilemma;  // lemma, marks removed, with "ma" for the codes from "27" on
  std::string vormityvi;   // form stem shown in the analysis
  std::string erandvorm;   // the word form, the key
  std::string vormikood;   // form code
  std::string tingimus;    // the exception flag, one character
};

// Records counted from 1; index 0 is unused. Records 1 to n are in use; a
// record with an empty lemma ends the table for the look-ups.
using FormExceptionTable = std::array<yxtype, kFormExceptionCapacity + 1>;

// Fills the table from "form.srt" when it is there, else builds it.
void load_form_exceptions();
// Reads "form.exc" and "form2.exc" into the table, sorted, and writes
// "form.srt".
void build_form_exceptions();

// Removes the three mark characters nearest to the end of a field; mark
// characters further to the left stay.
std::string extract_marks(const std::string& field);

// Writes the analyses of the exceptional forms of the record's word; true
// when one of them has a flag other than "+" (the regular analysis of the
// word form then does not run).
bool analyse_exceptional_form(anablokk record);
// True when the first exceptional form with the analysis's form code, lemma
// and type code has the flag "*": it replaces this regular analysis.
bool form_exception_starred(const anablokk& record);

}  // namespace lexparse

#endif

// The exceptional forms: "form.exc" and "form2.exc" read into one table
// sorted by word form, its sorted copy "form.srt", and the two look-ups of
// the stem analysis.
#ifndef LEXPARSE_FORM_EXCEPTIONS_H
#define LEXPARSE_FORM_EXCEPTIONS_H

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lexparse/analysis_record.h"
#include "lexparse/driver.h"
#include "shared/cp1257.h"
#include "shared/textutil.h"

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

// Text fields before the flag in a line of a sorted copy.
inline constexpr int kCopyTextFields = 5;
// Splits a trimmed line of a sorted copy at its first five commas into the
// five text fields; the flag is the first character after the fifth comma.
// Fields that the line lacks stay empty (the system writes no such line).
void split_copy_line(const std::string& line, std::string* const (&fields)[kCopyTextFields], std::string& flag);

// Reads the records of a source file of exceptions into the table after
// record n while n is below the table's capacity: each line trimmed, empty
// lines and comments ("#", ";") skipped, a line that `parse` refuses left out.
template <typename Table, typename Parse>
void read_exception_source(const std::string& name, Table& table, int& n, Parse parse) {
  const int capacity = static_cast<int>(table.size()) - 1;
  for (const std::string& raw : read_data_lines(name)) {
    if (n >= capacity) break;
    const std::string line = morph::trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    typename Table::value_type record;
    if (parse(line, record)) table[static_cast<size_t>(++n)] = std::move(record);
  }
}

// Orders records 1 to n of a table of exceptions by their key `erandvorm`,
// character by character by code point, equal keys in reading order: the
// order that inserting each record as it is read and moving it forward past
// every record whose key sorts after its own gives, sorted once.
template <typename Table>
void sort_exception_table(Table& table, int n) {
  std::stable_sort(table.begin() + 1, table.begin() + 1 + n, [](const auto& a, const auto& b) {
    return morph::compare_code_points(a.erandvorm, b.erandvorm) < 0;
  });
}

// Writes the analyses of the exceptional forms of a word (the record's sqna,
// or a compound tail); true when one of them has a flag other than "+" (the
// regular analysis of the word form then does not run).
bool analyse_exceptional_form(const anablokk& record, std::string_view word);
// True when the first exceptional form with the analysis's form code, lemma
// and type code has the flag "*": it replaces this regular analysis.
bool form_exception_starred(const anablokk& record);

}  // namespace lexparse

#endif

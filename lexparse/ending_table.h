// The ending table ("form-tab", in headword mode "form-tab.ls"), the
// apostrophe endings ("yla-tab") and the stem-end condition matcher.
#ifndef LEXPARSE_ENDING_TABLE_H
#define LEXPARSE_ENDING_TABLE_H

#include <array>
#include <functional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "shared/textutil.h"

namespace lexparse {

inline constexpr int kEndingTableRows = 250;
inline constexpr int kApostropheEndingRows = 200;
// A named form code of a reference keeps at most this many characters.
inline constexpr size_t kReferenceCodeLength = 255;

inline constexpr int kFirstVerbType = 27;
inline constexpr int kLastVerbType = 40;

// A stem class read off an item of a class list.
inline constexpr size_t kStemCodeBufferBytes = 8;  // stem code buffer of the stem generator

struct StemClass {
  std::string item;  // the item as the list gives it
  int type = 0;      // its two-digit type number as a number
  // The stem code as the stem generator's buffer holds it: zeroed, then the
  // code; made once, copied at each call.
  std::array<char, kStemCodeBufferBytes> code_buffer{};

  // The type number as a type code begins.
  std::string_view number() const { return std::string_view(item).substr(0, 2); }
  // The stem code: up to three characters after the type number.
  std::string_view code() const { return std::string_view(item).substr(2, 3); }
  bool is_verb() const { return type >= kFirstVerbType && type <= kLastVerbType; }
};

// Reads a stem class off an item; false when the item does not begin with a
// two-digit type number (an empty item, an unresolved reference): such an
// item is no stem class and gives no analysis.
bool parse_stem_class(std::string_view item, StemClass& stem_class);

// One row of the ending table.
struct formtyyp {
  std::string formatiiv;  // the ending, "0" for none
  std::string vorm;       // the form code
  std::string tingimus;   // stem-end conditions
  std::string baasvorm;   // the form code the row's reference names, else vorm
  std::string klassid;    // the stem classes, the reference resolved
  // klassid read into its stem classes, in list order, once per load: the
  // items that are no stem class, and every item of a list that is still a
  // reference ("="), are left out, as they give no analysis.
  std::vector<StemClass> stem_classes;
};

// One row of the apostrophe endings.
struct yk_line {
  std::string formatiiv;  // the ending after the apostrophe or hyphen, "0" for none
  std::string vormikood;  // its form code
};

// Rows counted from 1; index 0 is unused.
using EndingTable = std::array<formtyyp, kEndingTableRows + 1>;
using ApostropheEndings = std::array<yk_line, kApostropheEndingRows + 1>;

// The numbers of the rows that the analysis compares, by their ending, in
// table order: the rows before the first row after row 1 whose ending is
// empty. Built with the table at each load; looked up by views.
using EndingIndex = std::unordered_map<std::string, std::vector<int>, morph::TextHash, std::equal_to<>>;

// Reads "form-tab", or "form-tab.ls" in headword mode. A missing file keeps
// the rows the table had.
void load_ending_table();
// Reads "yla-tab".
void load_apostrophe_endings();

// Takes the text before the next comma off the line; without a comma the
// field is empty and the line stays as it is.
std::string take_field(std::string& rest);

// The form codes of the apostrophe-ending rows whose ending equals the
// given one, in row order.
std::vector<std::string> find_apostrophe_endings(const std::string& ending);

// The rows whose ending is the given one, in table order, as the analysis
// scans them; null when there is none.
const std::vector<int>* rows_with_ending(std::string_view ending);

// True when some row of the ending table, filled or not, has the form code.
bool ending_table_has_form_code(const std::string& code);

// True when the conditions are empty, or the stem is not empty and one of
// the "/"-separated alternatives fits its end.
bool match_stem_conditions(std::string_view stem, std::string_view conditions);
// One alternative against the end of the stem.
bool match_stem_condition(std::string_view stem, std::string_view condition);

}  // namespace lexparse

#endif

// The exceptional derivations: "der.exc" read into a table sorted by derived
// lemma, its sorted copy "der.srt", and the two look-ups of derivation
// analysis.
#ifndef LEXPARSE_DER_EXCEPTIONS_H
#define LEXPARSE_DER_EXCEPTIONS_H

#include <array>
#include <string>

#include "lexparse/analysis_record.h"

namespace lexparse {

inline constexpr int kDerExceptionCapacity = 1000;
inline constexpr const char* kDerExceptionSource = "der.exc";
inline constexpr const char* kDerExceptionCopy = "der.srt";

// One exceptional derivation.
struct drtype {
  std::string tyypliik;   // type code of the base word
  std::string derlemma;   // lemma of the base word, marks removed, verbs with "ma"
  std::string dertyvi;    // derivation stem
  std::string erandvorm;  // the derived lemma, the key
  std::string derkood;    // derivation code
  std::string tingimus;   // the exception flag, one character
};

// Records counted from 1; index 0 is unused. Records 1 to n are in use; a
// record with an empty base lemma ends the table for the look-ups.
using DerExceptionTable = std::array<drtype, kDerExceptionCapacity + 1>;

// Fills the table from "der.srt" when it is there, else builds it.
void load_der_exceptions();
// Reads "der.exc" into the table, sorted, and writes "der.srt".
void build_der_exceptions();

// Writes the listed derivation of the record's lemma; true when its flag is
// "*" (no suffix derivation is then tried for that lemma).
bool find_der_exception(const anablokk& record);
// True when the first listed derivation with the record's derivation code,
// type code and base lemma has the flag "*": it rejects that derivation.
bool der_exception_starred(const anablokk& record);

}  // namespace lexparse

#endif

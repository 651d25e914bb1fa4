#include "lexparse/der_exceptions.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "lexparse/analysis_lines.h"
#include "lexparse/derivations.h"
#include "lexparse/driver.h"
#include "lexparse/form_exceptions.h"
#include "lexparse/state.h"
#include "shared/cp1257.h"
#include "shared/textfile.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

constexpr const char* kRebuildNote = "Teen uue";
constexpr const char* kFirstVerbTypeCode = "27";  // codes sorting from here on name verbs (41 too)

void log_count(int count) {
  log_line("... max " + std::to_string(kDerExceptionCapacity) + ", kasutatud " + std::to_string(count));
}

bool is_starred(const drtype& entry) { return entry.tingimus.size() == 1 && entry.tingimus[0] == kStarredFlag; }

// Removes every apostrophe, "[" and "]" from the key of a bracketed field.
std::string without_brackets(const std::string& field) {
  std::string key;
  for (char c : field)
    if (c != '\'' && c != '[' && c != ']') key += c;
  return key;
}

// The record of one "der.exc" line (trimmed, not a comment). Its fields: type
// code, base lemma, derived lemma with "[" after its derivation stem,
// derivation code; the flag is the line's last character. A line with fewer
// than three commas has no derived lemma, and one whose base lemma is empty
// would end the table for every look-up and be left out of the copy: neither
// gives a record.
bool parse_der_exception_line(const std::string& line, drtype& record) {
  const size_t c1 = line.find(',');
  if (c1 == std::string::npos) return false;
  const size_t c2 = line.find(',', c1 + 1);
  if (c2 == std::string::npos) return false;
  const size_t c3 = line.find(',', c2 + 1);
  if (c3 == std::string::npos) return false;
  const size_t c4 = line.find(',', c3 + 1);

  record = drtype{};
  record.tyypliik = line.substr(0, c1);
  record.derlemma = extract_marks(line.substr(c1 + 1, c2 - c1 - 1));
  if (record.derlemma.empty()) return false;
  if (record.tyypliik >= kFirstVerbTypeCode) record.derlemma += "ma";
  const std::string derived = extract_marks(line.substr(c2 + 1, c3 - c2 - 1));
  const size_t bracket = derived.find('[');
  record.dertyvi = derived.substr(0, bracket);
  record.erandvorm = bracket == std::string::npos ? derived : without_brackets(derived);
  if (c4 != std::string::npos) record.derkood = line.substr(c3 + 1, c4 - c3 - 1);
  record.tingimus.assign(1, line.back());
  return true;
}

// The line of the sorted copy for a record.
std::string der_copy_line(const drtype& record) {
  return record.tyypliik + "," + record.derlemma + "," + record.dertyvi + "," + record.erandvorm + "," +
         record.derkood + "," + record.tingimus;
}

// The record of one line of the sorted copy (trimmed, not empty).
drtype parse_der_copy_line(const std::string& line) {
  drtype record;
  split_copy_line(line, {&record.tyypliik, &record.derlemma, &record.dertyvi, &record.erandvorm, &record.derkood},
                  record.tingimus);
  return record;
}

}  // namespace

void load_der_exceptions() {
  const std::string name = locate_data_file(kDerExceptionCopy);
  if (name.empty()) {
    log_line(kRebuildNote);
    build_der_exceptions();
    return;
  }
  DerExceptionTable& table = state->der_exceptions;
  for (drtype& record : table) record = drtype{};
  // The copy is read as written: record k for line k, an empty line leaving
  // its record empty; nothing is sorted or skipped.
  int count = 0;
  for (const std::string& raw : read_data_lines(name)) {
    if (count >= kDerExceptionCapacity) break;
    ++count;
    const std::string line = morph::trim(raw);
    if (!line.empty()) table[static_cast<size_t>(count)] = parse_der_copy_line(line);
  }
  log_count(count);
}

void build_der_exceptions() {
  DerExceptionTable& table = state->der_exceptions;
  for (drtype& record : table) record = drtype{};
  const std::string name = locate_data_file(kDerExceptionSource);
  // Without a source there is no count line and no copy, so every load
  // tries again.
  if (name.empty()) return;
  int n = 0;
  read_exception_source(name, table, n, parse_der_exception_line);
  sort_exception_table(table, n);
  log_count(n);

  std::vector<std::string> copy;
  for (int k = 1; k <= kDerExceptionCapacity; ++k) {
    const drtype& record = table[static_cast<size_t>(k)];
    if (!record.derlemma.empty()) copy.push_back(der_copy_line(record));
  }
  if (!morph::write_lines_crlf(kDerExceptionCopy, copy))
    throw std::runtime_error(std::string("cannot write ") + kDerExceptionCopy);
}

bool find_der_exception(const anablokk& base) {
  const DerExceptionTable& table = state->der_exceptions;
  for (int k = 1; k <= kDerExceptionCapacity; ++k) {
    const drtype& entry = table[static_cast<size_t>(k)];
    if (entry.derlemma.empty()) break;
    if (entry.erandvorm != base.x_vormilemma) continue;
    anablokk record = base;
    record.x_dertyvi = entry.dertyvi;
    record.x_derkood = entry.derkood;
    record.x_derlemma = entry.derlemma;
    record.x_tyypliik = entry.tyypliik;
    // A base that the dictionary check held back goes before its listed
    // derivation too: otherwise the line would stand without its analysis,
    // which the guess pass then no longer writes, and in output format 4 its
    // mark would land in an unrelated line.
    emit_held_back_base();
    emit_derivation(record);
    return is_starred(entry);
  }
  return false;
}

bool der_exception_starred(const anablokk& record) {
  const DerExceptionTable& table = state->der_exceptions;
  for (int k = 1; k <= kDerExceptionCapacity; ++k) {
    const drtype& entry = table[static_cast<size_t>(k)];
    if (entry.derlemma.empty()) break;
    if (entry.derkood == record.x_derkood && entry.tyypliik == record.x_tyypliik &&
        entry.derlemma == record.x_derlemma)
      return is_starred(entry);
  }
  return false;
}

}  // namespace lexparse

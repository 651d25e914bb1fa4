// Exceptional forms, exceptional derivations, the suffix table and the lemma
// dictionary, as far as they go for now: each reader looks its files up as
// the full reader will (so the start-up log shows every look-up), and the
// queries answer as empty tables do.
#include "lexparse/later_parts.h"

#include "lexparse/state.h"

namespace lexparse {

constexpr const char* kRebuildNote = "Teen uue";

// The sorted copy "der.srt" is read when it is there; otherwise it is rebuilt
// from "der.exc" (no copy is written yet).
void load_der_exceptions() {
  if (!locate_data_file("der.srt").empty()) return;
  log_line(kRebuildNote);
  locate_data_file("der.exc");
}

void load_derivation_table() { locate_data_file("der-tab."); }

bool find_der_exception(anablokk) { return false; }
bool der_exception_starred(const anablokk&) { return false; }
void analyse_derivation(anablokk) {}

}  // namespace lexparse

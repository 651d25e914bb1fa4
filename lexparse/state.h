// Module-wide state of lexparse: one object, created when the library is
// loaded and destroyed when it is unloaded. Each table is declared in the
// header of the file that reads it and kept here as a member.
#ifndef LEXPARSE_STATE_H
#define LEXPARSE_STATE_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "lexparse/caches.h"
#include "lexparse/char_classes.h"
#include "lexparse/ending_table.h"
#include "lexparse/form_codes.h"
#include "lexparse/form_exceptions.h"
#include "lexparse/lemma_dictionary.h"
#include "lexparse/analysis_record.h"
#include "lexparse/compound_rules.h"
#include "lexparse/der_exceptions.h"
#include "lexparse/derivations.h"
#include "lexparse/word_lists.h"

namespace lexparse {

struct LexState {
  // Call driver and switches.
  std::string result_text;   // start-up log while loading; output lines during a call
  std::string startup_log;   // returned for the token "??"
  // Taken with an atomic exchange and released with a release store, so
  // that of two overlapping analysis calls exactly one runs.
  std::atomic<bool> busy_flag{false};
  uint16_t output_format = 1;  // 1 to 4
  bool dictionary_check = false;
  bool derivations = true;
  bool compounds = true;
  bool headword_mode = false;
  bool fcodes_found = false;
  std::string shown_word;
  std::string prefix_text;    // read through current_prefix()
  // In the compound pass: makes the prefix of the current cut, which
  // current_prefix() puts into prefix_text when a line first needs it.
  std::function<std::string()> pending_prefix;
  bool guess_pass = false;
  bool load_failed = false;
  bool awaiting_derivation = false;  // set by each analysis line, cleared by a derivation
  bool compound_pass = false;        // true while the compound pass analyses a tail

  // Caches.
  AnalysisCache analysis_cache;
  TypeCache type_cache;

  // Tables: added by the files that read them.
  std::vector<std::string> class_lines;  // chars.ini as lines
  ClassSets class_sets;                  // chars.ini as sets
  FormCodeTable form_code_table;         // fcodes.ini
  FormExceptionTable form_exceptions;    // form.srt, or form.exc and form2.exc
  EndingTable ending_table;              // form-tab or form-tab.ls
  EndingIndex ending_index;              // its rows by ending
  ApostropheEndings apostrophe_endings;  // yla-tab
  anablokk pending_guess;                // last analysis the dictionary check held back
  bool base_emitted = false;             // the last type code's analysis was written
  LemmaTree lemma_tree;                  // lemma.dic, kasutaja.dic
  WordLists word_lists;                  // tervik.ls, indekl.ls, osad.ls, yh_verb.ls, osised.ls, refdict2.ls
  CompoundRules compound_rules;          // fonoer.ls, reeglid.ls, kompo.ls
  DerExceptionTable der_exceptions;      // der.srt, or der.exc
  DerivationList derivation_list;        // der-tab
  DerivationIndex derivation_index;      // its records by suffix
};

// The state of the loaded library; null before loading and after unloading.
extern LexState* state;

// Appends a line and CR LF to the result text (the start-up log while loading).
void log_line(const std::string& line);
// Looks a data file up by bare name in the current directory and logs the
// look-up; returns the file name to open, or "" when it is missing.
std::string locate_data_file(const std::string& name);

}  // namespace lexparse

#endif

// Loading, the data-file look-up and start-up log, and the call driver.
#include "lexparse/driver.h"

#include <stdexcept>

#include "lexparse/caches.h"
#include "lexparse/char_classes.h"
#include "lexparse/compound_rules.h"
#include "lexparse/der_exceptions.h"
#include "lexparse/derivations.h"
#include "lexparse/ending_table.h"
#include "lexparse/form_codes.h"
#include "lexparse/form_exceptions.h"
#include "lexparse/lemma_dictionary.h"
#include "lexparse/state.h"
#include "lexparse/token_dispatch.h"
#include "lexparse/word_lists.h"
#include "shared/textfile.h"

namespace lexparse {

LexState* state = nullptr;

void log_line(const std::string& line) {
  state->result_text += line;
  state->result_text += "\r\n";
}

// A name ending in "." ("form-tab.", "der-tab.") names the file without an
// extension, the final dot marking only that there is none: the file looked
// up is "form-tab", while the log shows the name as the reader gave it.
std::string locate_data_file(const std::string& name) {
  std::string file = name;
  if (!file.empty() && file.back() == '.') file.pop_back();
  if (!file.empty() && morph::file_exists(file)) {
    log_line("Avan jooksvast kataloogist: " + name);
    return file;
  }
  log_line("EI LEIA FAILI " + name);
  return "";
}

std::vector<std::string> read_data_lines(const std::string& name) {
  std::vector<std::string> lines;
  if (!morph::read_text_lines(name, morph::LoneCr::kept, lines))
    throw std::runtime_error("cannot read " + name);
  return lines;
}

void load_data() {
  load_class_lines();
  load_form_codes();
  load_der_exceptions();
  load_form_exceptions();
  load_derivation_table();
  load_ending_table();
  clear_cache();
  load_apostrophe_endings();
  load_compound_lists();
  load_lexicon();
  load_class_sets();
  load_fonoer();
  load_rule_files();
  state->startup_log = state->result_text;
}

void set_switch_defaults() {
  state->output_format = 1;
  state->dictionary_check = false;
  state->derivations = true;
  state->compounds = true;
  state->headword_mode = false;
}

namespace {

// True when the call took the flag; false when another holds it.
bool take_busy_flag(LexState& s) { return !s.busy_flag.exchange(true, std::memory_order_acquire); }

void release_busy_flag(LexState& s) { s.busy_flag.store(false, std::memory_order_release); }

}  // namespace

void init_library() {
  try {
    state = new LexState;
  } catch (...) {
    state = nullptr;  // every export then returns at once
    return;
  }
  take_busy_flag(*state);
  state->fcodes_found = false;
  state->headword_mode = false;
  try {
    load_data();
  } catch (...) {
    // A read error, a copy that cannot be written or exhausted memory.
    state->load_failed = true;
  }
  set_switch_defaults();
  release_busy_flag(*state);
}

namespace {

// The steps of one call while it holds the busy flag: the result text.
std::string run_analysis(LexState& s, const std::string& token) {
  if (token == kStartupLogToken) return s.startup_log;
  s.result_text.clear();
  s.prefix_text.clear();
  if (int slot = cache_find(token)) {
    s.result_text = cache_output(slot);
  } else {
    if (!analyse_numeral(token)) {
      const std::string word = clean_token(token);
      s.shown_word = word;
      analyse_token(word);
      if (s.result_text.empty() && (s.dictionary_check || s.output_format == 4)) {
        s.guess_pass = true;
        analyse_token(word);
        s.guess_pass = false;
      }
      if (s.result_text.empty()) {
        if (s.output_format == 4)
          s.result_text = "    " + token + "+0 //_Y_ ?, //\r\n";
        else
          s.result_text = "### " + token + "\r\n";
      }
    }
    cache_store(token, s.result_text);
  }
  return s.result_text;
}

}  // namespace

// A call that finds the flag taken touches nothing and answers the marker.
// The result is copied before the flag is released, so that the next call
// cannot change it on the way out.
std::string analyse_line(const std::string& token) {
  LexState& s = *state;
  if (!take_busy_flag(s)) return kBusyMarker;
  try {
    std::string result = run_analysis(s, token);
    release_busy_flag(s);
    return result;
  } catch (...) {
    s.guess_pass = false;
    s.compound_pass = false;
    release_busy_flag(s);
    throw;
  }
}

// What the caller gets from a call that failed inside is our choice: the
// empty text, so that no partial result is mistaken for an analysis.
std::string analyse_line_guarded(const std::string& token) {
  try {
    return analyse_line(token);
  } catch (...) {
    return "";
  }
}

void release_tables() {
  delete state;
  state = nullptr;
}

}  // namespace lexparse

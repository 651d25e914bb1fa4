// Module-wide state of lexparse: one object, created when the library is
// loaded and destroyed when it is unloaded. Each table is declared in the
// header of the file that reads it and kept here as a member.
#ifndef LEXPARSE_STATE_H
#define LEXPARSE_STATE_H

#include <cstdint>
#include <memory>
#include <string>

namespace lexparse {

struct LexState {
  // Call driver and switches.
  std::string result_text;   // start-up log while loading; output lines during a call
  std::string startup_log;   // returned for the token "??"
  bool busy_flag = false;
  uint16_t output_format = 1;  // 1 to 4
  bool dictionary_check = false;
  bool derivations = true;
  bool compounds = true;
  bool headword_mode = false;
  bool fcodes_found = false;
  std::string shown_word;
  std::string prefix_text;
  bool guess_pass = false;
  bool load_failed = false;

  // Tables: added by the files that read them.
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

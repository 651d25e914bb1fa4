// Placeholders for functions whose owners have not written them yet. Each
// owner deletes its block here when it defines the function.
#include <string>

#include "lexparse/analysis_record.h"
#include "lexparse/compound_rules.h"
#include "lexparse/state.h"
#include "lexparse/word_form.h"
#include "lexparse/word_lists.h"

namespace lexparse {

// word_lists.cpp
void load_compound_lists() {
  for (const char* name : {"tervik.ls", "indekl.ls", "osad.ls", "yh_verb.ls", "osised.ls", "refdict2.ls"})
    locate_data_file(name);
}

// compound_rules.cpp
void load_fonoer() { locate_data_file("fonoer.ls"); }
void load_rule_files() {
  for (const char* name : {"erandid.ls", "reeglid.ls", "kompo.ls"}) locate_data_file(name);
}

// word_form.cpp
void analyse_word_form(anablokk) {}
bool analyse_indeclinable(anablokk) { return false; }
bool split_front_part(const std::string& front, std::string& split) {
  split = front;
  return false;
}
bool compound_parts_allowed(anablokk&, std::string& separator) {
  separator.clear();
  return false;
}

}  // namespace lexparse

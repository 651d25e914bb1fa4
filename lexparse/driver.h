// Loading, unloading and the driver of one analysis call.
#ifndef LEXPARSE_DRIVER_H
#define LEXPARSE_DRIVER_H

#include <string>
#include <vector>

namespace lexparse {

inline constexpr const char* kBusyMarker = "#:(";
inline constexpr const char* kStartupLogToken = "??";

// Creates the module-wide state and reads the data files; a failure marks the
// load as failed.
void init_library();
// Reads the data files in their fixed order.
void load_data();
// Sets output format 1, dictionary check off, derivations on, compounds on,
// headword mode off.
void set_switch_defaults();
// One analysis call: the result text of the token, or the busy marker when
// another call holds the busy flag. A failure inside releases the flag and
// is passed on.
std::string analyse_line(const std::string& token);
// analyse_line with every failure caught: nothing is cached, and the result
// is the empty text.
std::string analyse_line_guarded(const std::string& token);
// Releases everything the library holds.
void release_tables();

// The lines of a data file, read line by line (LF and CR LF end a line, a
// lone CR stays in it; no byte-order mark handling); a read error throws,
// which ends the load.
std::vector<std::string> read_data_lines(const std::string& name);

}  // namespace lexparse

#endif

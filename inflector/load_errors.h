// The two ways in which building the generator ends the process.
#ifndef INFLECTOR_LOAD_ERRORS_H
#define INFLECTOR_LOAD_ERRORS_H

namespace inflector {

// "ERROR: Cannot open <name>.\n" on stderr, then exit status -1.
[[noreturn]] void fail_cannot_open(const char* name);
// "out of memory" and a line end on stderr, then exit status 1.
[[noreturn]] void fail_out_of_memory();

}  // namespace inflector

#endif

/*
 * Both functions report on stderr and end through std::exit, which runs static destructors but not
 * those of locals.
 */
#include "inflector/load_errors.h"

#include <cstdio>
#include <cstdlib>

namespace inflector {

void fail_cannot_open(const char* name) {
  std::fprintf(stderr, "ERROR: Cannot open %s.\n", name);
  std::fflush(stderr);
  std::exit(-1);
}

void fail_out_of_memory() {
  std::fputs("out of memory\n", stderr);
  std::fflush(stderr);
  std::exit(1);
}

}  // namespace inflector

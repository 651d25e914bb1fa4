// The marker's built-in self-test.
#ifndef STRESSMARK_SELF_TEST_H
#define STRESSMARK_SELF_TEST_H

#include <string>

#include "stressmark/marker_state.h"

namespace stressmark {

// Marks the nine samples; "OK" when each gives its expected text, else one
// report line for each sample that does not.
std::string run_self_test(MarkerState& state);

}  // namespace stressmark

#endif

// Loading and unloading of the marker. The library's constructor and
// destructor run these; a program that links the marker's code itself (the
// data fuzzer) calls them directly to load the data files again.
#ifndef STRESSMARK_LIBRARY_H
#define STRESSMARK_LIBRARY_H

namespace stressmark {

// Creates the module-wide state and reads "chars.ini", "quantmark.rul" and
// "quantmark.era" from the current directory; a failure marks the load as
// failed. State of an earlier load is released first.
void load_marker();
// Releases the module-wide state; the exports then write at most an empty
// text.
void unload_marker();

}  // namespace stressmark

#endif

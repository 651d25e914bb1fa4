// Loading and unloading of the synthesiser. The library's constructor and
// destructor run these; a program that links the synthesiser's code itself
// (the data fuzzer) calls them directly to read the data files again.
#ifndef INFLECTOR_LIBRARY_H
#define INFLECTOR_LIBRARY_H

namespace inflector {

// Builds the global generator from "fcodes.ini", "form.rul" and "form.exc"
// in the current directory; a generator of an earlier load is destroyed
// first. A file that cannot be opened ends the process.
void load_library();
// Destroys the global generator; the exports then return 0 at once.
void unload_library();

}  // namespace inflector

#endif

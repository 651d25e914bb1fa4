// Writing a file whole or not at all.
#ifndef MORPH_SHARED_REPLACE_FILE_H
#define MORPH_SHARED_REPLACE_FILE_H

#include <string>
#include <string_view>

namespace morph {

// Writes the bytes to a new file of its own beside name (created
// exclusively), flushes it to the disk and renames it over name. A reader
// finds the old file or the whole new one, and a link of that name is
// replaced, never written through. False when the file cannot be created,
// written, flushed, closed or renamed; the new file is then removed.
bool replace_file(const std::string& name, std::string_view bytes);

}  // namespace morph

#endif

// Text between the terminal (UTF-8) and the libraries (code page 1257).
#ifndef HOST_TERMINAL_TEXT_H
#define HOST_TERMINAL_TEXT_H

#include <string>
#include <string_view>

namespace host {

// A word typed at the terminal, in code page 1257. A letter written as its
// base letter and one combining mark ("a" and U+0308) is first joined into
// the code page's letter ("ä"); characters the code page lacks and invalid
// UTF-8 become '?'.
std::string from_terminal(std::string_view utf8);

// A library's result for the terminal: CR LF becomes LF, then UTF-8.
std::string to_terminal(std::string_view cp1257);

}  // namespace host

#endif

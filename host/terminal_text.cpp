#include "host/terminal_text.h"

#include "shared/cp1257.h"
#include "shared/textutil.h"

namespace host {

std::string from_terminal(std::string_view utf8) { return morph::utf8_to_cp1257(utf8); }

std::string to_terminal(std::string_view cp1257) {
  return morph::cp1257_to_utf8(morph::replace_all(cp1257, "\r\n", "\n"));
}

}  // namespace host

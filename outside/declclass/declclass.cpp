// declclass stand-in: the type list of a word, read from "declclass.txt"
// (lines "word<TAB>type list") when the library is loaded.
#include <string>
#include <unordered_map>

#include "outside/common/recordfile.h"
#include "shared/outside.h"
#include "shared/textutil.h"

namespace {

constexpr const char* kTypeFile = "declclass.txt";

struct DeclclassState {
  // word -> type list; the first line of a word wins.
  std::unordered_map<std::string, std::string> type_lists;
};

DeclclassState* state = nullptr;

void read_type_file(DeclclassState& s) {
  for (const outside::Fields& f : outside::read_record_file(kTypeFile)) {
    if (f.size() != 2 || f[0].empty()) continue;  // not a readable line
    s.type_lists.emplace(f[0], f[1]);
  }
}

__attribute__((constructor)) void load_declclass() {
  try {
    state = new DeclclassState;
    read_type_file(*state);
  } catch (...) {
    // Without its table the stand-in knows no words.
    if (state) state->type_lists.clear();
  }
}

__attribute__((destructor)) void unload_declclass() {
  delete state;
  state = nullptr;
}

}  // namespace

// Writes the type list of the word (the empty text for an unknown word) into
// buffer: at most size bytes, NUL included. The markup flag is not used.
// Returns 1 when the word is listed, else 0.
extern "C" int32_t MORPH_CALL FindTypes(const char* word, char* buffer, int32_t size, int32_t /*markup*/) {
  try {
    const std::string* list = nullptr;
    if (state && word) {
      auto hit = state->type_lists.find(word);
      if (hit != state->type_lists.end()) list = &hit->second;
    }
    if (size > 0) morph::copy_to_buffer(buffer, static_cast<size_t>(size), list ? *list : std::string());
    return list ? 1 : 0;
  } catch (...) {
    if (size > 0) morph::copy_to_buffer(buffer, static_cast<size_t>(size), "");
    return 0;
  }
}

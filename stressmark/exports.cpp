// The exports, and the loading and unloading of the marker.
#include <string>

#include "include/stressmark.h"
#include "shared/textutil.h"
#include "stressmark/char_classes.h"
#include "stressmark/exception_file.h"
#include "stressmark/library.h"
#include "stressmark/marker_state.h"
#include "stressmark/marking.h"
#include "stressmark/rule_file.h"
#include "stressmark/self_test.h"

namespace stressmark {
namespace {

// Bytes that stress, stress_with_rule and test write at most, NUL included.
constexpr size_t kResultBytes = STRESSMARK_RESULT_BYTES;

MarkerState* g_state = nullptr;
// True until a load has succeeded. It is kept apart from g_state because a failed load can leave a
// state object allocated, which ready() then keeps out of use.
bool g_load_failed = true;

// The first table that fails ends the load; the tables after it stay as MarkerState constructed
// them.
bool load_tables(MarkerState& state) {
  if (!load_class_sets("chars.ini", state.class_sets)) return false;
  if (!load_rules("quantmark.rul", state.rule_list)) return false;
  if (!load_marking_exceptions("quantmark.era", state.marking_exceptions)) return false;
  return true;
}

__attribute__((constructor)) void on_load() { load_marker(); }
__attribute__((destructor)) void on_unload() { unload_marker(); }

bool ready() { return !g_load_failed && g_state != nullptr; }

// The empty text, for a failed load or a failure inside a call.
void write_empty(char* buffer, size_t size) { morph::copy_to_buffer(buffer, size, ""); }

}  // namespace

void load_marker() {
  unload_marker();
  // Runs from the library's constructor, where an escaping exception would end the process. If
  // reading a table throws, g_state stays allocated until the next unload_marker.
  try {
    g_state = new MarkerState();
    g_load_failed = !load_tables(*g_state);
  } catch (...) {
    g_load_failed = true;
  }
}

void unload_marker() {
  // Deleting a null pointer does nothing, so this may run before the first load and more than
  // once.
  delete g_state;
  g_state = nullptr;
  g_load_failed = true;
}

}  // namespace stressmark

using namespace stressmark;

extern "C" MORPH_EXPORT void MORPH_CALL stress(char* buffer) {
  if (buffer == nullptr) return;
  if (!ready()) return write_empty(buffer, 1);
  try {
    // buffer is input and output at once. mark_word has finished reading it before the copy
    // overwrites it, and the result comes from the state's own string. The returned text is not
    // needed here.
    mark_word(*g_state, buffer);
    morph::copy_to_buffer(buffer, kResultBytes, g_state->result_entries);
  } catch (...) {
    write_empty(buffer, 1);
  }
}

extern "C" MORPH_EXPORT void MORPH_CALL stress_with_rule(char* buffer) {
  if (buffer == nullptr) return;
  if (!ready()) return write_empty(buffer, 1);
  try {
    // The caller gets the entries on the first line, then the text of mark_word: the forms and
    // types, and the trace lines below them.
    std::string output = mark_word(*g_state, buffer);
    std::string text = g_state->result_entries;
    text += "\r\n";
    text += output;
    morph::copy_to_buffer(buffer, kResultBytes, text);
  } catch (...) {
    write_empty(buffer, 1);
  }
}

extern "C" MORPH_EXPORT void MORPH_CALL stress_with_spec(const char* word, const char* specification, char* output,
                                                          int32_t size) {
  // size is signed, so it is checked before the cast to size_t, which would turn a negative value
  // into a huge one.
  if (output == nullptr || size < 1) return;
  if (!ready()) return write_empty(output, 1);
  try {
    // A null word is marked as the empty word.
    std::string input = word != nullptr ? word : "";
    // mark_word splits at the first blank. The word "abc" with the specification "17" becomes "abc
    // 17", and "17" is used in place of detected types; without a specification no blank is added
    // and the types are detected.
    if (specification != nullptr && specification[0] != '\0') {
      input += ' ';
      input += specification;
    }
    mark_word(*g_state, input);
    morph::copy_to_buffer(output, static_cast<size_t>(size), g_state->result_entries);
  } catch (...) {
    write_empty(output, 1);
  }
}

extern "C" MORPH_EXPORT void MORPH_CALL test(char* buffer) {
  if (buffer == nullptr) return;
  if (!ready()) return write_empty(buffer, 1);
  try {
    morph::copy_to_buffer(buffer, kResultBytes, run_self_test(*g_state));
  } catch (...) {
    write_empty(buffer, 1);
  }
}

// Reports 1 after unload_marker as well, not just after a failed load.
extern "C" MORPH_EXPORT int32_t MORPH_CALL stressmark_load_status(void) { return g_load_failed ? 1 : 0; }

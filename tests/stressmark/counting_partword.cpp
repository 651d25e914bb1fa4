// A test-only libpartword.so: divides the words of a small fixed table (a
// "-" in the word is ignored for the look-up), gives null for every other
// word, and records every syllabify and deleteResults call in
// test_partword_calls.
#include "tests/stressmark/counting_partword.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "shared/outside.h"

using stressmark_test::PartwordCall;
using stressmark_test::PartwordCalls;

extern "C" {
MORPH_EXPORT PartwordCalls test_partword_calls = {};
}

namespace {

struct Entry {
  const char* word;
  const char* divisions[3];  // null-terminated; each one record
};

// The self-test's words and a few with several divisions.
constexpr Entry kTable[] = {
    {"isa", {"i-sa"}},
    {"trio", {"tri-o"}},
    {"muuseum", {"muu-se-um"}},
    {"vissi", {"vis-si"}},
    {"hilja", {"hil-ja"}},
    {"lauljanna", {"laul-jan-na"}},
    {"laulma", {"laul-ma"}},
    {"laul", {"laul"}},
    {"kala", {"ka-la", "kal-a"}},
    {"maja", {"ma-ja", "m-a-ja"}},
};

void log_call(PartwordCalls& calls, const PartwordCall& call) {
  if (calls.logged < stressmark_test::kPartwordLogCapacity) calls.log[calls.logged++] = call;
}

SyllableRecord* make_list(const Entry& entry) {
  SyllableRecord* first = nullptr;
  SyllableRecord** link = &first;
  for (const char* division : entry.divisions) {
    if (division == nullptr) break;
    auto* record = new SyllableRecord{};
    std::strncpy(record->text, division, SYLLABLE_TEXT_SIZE - 1);
    record->count = 1;
    for (const char* c = division; *c != '\0'; ++c)
      if (*c == '-') ++record->count;
    *link = record;
    link = &record->next;
  }
  return first;
}

SyllableRecord* divide(const char* word) {
  std::string plain;
  for (const char* c = word; *c != '\0'; ++c)
    if (*c != '-') plain += *c;
  for (const Entry& entry : kTable)
    if (plain == entry.word) return make_list(entry);
  return nullptr;
}

}  // namespace

extern "C" MORPH_EXPORT SyllableRecord* MORPH_CALL syllabify(const char* word) {
  PartwordCalls& calls = test_partword_calls;
  ++calls.syllabify_calls;
  if (calls.list_out != 0) ++calls.protocol_errors;
  PartwordCall call{};
  call.kind = stressmark_test::kSyllabifyCall;
  size_t length = word != nullptr ? std::strlen(word) : 0;
  call.length = static_cast<int32_t>(length);
  if (word != nullptr) std::memcpy(call.word, word, std::min<size_t>(length, sizeof call.word - 1));
  SyllableRecord* first = word != nullptr ? divide(word) : nullptr;
  if (first == nullptr) ++calls.null_results;
  call.pointer = first;
  log_call(calls, call);
  calls.list_out = 1;
  calls.out_pointer = first;
  return first;
}

extern "C" MORPH_EXPORT int32_t MORPH_CALL deleteResults(SyllableRecord* first) {
  PartwordCalls& calls = test_partword_calls;
  ++calls.delete_calls;
  if (calls.list_out == 0 || calls.out_pointer != first) ++calls.protocol_errors;
  PartwordCall call{};
  call.kind = stressmark_test::kDeleteCall;
  call.pointer = first;
  log_call(calls, call);
  // Only the list that is out is released: anything else may not be ours.
  if (calls.list_out != 0 && calls.out_pointer == first) {
    while (first != nullptr) {
      SyllableRecord* next = first->next;
      delete first;
      first = next;
    }
    calls.list_out = 0;
    calls.out_pointer = nullptr;
  }
  return 0;
}

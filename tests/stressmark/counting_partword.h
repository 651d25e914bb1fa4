// What the test-only libpartword.so records of the calls it gets, read by
// the tests through the exported object "test_partword_calls".
#ifndef TESTS_STRESSMARK_COUNTING_PARTWORD_H
#define TESTS_STRESSMARK_COUNTING_PARTWORD_H

#include <cstdint>

namespace stressmark_test {

constexpr int32_t kPartwordLogCapacity = 256;
constexpr int32_t kPartwordWordBytes = 1024;  // a logged word is cut to fit, NUL included

enum PartwordCallKind : int32_t { kSyllabifyCall = 'S', kDeleteCall = 'D' };

struct PartwordCall {
  int32_t kind;                   // kSyllabifyCall or kDeleteCall
  int32_t length;                 // syllabify: the word's length up to its NUL
  char word[kPartwordWordBytes];  // syllabify: the word
  const void* pointer;            // the list returned or handed back
};

struct PartwordCalls {
  int32_t syllabify_calls;
  int32_t delete_calls;
  int32_t null_results;
  // A syllabify while a list is still out, or a deleteResults of anything
  // but the list that is out.
  int32_t protocol_errors;
  int32_t list_out;  // 1 from a syllabify to its deleteResults, null lists too
  const void* out_pointer;
  int32_t logged;  // the first calls, at most kPartwordLogCapacity
  PartwordCall log[kPartwordLogCapacity];
};

}  // namespace stressmark_test

#endif

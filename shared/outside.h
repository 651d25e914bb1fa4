// The outside libraries' functions, as lexparse, inflector and stressmark call
// them. The stand-ins in outside/ define them; the three libraries link
// against them, so a missing library or export makes the load fail.
#ifndef MORPH_SHARED_OUTSIDE_H
#define MORPH_SHARED_OUTSIDE_H

#include <stddef.h>
#include <stdint.h>

#include "include/morph_common.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { STEM_RECORD_SIZE = 42, STEM_TEXT_SIZE = 30, STEM_CODE_OFFSET = 30, STEM_CODE_SIZE = 6 };

// A stem record filled by CreateFormsOnArray.
struct StemRecord {
  char text[STEM_TEXT_SIZE];  // bytes 0-29, NUL-terminated
  char code[STEM_CODE_SIZE];  // bytes 30-35, NUL-terminated
  char unused[6];             // bytes 36-41, not read
};

enum { SYLLABLE_TEXT_SIZE = 128 };

// One division of a word into syllables, as partword returns it.
struct SyllableRecord {
  char text[SYLLABLE_TEXT_SIZE];
  int32_t count;
  struct SyllableRecord *next;
};

MORPH_EXPORT int32_t MORPH_CALL FindTypes(const char *word, char *buffer, int32_t size, int32_t markup);
MORPH_EXPORT int32_t MORPH_CALL CreateLemma(const char *stem, int32_t typeNumber, const char *stemCode,
                                            char *lemmas, int32_t size, char *lemmas2, int32_t size2,
                                            int32_t flag);
MORPH_EXPORT int32_t MORPH_CALL CreateFormsOnArray(const char *word, int32_t typeNumber, void *stemRecords,
                                                   int32_t capacity, int32_t markup);
MORPH_EXPORT struct SyllableRecord *MORPH_CALL syllabify(const char *word);
MORPH_EXPORT int32_t MORPH_CALL deleteResults(struct SyllableRecord *first);

#ifdef __cplusplus
}

static_assert(sizeof(StemRecord) == STEM_RECORD_SIZE, "stem record is 42 bytes");
static_assert(offsetof(StemRecord, code) == STEM_CODE_OFFSET, "stem code at byte 30");
static_assert(offsetof(SyllableRecord, count) == 128, "syllable count at byte 128");
#endif

#endif

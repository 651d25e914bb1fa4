/* inflector: synthesis of Estonian paradigms.
 *
 * The library builds its generator from "fcodes.ini", "form.rul" and
 * "form.exc" in the process's current directory when it is loaded. A file
 * that cannot be opened ends the process (status -1) with an error line on
 * stderr; storage that cannot be had while loading ends it with status 1
 * ("out of memory"). A host that calls dlopen itself must call
 * inflector_load_status(): non-zero means loading failed.
 *
 * records points to an array of `capacity` form records of
 * INFLECTOR_FORM_RECORD_SIZE bytes each (InflectorFormRecord below). Both
 * exports return the number of record positions produced, which may exceed
 * the capacity; positions at or beyond the capacity are never written, and
 * of a written record only the fields named there are touched: texts up to
 * and including their NUL, form slots 0 to formCount - 1. The export
 * ordinals are noted after each export.
 */
#ifndef INFLECTOR_H
#define INFLECTOR_H

#include "morph_common.h"

#define INFLECTOR_FORM_RECORD_SIZE 215
#define INFLECTOR_FORM_SLOTS 5
#define INFLECTOR_TEXT_SIZE 30

#ifdef __cplusplus
extern "C" {
#endif

/* Integers are little-endian; the structs are packed (no gaps). */
#pragma pack(push, 1)
/* One form of a record: the text ("#" when the word has no such form) and
 * the number of its leading characters that belong to the stem. */
typedef struct InflectorFormSlot {
  char text[INFLECTOR_TEXT_SIZE];  /* offset 0, NUL-terminated, at most 29 characters */
  int32_t stemLength;              /* offset 30 */
} InflectorFormSlot;

/* One form of the paradigm, 215 bytes; record k of an array at byte 215 * k. */
typedef struct InflectorFormRecord {
  int32_t typeNumber;                           /* offset 0 */
  char pos[3];                                  /* offset 4: part-of-speech letters, NUL-padded */
  int32_t variant;                              /* offset 7: variant group, counted from 1 */
  int32_t formCount;                            /* offset 11: form slots filled, 0 to 5 */
  char formName[INFLECTOR_TEXT_SIZE];           /* offset 15, NUL-terminated */
  InflectorFormSlot forms[INFLECTOR_FORM_SLOTS]; /* offset 45, 34 bytes each */
} InflectorFormRecord;
#pragma pack(pop)

/* (ordinal 1) Writes the paradigm of word into records[0 .. capacity-1]. */
MORPH_EXPORT int32_t MORPH_CALL SynthesizeForms(const char *word, int32_t markup, int32_t namingMode,
                                                void *records, int32_t capacity);
/* (ordinal 3; ordinal 2 carries no function) Appends the paradigm text of at
 * most capacity records at the NUL of textBuffer; style 0 is the compact
 * style, any other value the headed style. The buffer must hold its text,
 * the appended text (at most 367 bytes a record) and the NUL. */
MORPH_EXPORT int32_t MORPH_CALL paradigmaString(const char *word, int32_t markup, int32_t namingMode,
                                                char *textBuffer, int32_t capacity, int32_t style);
/* 0 when loading succeeded, non-zero when it failed. */
MORPH_EXPORT int32_t MORPH_CALL inflector_load_status(void);

#ifdef __cplusplus
}
#endif

/* The layout checks need static assertions: C++11 or C11 and later. */
#if defined(__cplusplus) && __cplusplus >= 201103L
#include <cstddef>
#define INFLECTOR_LAYOUT_CHECK static_assert
#elif !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#include <stddef.h>
#define INFLECTOR_LAYOUT_CHECK _Static_assert
#endif
#ifdef INFLECTOR_LAYOUT_CHECK
INFLECTOR_LAYOUT_CHECK(sizeof(InflectorFormSlot) == 34, "form slot is 34 bytes");
INFLECTOR_LAYOUT_CHECK(offsetof(InflectorFormSlot, text) == 0, "slot text at byte 0");
INFLECTOR_LAYOUT_CHECK(offsetof(InflectorFormSlot, stemLength) == 30, "slot stem length at byte 30");
INFLECTOR_LAYOUT_CHECK(sizeof(InflectorFormRecord) == INFLECTOR_FORM_RECORD_SIZE, "form record is 215 bytes");
INFLECTOR_LAYOUT_CHECK(offsetof(InflectorFormRecord, typeNumber) == 0, "typeNumber at byte 0");
INFLECTOR_LAYOUT_CHECK(offsetof(InflectorFormRecord, pos) == 4, "pos at byte 4");
INFLECTOR_LAYOUT_CHECK(offsetof(InflectorFormRecord, variant) == 7, "variant at byte 7");
INFLECTOR_LAYOUT_CHECK(offsetof(InflectorFormRecord, formCount) == 11, "formCount at byte 11");
INFLECTOR_LAYOUT_CHECK(offsetof(InflectorFormRecord, formName) == 15, "formName at byte 15");
INFLECTOR_LAYOUT_CHECK(offsetof(InflectorFormRecord, forms) == 45, "forms at byte 45");
#undef INFLECTOR_LAYOUT_CHECK
#endif

#endif

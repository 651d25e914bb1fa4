/* inflector: synthesis of Estonian paradigms.
 *
 * The library builds its generator from "fcodes.ini", "form.rul" and
 * "form.exc" in the process's current directory when it is loaded. A file
 * that cannot be opened ends the process (status -1) with an error line on
 * stderr. A host that calls dlopen itself must call inflector_load_status():
 * non-zero means loading failed.
 *
 * records points to an array of `capacity` form records of
 * INFLECTOR_FORM_RECORD_SIZE bytes each. Both exports return the number of
 * record positions produced, which may exceed the capacity; positions at or
 * beyond the capacity are never written. Ordinals of the original DLL are
 * noted after each export.
 */
#ifndef INFLECTOR_H
#define INFLECTOR_H

#include "morph_common.h"

#define INFLECTOR_FORM_RECORD_SIZE 215

#ifdef __cplusplus
extern "C" {
#endif

/* (ordinal 1) */
MORPH_EXPORT int32_t MORPH_CALL SynthesizeForms(const char *word, int32_t markup, int32_t namingMode,
                                                void *records, int32_t capacity);
/* (ordinal 3; ordinal 2 carries no function) */
MORPH_EXPORT int32_t MORPH_CALL paradigmaString(const char *word, int32_t markup, int32_t namingMode,
                                                char *textBuffer, int32_t capacity, int32_t style);
/* 0 when loading succeeded, non-zero when it failed. */
MORPH_EXPORT int32_t MORPH_CALL inflector_load_status(void);

#ifdef __cplusplus
}
#endif

#endif

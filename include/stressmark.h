/* stressmark: stress and overlong-quantity marks for Estonian words.
 *
 * The library reads "chars.ini", "quantmark.rul" and "quantmark.era" from the
 * process's current directory when it is loaded. A host that calls dlopen
 * itself must call stressmark_load_status(): non-zero means loading failed.
 * Ordinals of the original DLL are noted after each export.
 */
#ifndef STRESSMARK_H
#define STRESSMARK_H

#include "morph_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* (ordinal 3) */
MORPH_EXPORT void MORPH_CALL stress(char *buffer);
/* (ordinal 1) */
MORPH_EXPORT void MORPH_CALL stress_with_rule(char *buffer);
/* (ordinal 2) */
MORPH_EXPORT void MORPH_CALL stress_with_spec(const char *word, const char *specification, char *output,
                                              int32_t size);
/* (ordinal 4) */
MORPH_EXPORT void MORPH_CALL test(char *buffer);
/* 0 when loading succeeded, non-zero when it failed. */
MORPH_EXPORT int32_t MORPH_CALL stressmark_load_status(void);

#ifdef __cplusplus
}
#endif

#endif

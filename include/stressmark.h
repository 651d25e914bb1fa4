/* stressmark: stress and overlong-quantity marks for Estonian words.
 *
 * The library reads "chars.ini", "quantmark.rul" and "quantmark.era" from the
 * process's current directory when it is loaded. A host that calls dlopen
 * itself must call stressmark_load_status(): non-zero means loading failed,
 * and every export then writes at most an empty text.
 * The export ordinals are noted after each export.
 *
 * The input of a marking is a word, optionally followed by one blank and a
 * type list ("vissi 41_D"); without a list the types come from declclass.
 * All text is NUL-terminated code page 1257.
 */
#ifndef STRESSMARK_H
#define STRESSMARK_H

#include "morph_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes that stress, stress_with_rule and test write at most, NUL included:
 * a longer result is cut to its first STRESSMARK_RESULT_BYTES - 1 bytes.
 * Their buffers must hold this many bytes. */
#define STRESSMARK_RESULT_BYTES 512

/* Marks the word in buffer and writes the result entries over it: each
 * marked form, a blank and the type it was marked for, joined by "|"; only
 * the NUL when nothing was marked. At most STRESSMARK_RESULT_BYTES bytes.
 * (ordinal 3) */
MORPH_EXPORT void MORPH_CALL stress(char *buffer);
/* Like stress, followed by "\r\n" and the marking output: the distinct
 * marked forms joined by "|" ("#" for none), a blank and the type list, then
 * for every reading marked a trace line "E: " for each marking exception of
 * the word and "R: " for each form of the rule applied, each after a "\r\n".
 * At most STRESSMARK_RESULT_BYTES bytes; the cut may fall inside a trace
 * line. (ordinal 1) */
MORPH_EXPORT void MORPH_CALL stress_with_rule(char *buffer);
/* Marks word, followed by a blank and specification when specification is
 * neither null nor empty, and writes the result entries into output: at most
 * size - 1 bytes and a NUL; nothing when size is below 1. (ordinal 2) */
MORPH_EXPORT void MORPH_CALL stress_with_spec(const char *word, const char *specification, char *output,
                                              int32_t size);
/* Runs the self-test and writes "OK", or one line ended by "\r\n" for every
 * failing sample, over buffer; at most STRESSMARK_RESULT_BYTES bytes.
 * What the buffer held is ignored. (ordinal 4) */
MORPH_EXPORT void MORPH_CALL test(char *buffer);
/* 0 when loading succeeded, non-zero when it failed. */
MORPH_EXPORT int32_t MORPH_CALL stressmark_load_status(void);

#ifdef __cplusplus
}
#endif

#endif

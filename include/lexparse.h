/* lexparse: analysis of Estonian word forms.
 *
 * The library reads its data files from the process's current directory when
 * it is loaded. A host that calls dlopen itself must then call
 * lexparse_load_status(): non-zero means loading failed, and the host should
 * dlclose the library. After a failed load every export returns at once.
 *
 * Of two analysis calls (analyys, analyys_w) that overlap, from two threads
 * or from within a call, exactly one runs; the other gets the busy marker
 * "#:(" and changes nothing. Calls of tyybituvastus and the switches
 * (sea_...) overlapping any other call need the host's serialising.
 *
 * All 8-bit text is code page 1257. The export ordinals are noted after
 * each export.
 */
#ifndef LEXPARSE_H
#define LEXPARSE_H

#include "morph_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Analyses the NUL-terminated token in buffer and writes the analysis lines
 * back: at most size - 1 bytes and a NUL (nothing at all for size 0). The
 * token "??" returns the start-up log. (ordinal 8) */
MORPH_EXPORT void MORPH_CALL analyys(char *buffer, uint16_t size);
/* The same for UTF-16 text; size counts 16-bit units. (ordinal 7) */
MORPH_EXPORT void MORPH_CALL analyys_w(uint16_t *buffer, uint16_t size);
/* Writes the type list of the text in buffer back into it. (ordinal 6) */
MORPH_EXPORT void MORPH_CALL tyybituvastus(char *buffer, uint16_t size);
/* 0 to 3 select output format 1 to 4. (ordinal 5) */
MORPH_EXPORT void MORPH_CALL sea_vxljundvorm(uint16_t value);
/* Dictionary check on or off. (ordinal 4) */
MORPH_EXPORT void MORPH_CALL sea_sqnastikuga(uint8_t on);
/* Derivation analysis on or off. (ordinal 3) */
MORPH_EXPORT void MORPH_CALL sea_tuletusega(uint8_t on);
/* Compound analysis on or off. (ordinal 2) */
MORPH_EXPORT void MORPH_CALL sea_liitsqna(uint8_t on);
/* Headword mode on or off; reloads the ending table. (ordinal 1) */
MORPH_EXPORT void MORPH_CALL sea_marksqna(uint8_t on);
/* 0 when loading succeeded, non-zero when it failed. */
MORPH_EXPORT int32_t MORPH_CALL lexparse_load_status(void);

#ifdef __cplusplus
}
#endif

#endif

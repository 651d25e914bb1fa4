/* Calling convention and export marks shared by the public headers. */
#ifndef MORPH_COMMON_H
#define MORPH_COMMON_H

#include <stdint.h>

#if defined(__i386__)
#define MORPH_CALL __attribute__((stdcall))
#else
#define MORPH_CALL
#endif

#define MORPH_EXPORT __attribute__((visibility("default")))

#endif

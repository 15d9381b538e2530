/* The module's header after the C library's own string headers.  With
 * POSIX 2008 visible the C library declares wcsdup() as well, and both
 * declarations must agree. */
#define _POSIX_C_SOURCE 200809L
#include <string.h>
#include <wchar.h>

#include "tnlangJP.h"

wchar_t *(*const duplicate)(const wchar_t *) = wcsdup;
MessageLabel_t first_label = TNLANG_LABEL_FIRST;

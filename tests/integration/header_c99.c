/* The module's header after the C library's own string headers. */
#include <string.h>
#include <wchar.h>

#include "tnlangJP.h"

wchar_t *(*const duplicate)(const wchar_t *) = wcsdup;
MessageLabel_t first_label = TNLANG_LABEL_FIRST;

// The module's header before the C library's own string headers: the
// C library's wcsdup() declaration must agree with the module's.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>
#include <string.h>
#include <wchar.h>

static_assert(sizeof(MessageLabel_t) == 4, "labels are 32-bit");
// Not const: a const one would have internal linkage and count as unused.
wchar_t* (*duplicate_before_libc)(const wchar_t*) = wcsdup;

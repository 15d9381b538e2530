// The module's header after the C library's own string headers, in their
// C and C++ forms: its wcsdup() declaration must agree with theirs.
#include <string.h>
#include <wchar.h>
#include <cstring>
#include <cwchar>

#include "tnlangJP.h"

static_assert(sizeof(MessageLabel_t) == 4, "labels are 32-bit");
// Not const: a const one would have internal linkage and count as unused.
wchar_t* (*duplicate_after_libc)(const wchar_t*) = wcsdup;

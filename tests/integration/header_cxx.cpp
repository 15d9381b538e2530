// The module's header before the C library's own string headers.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>
#include <string.h>
#include <wchar.h>

wchar_t* (*const duplicate)(const wchar_t*) = wcsdup;
static_assert(sizeof(MessageLabel_t) == 4, "labels are 32-bit");

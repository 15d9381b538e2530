/* The module's header first and alone: it brings every type that its
 * declarations use. */
#include "tnlangJP.h"

TnlangFunctionTable_t language_table;
TnlangInstance_t instance_record;
wchar_t *(*const duplicate_alone)(const wchar_t *) = wcsdup;
int (*const format_list)(wchar_t *, unsigned int, const wchar_t *, va_list) = _tvsnprintfW;
size_t (*const narrow_length)(const char *) = st_strlen;

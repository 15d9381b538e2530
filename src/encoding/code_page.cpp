// The host's code page number.  Stored only: no conversion consults it.
#include "tnlangJP.h"

// Plain, unsynchronised: the host sets it before other threads use the module.
extern "C" {
int st_ActiveCodePage = 0;
}

extern "C" void st_SetActiveCodePage(int code_page) TNLANG_NOEXCEPT
{
    st_ActiveCodePage = code_page;
}

extern "C" int st_GetCodePage(void) TNLANG_NOEXCEPT
{
    return st_ActiveCodePage;
}

// Fixed-width fields: exactly width units, cut or filled, never terminated.
#include "tnlangJP.h"

#include <string>

#include "strings/bounded_length.hpp"

using tnlang::strings::bounded_length;

namespace {

// The fill step counts in 16 bits, so widths above 65535 are not supported
// by the callers' contract; the copy itself honours any width.  Only the
// first width units of src matter, and no unit beyond them is read.
template <class Unit> void copy_field(Unit* dst, const Unit* src, unsigned int width, Unit fill)
{
    using traits = std::char_traits<Unit>;
    const std::size_t length = bounded_length(src, width);
    if (length >= width) {
        traits::copy(dst, src, width);
        return;
    }
    traits::copy(dst, src, length);
    traits::assign(dst + length, width - length, fill); // memset, wmemset
}

} // namespace

extern "C" void st_strcpy_padd(char* dst, const char* src, unsigned int width, char fill) TNLANG_NOEXCEPT
{
    copy_field(dst, src, width, fill);
}

extern "C" void st_wstrcpy_padd(wchar_t* dst, const wchar_t* src, unsigned int width, wchar_t fill) TNLANG_NOEXCEPT
{
    copy_field(dst, src, width, fill);
}

// The wcsncpy way, NUL-filling the field first and then writing the fill
// unit over the NULs behind the text, leaves the same field as
// st_wstrcpy_padd; each unit is written once here.
extern "C" void st_wstrcpypad(wchar_t* dst, const wchar_t* src, unsigned int width, wchar_t fill) TNLANG_NOEXCEPT
{
    copy_field(dst, src, width, fill);
}

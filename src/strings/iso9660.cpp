// ISO 9660 identifier tests, for one character and for whole strings.
#include "tnlangJP.h"

#include "strings/char_class.hpp"
#include "strings/iso9660_chars.hpp"
#include "strings/plain_forms.hpp"
#if TNLANG_VECTOR_PATHS
#include "strings/x86_64/iso9660.hpp"
#endif

namespace tnlang::strings::plain {

using iso9660::a_character;
using iso9660::d_character;

// The narrow tests take the low 8 bits of c.
unsigned short isdchar(int c)
{
    // The cast keeps the index into the 128-entry table non-negative: -28 becomes 0xE4 and goes to
    // isupper, while 0x141 becomes 0x41 and passes as 'A'.
    return iso9660::is_narrow<d_character>(static_cast<unsigned char>(c));
}

unsigned short wisdchar(wchar_t c)
{
    // Nothing is cut off here: 0x141 is put to iswupper as it stands, not taken for 'A'.
    return iso9660::is_wide<d_character>(c);
}

unsigned short isachar(int c)
{
    // Each d-character carries both kind bits, so what passes isdchar passes here too; a space
    // carries only the a bit, and '#' or 'a' neither.
    return iso9660::is_narrow<a_character>(static_cast<unsigned char>(c));
}

unsigned short wisachar(wchar_t c)
{
    return iso9660::is_wide<a_character>(c);
}

unsigned short isdstring(const char* s)
{
    // With no_limit only the string's NUL bounds the scan, so s must be terminated.
    return all_units_pass(s, no_limit, [](char c) { return iso9660::is_narrow_unit<d_character>(c); });
}

unsigned short wisdstring(const wchar_t* s)
{
    return all_units_pass(s, no_limit, [](wchar_t c) { return iso9660::is_wide<d_character>(c); });
}

unsigned short isastring(const char* s)
{
    return all_units_pass(s, no_limit, [](char c) { return iso9660::is_narrow_unit<a_character>(c); });
}

unsigned short wisastring(const wchar_t* s)
{
    return all_units_pass(s, no_limit, [](wchar_t c) { return iso9660::is_wide<a_character>(c); });
}

} // namespace tnlang::strings::plain

namespace chosen = tnlang::strings::chosen;
namespace plain = tnlang::strings::plain;

extern "C" unsigned short st_isdchar(int c) TNLANG_NOEXCEPT
{
    return plain::isdchar(c);
}

extern "C" unsigned short st_wisdchar(wchar_t c) TNLANG_NOEXCEPT
{
    return plain::wisdchar(c);
}

extern "C" unsigned short st_isachar(int c) TNLANG_NOEXCEPT
{
    return plain::isachar(c);
}

extern "C" unsigned short st_wisachar(wchar_t c) TNLANG_NOEXCEPT
{
    return plain::wisachar(c);
}

extern "C" unsigned short st_isdstring(const char* s) TNLANG_NOEXCEPT
{
    // Resolves to the vector form when TNLANG_VECTOR_PATHS is set, else to the plain one; a
    // changed rule must reach both.
    return chosen::isdstring(s);
}

extern "C" unsigned short st_wisdstring(const wchar_t* s) TNLANG_NOEXCEPT
{
    // Wide strings take the plain form in either build.
    return plain::wisdstring(s);
}

extern "C" unsigned short st_isastring(const char* s) TNLANG_NOEXCEPT
{
    return chosen::isastring(s);
}

extern "C" unsigned short st_wisastring(const wchar_t* s) TNLANG_NOEXCEPT
{
    return plain::wisastring(s);
}

// Trimming: line ends, a chosen unit at either end, spaces and the ";1"
// version suffix.  Removing units at the end means writing NUL over them.
#include "tnlangJP.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "strings/plain_forms.hpp"
#if TNLANG_VECTOR_PATHS
#include "strings/x86_64/trim.hpp"
#endif

namespace tnlang::strings::plain {

// Every CR and LF becomes NUL, so s ends before the first line break and
// no later one is left in the buffer.
char* chomp(char* s)
{
    std::replace_if(s, s + std::strlen(s), [](char c) { return c == '\r' || c == '\n'; }, '\0');
    return s;
}

} // namespace tnlang::strings::plain

namespace {

constexpr int trim_front = 1;
constexpr int trim_back = 2;

// Copies src without its leading and/or trailing runs of ch into dst.  The
// kept units are moved, so dst may be src itself or overlap it.  Every src
// is copied, a lone ch with neither flag included.
template <class Unit> int trim_into(Unit ch, Unit* dst, const Unit* src, int flags)
{
    if (dst == nullptr)
        return 1;
    using traits = std::char_traits<Unit>;
    const Unit* first = src;
    const Unit* last = src + traits::length(src);
    // Both runs are walked a unit at a time: they are mostly short.
    if (flags & trim_front) {
        while (first != last && *first == ch)
            ++first;
    }
    if (flags & trim_back) {
        while (last != first && last[-1] == ch)
            --last;
    }
    const std::size_t kept = static_cast<std::size_t>(last - first);
    traits::move(dst, first, kept);
    dst[kept] = Unit(0);
    return 1;
}

template <class Unit> Unit* skip_leading_spaces(const Unit* s)
{
    if (s == nullptr)
        return nullptr;
    while (*s == Unit(' '))
        ++s;
    return const_cast<Unit*>(s);
}

// Stops at length 1: the first unit stays even when it is a space.
template <class Unit> void cut_trailing_spaces(Unit* s)
{
    std::size_t length = std::char_traits<Unit>::length(s);
    while (length > 1 && s[length - 1] == Unit(' '))
        s[--length] = Unit(0);
}

// One ";1" goes, and only when something stands before it.
template <class Unit> void cut_version_suffix(Unit* s)
{
    const std::size_t length = std::char_traits<Unit>::length(s);
    if (length >= 3 && s[length - 2] == Unit(';') && s[length - 1] == Unit('1'))
        s[length - 2] = Unit(0);
}

} // namespace

extern "C" char* st_chomp(char* s) TNLANG_NOEXCEPT
{
    return tnlang::strings::chosen::chomp(s);
}

// The narrow entry compares the low 8 bits of ch only.
extern "C" int st_trim_char(int ch, char* dst, const char* src, int flags) TNLANG_NOEXCEPT
{
    return trim_into(static_cast<char>(ch), dst, src, flags);
}

extern "C" int st_trim_charW(wchar_t ch, wchar_t* dst, const wchar_t* src, int flags) TNLANG_NOEXCEPT
{
    return trim_into(ch, dst, src, flags);
}

extern "C" char* st_skip_leading_spaces(const char* s) TNLANG_NOEXCEPT
{
    return skip_leading_spaces(s);
}

extern "C" wchar_t* st_wskip_leading_spaces(const wchar_t* s) TNLANG_NOEXCEPT
{
    return skip_leading_spaces(s);
}

extern "C" void st_skip_trailing_spaces(char* s) TNLANG_NOEXCEPT
{
    cut_trailing_spaces(s);
}

extern "C" void st_wskip_trailing_spaces(wchar_t* s) TNLANG_NOEXCEPT
{
    cut_trailing_spaces(s);
}

extern "C" void st_skip_trailing_semicolon1(char* s) TNLANG_NOEXCEPT
{
    cut_version_suffix(s);
}

extern "C" void st_wskip_trailing_semicolon1(wchar_t* s) TNLANG_NOEXCEPT
{
    cut_version_suffix(s);
}

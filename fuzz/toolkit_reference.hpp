// The toolkit's folded comparisons, case changes and ISO 9660 tests written
// the plain way, one unit at a time with one C library call per unit, as
// their rules read.  The fuzz targets and the block-edge tests compare the
// module's fast paths with these.
#ifndef TNLANG_FUZZ_TOOLKIT_REFERENCE_HPP
#define TNLANG_FUZZ_TOOLKIT_REFERENCE_HPP

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cwctype>
#include <string>

namespace tnlang::reference {

// --- folded comparisons ------------------------------------------------------

inline std::int32_t value(char c) { return static_cast<signed char>(c); }
inline std::int32_t value(wchar_t c) { return static_cast<std::int32_t>(c); }

// Narrow bytes from 0x80 are never folded; every other unit goes to the
// locale's upper-case mapping with its full value.
inline std::int64_t fold(char c)
{
    // A byte such as 0xE9 has the value -23 here and is returned as it is, since toupper() is
    // undefined for negative arguments other than EOF.
    return value(c) < 0 ? value(c) : std::toupper(value(c));
}
inline std::int64_t fold(wchar_t c)
{
    return static_cast<std::int64_t>(std::towupper(static_cast<std::wint_t>(c)));
}

template <class Unit> int difference(Unit x, Unit y)
{
    // The subtraction is unsigned because the signed one could overflow: 0x7FFFFFFF against
    // 0x80000000 wraps to -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value(x)) -
                                     static_cast<std::uint32_t>(value(y)));
}

// Foldings decide whether two units differ, but the result comes from the unfolded units: "ab"
// against "AC" stops at the second pair and gives 98 - 67 = 31, although b comes before c.
template <class Unit> int strnicmp(const Unit* a, const Unit* b, std::uint64_t n)
{
    if (a == nullptr || b == nullptr)
        return 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        // Only a shared end means equal. When one string ends first, its NUL meets a non-zero unit
        // and the folding test below returns, so neither string is read past its end.
        if (a[i] == Unit(0) && b[i] == Unit(0))
            return 0;
        if (fold(a[i]) != fold(b[i]))
            return difference(a[i], b[i]);
    }
    return 0;
}

inline int stricmp(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) {
        // NULL and "" count as the same here, so the result is only a sign, not the unit
        // difference that strnicmp gives.
        const bool a_empty = a == nullptr || *a == '\0';
        const bool b_empty = b == nullptr || *b == '\0';
        return a_empty == b_empty ? 0 : a_empty ? -1 : 1;
    }
    // The bound is out of reach, so the strings need their NULs to end the loop.
    return strnicmp(a, b, UINT64_MAX);
}

template <class Unit> unsigned short strncmp_insens(const Unit* a, const Unit* b, std::uint64_t n)
{
    // Without the test for n the loop would not run and a length of 0 would count as a match.
    if (a == nullptr || b == nullptr || n == 0)
        return 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        // A NUL fails even when both strings end together: "ab" against "AB" gives 1 for n = 2 but
        // 0 for n = 3.
        if (a[i] == Unit(0) || b[i] == Unit(0) || fold(a[i]) != fold(b[i]))
            return 0;
    }
    return 1;
}

// --- case changes --------------------------------------------------------------

inline bool ascii_upper(std::uint32_t c) { return c >= 'A' && c <= 'Z'; }
inline bool ascii_lower(std::uint32_t c) { return c >= 'a' && c <= 'z'; }

inline std::string strupper(std::string s)
{
    // Where char is signed, the test for c > 0 keeps bytes from 0x80 away from toupper(), along
    // with an embedded NUL.
    for (char& c : s)
        if (c > 0)
            c = static_cast<char>(std::toupper(c));
    return s;
}

inline std::string strlower(std::string s)
{
    for (char& c : s)
        if (c > 0)
            c = static_cast<char>(std::tolower(c));
    return s;
}

inline std::string flipcase(std::string s)
{
    for (char& c : s) {
        // The class is taken from the byte before any change, so a letter is swapped once and not
        // back again.
        const auto code = static_cast<unsigned char>(c);
        if (ascii_upper(code))
            c = static_cast<char>(std::tolower(c));
        else if (ascii_lower(code))
            c = static_cast<char>(std::toupper(c));
    }
    return s;
}

inline std::wstring wstrupper(std::wstring s)
{
    // Only a to z move, by the fixed ASCII distance: 0x61 becomes 0x41. No locale is asked, unlike
    // in wstrlower.
    for (wchar_t& c : s)
        if (ascii_lower(static_cast<std::uint32_t>(c)))
            c -= 0x20;
    return s;
}

inline std::wstring wstrlower(std::wstring s)
{
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    return s;
}

// ASCII units by the fixed classes; above, the locale's classes, and a
// unit with its top bit set is neither upper nor lower case.
inline std::wstring wflipcase(std::wstring s)
{
    for (wchar_t& c : s) {
        const auto code = static_cast<std::uint32_t>(c);
        const auto u = static_cast<std::wint_t>(c);
        // Both classes are settled before c is changed. The range test comes first, so ASCII units
        // never reach iswupper().
        const bool upper = code <= 127 ? ascii_upper(code) : c > 0 && std::iswupper(u);
        const bool lower = code <= 127 ? ascii_lower(code) : c > 0 && std::iswlower(u);
        if (upper)
            c = static_cast<wchar_t>(std::towlower(u));
        else if (lower)
            c = static_cast<wchar_t>(std::towupper(u));
    }
    return s;
}

// --- ISO 9660 characters ---------------------------------------------------------

inline const char a_punctuation[] = " !\"%&'()*+,-./:;<=>?";

inline bool is_d_character(unsigned char b)
{
    // Taking an unsigned char keeps the argument within 0 to 255, as isupper() requires; the
    // locale decides only from 0x80 up.
    const bool upper = b < 0x80 ? ascii_upper(b) : std::isupper(b) != 0;
    return upper || b == '_' || (b >= '0' && b <= '9');
}

inline bool is_d_character(wchar_t c)
{
    const auto code = static_cast<std::uint32_t>(c);
    const bool upper = code <= 127 ? ascii_upper(code) : c > 0 && std::iswupper(static_cast<std::wint_t>(c));
    return upper || c == L'_' || (code >= '0' && code <= '9');
}

inline bool is_a_punctuation(std::uint32_t code)
{
    // The string drops the array's terminating NUL, which a loop over the array itself would
    // accept as punctuation. The whole code is compared, so a wide 0x120 does not pass as a space.
    for (const char p : std::string(a_punctuation))
        if (code == static_cast<unsigned char>(p))
            return true;
    return false;
}

inline bool is_a_character(unsigned char b) { return is_d_character(b) || is_a_punctuation(b); }
inline bool is_a_character(wchar_t c)
{
    return is_d_character(c) || is_a_punctuation(static_cast<std::uint32_t>(c));
}

// Stops at the first unit that fails; an empty string passes. s is dereferenced at once and must
// not be NULL.
template <class Unit, class Test> unsigned short all_pass(const Unit* s, Test test)
{
    for (; *s != Unit(0); ++s)
        if (!test(*s))
            return 0;
    return 1;
}

inline unsigned short isdstring(const char* s)
{
    // The cast picks the narrow overload; a plain char would convert equally well to unsigned char
    // or wchar_t and the call would be ambiguous.
    return all_pass(s, [](char c) { return is_d_character(static_cast<unsigned char>(c)); });
}
inline unsigned short isastring(const char* s)
{
    return all_pass(s, [](char c) { return is_a_character(static_cast<unsigned char>(c)); });
}
inline unsigned short wisdstring(const wchar_t* s)
{
    return all_pass(s, [](wchar_t c) { return is_d_character(c); });
}
inline unsigned short wisastring(const wchar_t* s)
{
    return all_pass(s, [](wchar_t c) { return is_a_character(c); });
}

} // namespace tnlang::reference

#endif

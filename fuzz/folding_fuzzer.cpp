// Fuzzes the locale-folded comparisons, narrow and wide, against their
// plain forms.
//
// Input: one byte of choices (bits 0 and 1: the locale; bit 2: wide; bit 3:
// b is a with the case of its ASCII letters swapped, followed by the
// second text; bits 4 and 5: a NULL a or b), four bytes of bound, one byte
// that splits the rest into the texts a and b (bytes for narrow, units as
// decode_units() reads them for wide).  Each text is cut at its first NUL
// and stands in an allocation of exactly its length and NUL, so reading
// past either terminator is caught.
//
// Checked on every input: st_stricmp, st_strnicmp and st_strncmp_insens (or
// st_wstrnicmp and st_wstrncmp_insens) give the reference's result, both
// ways round.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "fuzz_locale.hpp"
#include "strings/char_class.hpp"
#include "strings/plain_forms.hpp"
#include "tnlangJP.h"

namespace {

using namespace tnlang::fuzz;
namespace plain = tnlang::strings::plain;

template <class Unit> std::basic_string<Unit> swapped_case(std::basic_string<Unit> s)
{
    for (Unit& c : s) {
        const auto code = static_cast<std::uint32_t>(c);
        if (tnlang::strings::ascii::is_letter(code))
            c = static_cast<Unit>(code ^ 0x20);
    }
    return s;
}

int strnicmp_of(const char* a, const char* b, unsigned int n) { return st_strnicmp(a, b, n); }
int strnicmp_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return st_wstrnicmp(a, b, n); }
unsigned short insens_of(const char* a, const char* b, unsigned int n) { return st_strncmp_insens(a, b, n); }
unsigned short insens_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return st_wstrncmp_insens(a, b, n); }
int plain_strnicmp_of(const char* a, const char* b, unsigned int n) { return plain::strnicmp(a, b, n); }
int plain_strnicmp_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return plain::wstrnicmp(a, b, n); }
unsigned short plain_insens_of(const char* a, const char* b, unsigned int n) { return plain::strncmp_insens(a, b, n); }
unsigned short plain_insens_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return plain::wstrncmp_insens(a, b, n); }

template <class Unit> void compare(const Unit* a, const Unit* b, unsigned int n)
{
    if constexpr (sizeof(Unit) == 1)
        check(st_stricmp(a, b) == plain::stricmp(a, b), "st_stricmp");
    check(strnicmp_of(a, b, n) == plain_strnicmp_of(a, b, n), "bounded comparison");
    check(insens_of(a, b, n) == plain_insens_of(a, b, n), "prefix match");
}

template <class Unit>
void run(std::basic_string<Unit> a, std::basic_string<Unit> b, std::uint8_t choices, unsigned int n)
{
    a = up_to_nul(a);
    if (choices & 0x08)
        b = swapped_case(a) + b;
    b = up_to_nul(b);
    const auto a_text = exact_string(a);
    const auto b_text = exact_string(b);
    const Unit* x = (choices & 0x10) ? nullptr : a_text.get();
    const Unit* y = (choices & 0x20) ? nullptr : b_text.get();
    compare(x, y, n);
    compare(y, x, n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const auto choices = input.take<std::uint8_t>();
    const auto bound = input.take<std::uint32_t>();
    const auto split = input.take<std::uint8_t>();
    const std::vector<std::uint8_t> rest = input.rest();
    const std::size_t at = rest.empty() ? 0 : split % (rest.size() + 1);
    const std::vector<std::uint8_t> first(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(at));
    const std::vector<std::uint8_t> second(rest.begin() + static_cast<std::ptrdiff_t>(at), rest.end());
    use_locale(choices & 0x03);
    if (choices & 0x04)
        run(decode_units(first), decode_units(second), choices, bound);
    else
        run(as_narrow(first), as_narrow(second), choices, bound);
    return 0;
}

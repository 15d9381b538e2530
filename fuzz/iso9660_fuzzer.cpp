// Fuzzes the ISO 9660 string and character tests, narrow and wide, against
// their plain forms.
//
// Input: one byte of choices (bits 0 and 1: the locale; bit 2: wide), then
// the text: bytes for narrow, units as decode_units() reads them for wide.
// The text is cut at its first NUL and stands in an allocation of exactly
// its length and NUL, so reading past the terminator is caught.
//
// Checked on every input: st_isdstring and st_isastring (or st_wisdstring
// and st_wisastring) give the reference's answer, and the character tests
// do for every unit of the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.hpp"
#include "fuzz_locale.hpp"
#include "strings/plain_forms.hpp"
#include "tnlangJP.h"

namespace {

using namespace tnlang::fuzz;
namespace plain = tnlang::strings::plain;

void run(const std::string& text)
{
    const auto s = exact_string(text);
    check(st_isdstring(s.get()) == plain::isdstring(s.get()), "st_isdstring");
    check(st_isastring(s.get()) == plain::isastring(s.get()), "st_isastring");
    for (const char c : text) {
        check(st_isdchar(c) == plain::isdchar(c), "st_isdchar");
        check(st_isachar(c) == plain::isachar(c), "st_isachar");
    }
}

void run(const std::wstring& text)
{
    const auto s = exact_string(text);
    check(st_wisdstring(s.get()) == plain::wisdstring(s.get()), "st_wisdstring");
    check(st_wisastring(s.get()) == plain::wisastring(s.get()), "st_wisastring");
    for (const wchar_t c : text) {
        check(st_wisdchar(c) == plain::wisdchar(c), "st_wisdchar");
        check(st_wisachar(c) == plain::wisachar(c), "st_wisachar");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const auto choices = input.take<std::uint8_t>();
    use_locale(choices & 0x03);
    if (choices & 0x04)
        run(up_to_nul(decode_units(input.rest())));
    else
        run(up_to_nul(as_narrow(input.rest())));
    return 0;
}

// Fuzzes the whole-string case changes, narrow and wide, against their
// plain forms.
//
// Input: one byte of choices (bits 0 and 1: the locale; bit 2: wide), then
// the text: bytes for narrow, units as decode_units() reads them for wide.
// The buffer holds every unit of the input and a NUL, in an allocation of
// exactly that size; the text is what comes before the first NUL.
//
// Checked on every input: st_strupper, st_strlower and st_flipcase (or
// st_wstrupper, st_wstrlower and st_wflipcase) store the reference's
// mapping of the text, touch nothing behind its terminator, and the first
// two return the string.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "fuzz_locale.hpp"
#include "strings/plain_forms.hpp"
#include "tnlangJP.h"

namespace {

using namespace tnlang::fuzz;
namespace plain = tnlang::strings::plain;

// A plain form as a mapping of a text: applied to a copy of it.
template <class Unit, class Form> auto reference(Form form)
{
    return [form](std::basic_string<Unit> s) {
        form(s.data());
        return s;
    };
}

// Runs edit on a copy of buffer and checks it against reference.
template <class Unit, class Edit, class Reference>
void check_edit(const std::basic_string<Unit>& buffer, Edit edit, Reference expected_of, const char* what)
{
    const auto copy = exact_string(buffer);
    edit(copy.get());
    const std::basic_string<Unit> text = up_to_nul(buffer);
    const std::basic_string<Unit> expected = expected_of(text) + buffer.substr(text.size());
    check(std::equal(expected.begin(), expected.end(), copy.get()) && copy[buffer.size()] == Unit(0), what);
}

template <class Unit, class Entry> auto returns_s(Entry entry)
{
    return [entry](Unit* s) { check(entry(s) == s, "returns the string"); };
}

void run(const std::string& buffer)
{
    check_edit(buffer, returns_s<char>(st_strupper), reference<char>(plain::strupper), "st_strupper");
    check_edit(buffer, returns_s<char>(st_strlower), reference<char>(plain::strlower), "st_strlower");
    check_edit(buffer, st_flipcase, reference<char>(plain::flipcase), "st_flipcase");
}

void run(const std::wstring& buffer)
{
    check_edit(buffer, returns_s<wchar_t>(st_wstrupper), reference<wchar_t>(plain::wstrupper), "st_wstrupper");
    check_edit(buffer, returns_s<wchar_t>(st_wstrlower), reference<wchar_t>(plain::wstrlower), "st_wstrlower");
    check_edit(buffer, st_wflipcase, reference<wchar_t>(plain::wflipcase), "st_wflipcase");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const auto choices = input.take<std::uint8_t>();
    use_locale(choices & 0x03);
    if (choices & 0x04)
        run(decode_units(input.rest()));
    else
        run(as_narrow(input.rest()));
    return 0;
}

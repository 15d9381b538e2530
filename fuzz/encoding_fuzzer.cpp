// Fuzzes the UTF-8 and wide conversions on random bytes, units and bounds.
//
// Input: one byte choosing the conversion (bits 0 and 1) and, in the bits
// above, the code page, the variant and a NULL destination, two bytes of
// count or size (little-endian, modulo 4096), then the data: the bytes
// themselves for the conversions to wide, units (as decode_units() reads
// them) for the conversions to UTF-8.  Each is cut at its first NUL.
//
// Checked on every input, against the plain UTF-8 forms of the module
// (encoding/utf8_encode.hpp) and a plain decoder: the text
// delivered and its terminator; nothing written outside the output (its own
// allocation of exactly count units, count + 1 for the marker variant, or
// size bytes) and nothing behind the terminator touched; nothing read
// beyond the count, or beyond the input's terminator; a unit that is no
// scalar value gives the range error and leaves the output alone (and
// st_wisunicode says so beforehand), and no exception leaks anything
// (LeakSanitizer watches the fuzz build).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "encoding/utf8_encode.hpp"
#include "fuzz_input.hpp"
#include "tnlangJP.h"
#include "utf8_reference.hpp"

namespace {

using namespace tnlang::fuzz;
namespace plain = tnlang::encoding::plain;
using tnlang::encoding::Cut;

constexpr unsigned int bound_limit = 4096;
constexpr wchar_t wide_canary = static_cast<wchar_t>(0x7E7E7E7E);
constexpr char narrow_canary = '\x7E';
constexpr int utf8_code_page = 65001;
const int other_code_pages[] = {932, 0, -1, 65000};

enum Conversion : std::uint8_t { to_wide, to_wide_usercp, to_narrow, path_to_narrow };

// in and its terminator, cut to limit bytes, in an allocation of exactly
// that size, so that reading further is caught.
std::unique_ptr<char[]> readable_input(const std::string& in, std::size_t limit)
{
    return exact_buffer(std::min(in.size() + 1, limit), in);
}

// What st_char_to_wchar must leave in out[0, count).
void check_converted(const wchar_t* out, const std::string& in, unsigned int count)
{
    const std::wstring expected = decode_valid_prefix(in.substr(0, count));
    check(std::equal(expected.begin(), expected.end(), out), "converted units");
    if (expected.size() < count) {
        check(out[expected.size()] == L'\0', "terminated when fewer than count units");
        check(untouched(out, expected.size() + 1, count, wide_canary), "nothing behind the NUL");
    }
}

void fuzz_to_wide(const std::string& text, unsigned int count)
{
    // count bounds the reading: no terminator is needed within count bytes.
    const auto in = readable_input(text, count);
    const auto out = exact_buffer<wchar_t>(count, {}, wide_canary);
    check(st_char_to_wchar(out.get(), in.get(), count) == out.get(), "returns out");
    check_converted(out.get(), text, count);
}

// Bytes that the byte-order-mark test looks at: up to the first mismatch.
std::size_t mark_bytes_examined(const std::string& text)
{
    static const char mark[] = "\xEF\xBB\xBF";
    std::size_t examined = 0;
    while (examined < 3) {
        const char byte = examined < text.size() ? text[examined] : '\0';
        ++examined;
        if (byte != mark[examined - 1])
            break;
    }
    return examined;
}

void fuzz_to_wide_usercp(const std::string& text, unsigned int count, std::uint8_t choice)
{
    const bool utf8 = (choice & 1) == 0;
    const int code_page = utf8 ? utf8_code_page : other_code_pages[(choice >> 1) % 4];
    const bool marked = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const std::size_t skipped = marked ? 3 : 0;
    const auto in = readable_input(text, std::max(mark_bytes_examined(text), skipped + count));
    const auto out = exact_buffer<wchar_t>(count + 1, {}, wide_canary);

    wchar_t* const result = st_char_to_wchar_usercp(out.get(), in.get(), count, code_page);
    if (!utf8) {
        check(result == out.get() && out[0] == L'\0', "other code pages store a lone NUL");
        check(untouched(out.get(), 1, count + 1, wide_canary), "other code pages convert nothing");
        return;
    }
    check(result == out.get() + 1, "returns the unit behind the marker");
    check(out[0] == static_cast<wchar_t>(0xFFFE), "marker in unit 0");
    check_converted(out.get() + 1, text.substr(skipped), count);
}

// The plain form's bytes for the first length units within room.
std::string plainly_encoded(const std::wstring& units, std::size_t length, std::size_t room, Cut cut)
{
    std::string bytes(room, '\0');
    bytes.resize(static_cast<std::size_t>(plain::encode_within(units.data(), length, bytes.data(), room, cut) -
                                          bytes.data()));
    return bytes;
}

// The UTF-8 form of units, or nothing when one of them is no scalar value.
std::optional<std::string> encoded(const std::wstring& units)
{
    if (!plain::all_scalar_values(units.data(), units.size()))
        return std::nullopt;
    return plainly_encoded(units, units.size(), 4 * units.size(), Cut::at_byte);
}

void fuzz_to_narrow(const std::wstring& units, unsigned int size, std::uint8_t choice)
{
    const auto src = exact_string(units);
    const bool null_dst = choice & 0x08;
    const auto buffer = exact_buffer<char>(size, {}, narrow_canary);
    char* const dst = null_dst ? nullptr : buffer.get();
    const std::optional<std::string> expected = encoded(units);
    check(st_wisunicode(src.get()) == (expected ? 1 : 0), "the check tells which texts convert");
    char* result = nullptr;
    try {
        switch (choice % 3) {
        case 0: result = st_wchar_to_char(dst, src.get(), size); break;
        case 1: result = st_wchar_to_char_cp(dst, src.get(), size, choice); break;
        default: result = st_wchar_to_char_usercp(dst, src.get(), size, -choice); break;
        }
    } catch (const std::range_error& error) {
        check(!expected, "range error only for a unit that is no scalar value");
        check(std::strcmp(error.what(), "wstring_convert: to_bytes error") == 0,
              "range error message");
        check(untouched(buffer.get(), 0, size, narrow_canary), "dst unwritten on a range error");
        return;
    }
    check(expected.has_value(), "a unit that is no scalar value throws");
    check(result == dst, "returns dst");
    if (dst == nullptr || size == 0) {
        check(untouched(buffer.get(), 0, size, narrow_canary), "NULL dst writes nothing");
        return;
    }
    const std::size_t stored = std::min<std::size_t>(expected->size(), size - 1);
    check(expected->compare(0, stored, dst, stored) == 0, "UTF-8 cut at a byte to size - 1");
    check(dst[stored] == '\0', "terminated");
    check(untouched(dst, stored + 1, size, narrow_canary), "nothing behind the NUL");
}

// The path's UTF-8 form up to its first unit that is no scalar value, cut
// before the first character that would pass size - 1 bytes.
std::string expected_path(const std::wstring& units, unsigned int size)
{
    return plainly_encoded(units, std::min<std::size_t>(units.size(), size - 1), size - 1, Cut::at_character);
}

void fuzz_path(const std::wstring& units, unsigned int size, std::uint8_t choice)
{
    const auto path = exact_string(units);
    const bool null_dst = choice & 0x08;
    const auto buffer = exact_buffer<char>(size, {}, narrow_canary);
    char* const dst = null_dst ? nullptr : buffer.get();
    check(st_wcharpath_to_charpath(dst, path.get(), size) == dst, "returns dst");
    if (dst == nullptr || size == 0) {
        check(untouched(buffer.get(), 0, size, narrow_canary), "NULL dst writes nothing");
        return;
    }
    const std::string expected = expected_path(units, size);
    check(expected.compare(0, expected.size(), dst, expected.size()) == 0,
          "path cut at whole characters");
    check(dst[expected.size()] == '\0', "terminated");
    check(untouched(dst, expected.size() + 1, size, narrow_canary), "nothing behind the NUL");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const auto selector = input.take<std::uint8_t>();
    const unsigned int bound = input.take<std::uint16_t>() % bound_limit;
    const auto choice = static_cast<std::uint8_t>(selector >> 2);
    const std::vector<std::uint8_t> rest = input.rest();
    switch (static_cast<Conversion>(selector & 3)) {
    case to_wide:
        fuzz_to_wide(up_to_nul(as_narrow(rest)), bound);
        break;
    case to_wide_usercp:
        fuzz_to_wide_usercp(up_to_nul(as_narrow(rest)), bound, choice);
        break;
    case to_narrow:
        fuzz_to_narrow(up_to_nul(decode_units(rest)), bound, choice);
        break;
    case path_to_narrow:
        fuzz_path(up_to_nul(decode_units(rest)), bound, choice);
        break;
    }
    return 0;
}

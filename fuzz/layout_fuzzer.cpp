// Fuzzes the field layout, word and trimming functions, narrow and wide.
//
// Input: one byte choosing the function (low four bits), narrow or wide
// (bit 4) and a variant (bit 5: dst is src itself where they may overlap;
// bit 6: a NULL pointer where one is allowed), four bytes of argument (the
// size modulo 4096, a count, a field number or the unit to trim), four
// bytes of trimming flags, then the text: bytes for the narrow functions,
// units (as decode_units() reads them) for the wide ones.  The text is cut
// at its first NUL, except for the longest word, which takes every unit.
//
// Checked on every input: the result equals a plain reference computation
// of what each function promises; every buffer is its own allocation of
// exactly the units the function may use (size units, or the result and
// its NUL), so AddressSanitizer reports any access beyond it, and no unit
// behind the terminator is touched.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "tnlangJP.h"

namespace {

using namespace tnlang::fuzz;

constexpr unsigned int size_limit = 4096;

enum Function : std::uint8_t {
    adapt_length, center, spaces, last_part, field, longest_word,
    trim, skip_leading, skip_trailing, skip_suffix, function_count
};

struct Arguments {
    std::uint32_t value;
    std::int32_t flags;
    bool overlap;
    bool null_pointer;
};

template <class Unit> struct Entries;

template <> struct Entries<char> {
    static constexpr auto adapt_length = st_adapt_length;
    static constexpr auto center = st_center_string;
    static constexpr auto spaces = st_space_string;
    static constexpr auto last_part = st_copy_last_part;
    static constexpr auto longest_word = st_get_longest_word;
    static constexpr auto skip_leading = st_skip_leading_spaces;
    static constexpr auto skip_trailing = st_skip_trailing_spaces;
    static constexpr auto skip_suffix = st_skip_trailing_semicolon1;
    // Only the low 8 bits of ch count.
    static char trim_unit(std::uint32_t ch) { return static_cast<char>(ch); }
    static int trim(std::uint32_t ch, char* dst, const char* src, int flags)
    {
        return st_trim_char(static_cast<int>(ch), dst, src, flags);
    }
    static std::string text(const std::vector<std::uint8_t>& bytes) { return as_narrow(bytes); }
    static constexpr char canary = '\x7E';
};

template <> struct Entries<wchar_t> {
    static constexpr auto adapt_length = st_wadapt_length;
    static constexpr auto center = st_wcenter_string;
    static constexpr auto spaces = st_wspace_string;
    static constexpr auto last_part = st_wcopy_last_part;
    static constexpr auto longest_word = st_wget_longest_word;
    static constexpr auto skip_leading = st_wskip_leading_spaces;
    static constexpr auto skip_trailing = st_wskip_trailing_spaces;
    static constexpr auto skip_suffix = st_wskip_trailing_semicolon1;
    static wchar_t trim_unit(std::uint32_t ch) { return static_cast<wchar_t>(ch); }
    static int trim(std::uint32_t ch, wchar_t* dst, const wchar_t* src, int flags)
    {
        return st_trim_charW(trim_unit(ch), dst, src, flags);
    }
    static std::wstring text(const std::vector<std::uint8_t>& bytes) { return decode_units(bytes); }
    static constexpr wchar_t canary = static_cast<wchar_t>(0x7E7E7E7E);
};

template <class Unit> using Text = std::basic_string<Unit>;

template <class Unit>
void check_holds(const Unit* buffer, std::size_t units, const Text<Unit>& expected,
                 const char* what)
{
    check(holds(buffer, units, expected, Entries<Unit>::canary), what);
}

// dst starts with expected and its NUL (dst shares its buffer with src).
template <class Unit>
void check_starts(const Unit* dst, const Text<Unit>& expected, const char* what)
{
    const bool starts = std::equal(expected.begin(), expected.end(), dst);
    check(starts && dst[expected.size()] == Unit(0), what);
}

// The string in buffer, once text, now ends at kept: the units before are
// text's, those removed are NUL or as they were, the old terminator stays.
template <class Unit>
void check_cut(const Unit* buffer, const Text<Unit>& text, std::size_t kept, const char* what)
{
    check(std::equal(text.begin(), text.begin() + kept, buffer) && buffer[kept] == Unit(0), what);
    for (std::size_t i = kept + 1; i < text.size(); ++i)
        check(buffer[i] == Unit(0) || buffer[i] == text[i], what);
    check(buffer[text.size()] == Unit(0), what);
}

template <class Unit> void fuzz_adapt_length(const Text<Unit>& text, unsigned int size)
{
    // The buffer holds the text as far as it fits, its NUL if that fits too.
    const auto buf = exact_buffer(size, text + Unit(0), Entries<Unit>::canary);
    check(Entries<Unit>::adapt_length(buf.get(), size) == buf.get(), "adapt_length returns buf");
    if (size == 0)
        return;
    Text<Unit> expected = text.substr(0, size - 1);
    expected.resize(size - 1, Unit(' '));
    check_holds(buf.get(), size, expected, "adapt_length: exactly size - 1 units");
}

template <class Unit> void fuzz_center(const Text<Unit>& text, unsigned int size)
{
    const auto src = exact_string(text);
    const auto dst = exact_buffer<Unit>(size, {}, Entries<Unit>::canary);
    check(Entries<Unit>::center(dst.get(), src.get(), size) == dst.get(), "center returns dst");
    if (size == 0)
        return;
    const std::size_t even_length = text.size() + text.size() % 2;
    const std::size_t margin = even_length <= size ? (size - even_length) / 2 : 0;
    Text<Unit> expected = Text<Unit>(margin, Unit(' ')) + text;
    expected.resize(size - 1, Unit(' '));
    check_holds(dst.get(), size, expected, "center: margin from the even length");
}

template <class Unit> void fuzz_spaces(unsigned int size)
{
    const auto buf = exact_buffer<Unit>(size, {}, Entries<Unit>::canary);
    check(Entries<Unit>::spaces(buf.get(), size) == buf.get(), "space_string returns buf");
    if (size != 0)
        check_holds(buf.get(), size, Text<Unit>(size - 1, Unit(' ')), "space_string: spaces");
}

template <class Unit> void fuzz_last_part(const Text<Unit>& text, std::uint32_t n, bool in_place)
{
    const auto src = exact_string(text);
    const Text<Unit> expected = text.substr(text.size() - std::min<std::size_t>(text.size(), n));
    const auto own = exact_buffer<Unit>(expected.size() + 1, {}, Entries<Unit>::canary);
    Unit* const dst = in_place ? src.get() : own.get();
    check(Entries<Unit>::last_part(dst, src.get(), n) == dst, "copy_last_part returns dst");
    check_starts(dst, expected, "copy_last_part: the last n units");
}

// Field n (below 1: field 1) of text, each tab, space or comma ending one.
std::string reference_field(const std::string& text, std::int32_t n)
{
    const std::int64_t wanted = std::max<std::int64_t>(n, 1);
    std::int64_t number = 1;
    std::string current;
    for (const char c : text) {
        if (c == '\t' || c == ' ' || c == ',') {
            if (number == wanted)
                return current;
            ++number;
            current.clear();
        } else {
            current += c;
        }
    }
    return number == wanted ? current : std::string();
}

void fuzz_field(const std::string& text, std::int32_t n, bool in_place)
{
    const auto src = exact_string(text);
    const std::string expected = reference_field(text, n);
    const auto own = exact_buffer<char>(expected.size() + 1, {}, Entries<char>::canary);
    char* const dst = in_place ? src.get() : own.get();
    check(st_nsplit(dst, src.get(), n) == dst, "nsplit returns dst");
    check_starts(dst, expected, "nsplit: field n");
}

// Every unit is examined, a NUL among them included; the buffer has no
// terminator, so the count alone must stop the scan.
template <class Unit> void fuzz_longest_word(const Text<Unit>& units)
{
    const auto s = exact_buffer(units.size(), units);
    std::size_t best = 0;
    std::size_t best_length = 0;
    std::size_t word = 0;
    for (std::size_t i = 0; i <= units.size(); ++i) {
        if (i < units.size() && units[i] != Unit(' '))
            continue;
        if (i - word > best_length)
            best = word, best_length = i - word;
        word = i + 1;
    }
    auto n = static_cast<unsigned int>(units.size());
    const Unit* const result = Entries<Unit>::longest_word(s.get(), &n);
    check(result == s.get() + best && n == best_length, "get_longest_word: leftmost longest word");
}

template <class Unit> void fuzz_trim(const Text<Unit>& text, const Arguments& a)
{
    const Unit ch = Entries<Unit>::trim_unit(a.value);
    std::size_t first = 0;
    std::size_t last = text.size();
    if (a.flags & 1)
        while (first < last && text[first] == ch)
            ++first;
    if (a.flags & 2)
        while (last > first && text[last - 1] == ch)
            --last;
    const Text<Unit> expected = text.substr(first, last - first);
    check(expected.size() <= text.size(), "trim: never longer than src");

    const auto src = exact_string(text);
    const auto own = exact_buffer<Unit>(expected.size() + 1, {}, Entries<Unit>::canary);
    Unit* const dst = a.null_pointer ? nullptr : a.overlap ? src.get() : own.get();
    check(Entries<Unit>::trim(a.value, dst, src.get(), a.flags) == 1, "trim returns 1");
    if (dst == own.get())
        check_holds(dst, expected.size() + 1, expected, "trim: src without the runs of ch");
    else if (dst != nullptr)
        check_starts(dst, expected, "trim in place: src without the runs of ch");
    else
        check(std::equal(text.begin(), text.end(), src.get()), "trim: NULL dst writes nothing");
}

template <class Unit> void fuzz_skip_leading(const Text<Unit>& text, bool null_pointer)
{
    const auto s = exact_string(text);
    const Unit* const result = Entries<Unit>::skip_leading(null_pointer ? nullptr : s.get());
    if (null_pointer) {
        check(result == nullptr, "skip_leading_spaces: NULL gives NULL");
        return;
    }
    const std::size_t spaces = std::min(text.find_first_not_of(Unit(' ')), text.size());
    check(result == s.get() + spaces, "skip_leading_spaces: the first unit that is no space");
    check(std::equal(text.begin(), text.end(), s.get()), "skip_leading_spaces: s unchanged");
}

template <class Unit> void fuzz_skip_trailing(const Text<Unit>& text)
{
    const auto s = exact_string(text);
    Entries<Unit>::skip_trailing(s.get());
    std::size_t kept = text.size();
    while (kept > 1 && text[kept - 1] == Unit(' '))
        --kept;
    check_cut(s.get(), text, kept, "skip_trailing_spaces: all but a first unit");
}

template <class Unit> void fuzz_skip_suffix(const Text<Unit>& text)
{
    const auto s = exact_string(text);
    Entries<Unit>::skip_suffix(s.get());
    const std::size_t length = text.size();
    const bool suffixed =
        length >= 3 && text[length - 2] == Unit(';') && text[length - 1] == Unit('1');
    check_cut(s.get(), text, suffixed ? length - 2 : length, "skip_trailing_semicolon1");
}

template <class Unit>
void fuzz(Function function, const std::vector<std::uint8_t>& data, const Arguments& a)
{
    const Text<Unit> units = Entries<Unit>::text(data);
    const Text<Unit> text = up_to_nul(units);
    const unsigned int size = a.value % size_limit;
    switch (function) {
    case adapt_length: fuzz_adapt_length(text, size); break;
    case center: fuzz_center(text, size); break;
    case spaces: fuzz_spaces<Unit>(size); break;
    case last_part: fuzz_last_part(text, a.value, a.overlap); break;
    // Narrow only: the field takes the bytes whatever the wide bit says.
    case field:
        fuzz_field(up_to_nul(as_narrow(data)), static_cast<std::int32_t>(a.value), a.overlap);
        break;
    case longest_word: fuzz_longest_word(units); break;
    case trim: fuzz_trim(text, a); break;
    case skip_leading: fuzz_skip_leading(text, a.null_pointer); break;
    case skip_trailing: fuzz_skip_trailing(text); break;
    case skip_suffix: fuzz_skip_suffix(text); break;
    default: break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const auto selector = input.take<std::uint8_t>();
    Arguments arguments{};
    arguments.value = input.take<std::uint32_t>();
    arguments.flags = input.take<std::int32_t>();
    arguments.overlap = selector & 0x20;
    arguments.null_pointer = selector & 0x40;
    const auto function = static_cast<Function>((selector & 0x0F) % function_count);
    if (selector & 0x10)
        fuzz<wchar_t>(function, input.rest(), arguments);
    else
        fuzz<char>(function, input.rest(), arguments);
    return 0;
}

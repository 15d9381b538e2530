// Fuzzes the six retrieval entries on random labels and sizes.
//
// Input: one byte choosing the entry (bit 3: a NULL buffer for the
// whole-text entries), four bytes of label (any 32-bit value), two bytes of
// size (0 to 65535), two bytes of the length of the string that the append
// entries extend; the remaining bytes, repeated, make that string's units.
//
// Checked on every input: each entry stores the label's text as converting
// its catalogue record would deliver it (the first 300 bytes, cut to 298
// units; empty without a record), cut to the room, with the newline rules
// and the count it promises; the buffer is its own allocation of exactly
// size units (300 for the whole-text entries), so AddressSanitizer reports
// any access beyond it, and no unit behind the terminator is touched.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "tnlangJP.h"
#include "utf8_reference.hpp"

namespace {

using namespace tnlang::fuzz;

constexpr wchar_t canary = static_cast<wchar_t>(0x7E7E7E7E);
constexpr std::size_t whole_text_units = 300;
constexpr std::size_t bytes_converted = 300;
constexpr std::size_t longest_text = 298;

enum Entry : std::uint8_t {
    get_string, get_string_ret, copy, copy_ret, append, append_ret, entry_count
};

// The first record's text for label, as the lookup converts and cuts it.
std::wstring delivered_text(MessageLabel_t label)
{
    const MessageRecord_t* const end = TarnText + msg_get_number_of_messages();
    const MessageRecord_t* const record =
        std::find_if(TarnText, end, [label](const MessageRecord_t& r) { return r.label == label; });
    if (record == end)
        return {};
    const std::string bytes(record->text, strnlen(record->text, bytes_converted));
    std::wstring text = decode_valid_prefix(bytes);
    text.resize(std::min(text.size(), longest_text));
    return text;
}

std::wstring with_newline(std::wstring text)
{
    if (text.empty() || text.back() != L'\n')
        text += L'\n';
    return text;
}

void check_holds(const wchar_t* buffer, std::size_t units, const std::wstring& expected,
                 const char* what)
{
    check(holds(buffer, units, expected, canary), what);
}

void fuzz_whole_text(Entry entry, MessageLabel_t label, bool null_buffer, const std::wstring& text)
{
    const auto buffer = exact_buffer<wchar_t>(whole_text_units, {}, canary);
    wchar_t* const target = null_buffer ? nullptr : buffer.get();
    wchar_t* const result = entry == get_string ? tlng_get_string(target, label)
                                                : tlng_get_string_ret(target, label);
    check(result == target, "returns buffer");
    if (null_buffer) {
        check(untouched(buffer.get(), 0, whole_text_units, canary), "NULL buffer");
        return;
    }
    check_holds(buffer.get(), whole_text_units, entry == get_string ? text : with_newline(text),
                "the whole text in 300 units");
}

// What storing text into size units leaves, with or without the newline
// that is always appended; the count returned is its length.
std::wstring stored_text(const std::wstring& text, unsigned int size, bool newline)
{
    const std::size_t room = size - 1 - (newline ? 1 : 0);
    std::wstring stored = text.substr(0, room);
    if (newline)
        stored += L'\n';
    return stored;
}

void fuzz_copy(bool newline, MessageLabel_t label, unsigned short size, const std::wstring& text)
{
    const auto dst = exact_buffer<wchar_t>(size, {}, canary);
    const unsigned short result = newline ? tlng_strncpy_ret(dst.get(), size, label)
                                          : tlng_strncpy(dst.get(), size, label);
    if (size <= (newline ? 1u : 0u)) {
        check(result == 0 && untouched(dst.get(), 0, size, canary), "no room: nothing written");
        return;
    }
    const std::wstring expected = stored_text(text, size, newline);
    check(result == expected.size(), "returns the units stored");
    check_holds(dst.get(), size, expected, "copy cut to size - 1");
}

void fuzz_append(bool newline, MessageLabel_t label, unsigned short size, const std::wstring& text,
                 const std::wstring& prefix)
{
    // A string that fills size units or more sits in a larger buffer, which
    // the entry must leave alone.
    const std::size_t units = std::max<std::size_t>(size, prefix.size() + 1);
    const std::wstring initial = prefix + L'\0';
    const auto str = exact_buffer(units, initial, canary);
    const unsigned short result = newline ? tlng_strncat_ret(str.get(), size, label)
                                          : tlng_strncat(str.get(), size, label);
    const std::size_t room = size > prefix.size() ? size - prefix.size() : 0;
    if (room == 0 || (newline && room == 1)) {
        check(result == (room == 0 ? 0 : prefix.size()), "no room: the promised count");
        check_holds(str.get(), units, prefix, "no room: the string unchanged");
        return;
    }
    const std::wstring expected =
        prefix + stored_text(text, static_cast<unsigned int>(room), newline);
    check(result == expected.size(), "returns the new length");
    check_holds(str.get(), units, expected, "append cut to size - 1");
}

// length units repeating the seed's bytes; a zero byte becomes 'x'.
std::wstring make_prefix(const std::vector<std::uint8_t>& seed, std::size_t length)
{
    std::wstring pattern(seed.begin(), seed.end());
    std::replace(pattern.begin(), pattern.end(), L'\0', L'x');
    if (pattern.empty())
        pattern = L"x";
    std::wstring prefix;
    prefix.reserve(length + pattern.size());
    while (prefix.size() < length)
        prefix += pattern;
    prefix.resize(length);
    return prefix;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const auto selector = input.take<std::uint8_t>();
    const auto label = static_cast<MessageLabel_t>(input.take<std::int32_t>());
    const auto bound = input.take<std::uint16_t>();
    const auto prefix_length = input.take<std::uint16_t>();

    const std::wstring text = delivered_text(label);
    switch (static_cast<Entry>((selector & 7) % entry_count)) {
    case get_string:
    case get_string_ret:
        fuzz_whole_text(static_cast<Entry>(selector & 1), label, selector & 8, text);
        break;
    case copy:
    case copy_ret:
        fuzz_copy(selector & 1, label, bound, text);
        break;
    case append:
    case append_ret:
        fuzz_append(selector & 1, label, bound, text, make_prefix(input.rest(), prefix_length));
        break;
    default:
        break;
    }
    return 0;
}

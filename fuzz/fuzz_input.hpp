// Pieces shared by the fuzz targets: reading the arguments off the front of
// an input, decoding the rest into units, and exact-size copies so that
// AddressSanitizer reports any access beyond a bound.
#ifndef TNLANG_FUZZ_FUZZ_INPUT_HPP
#define TNLANG_FUZZ_FUZZ_INPUT_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tnlang::fuzz {

// A broken promise: names it and aborts, which libFuzzer and the replay
// test both report as a failure.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what)
{
    if (!holds)
        fail(what);
}

// Hands out the input's leading bytes as little-endian numbers (0 once the
// input is used up); what is left over is the data.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : next_(data), end_(data + size) {}

    template <class Number> Number take()
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(Number) && next_ != end_; ++i)
            value |= std::uint64_t{*next_++} << (8 * i);
        return static_cast<Number>(value);
    }

    std::vector<std::uint8_t> rest() const { return {next_, end_}; }

private:
    const std::uint8_t* next_;
    const std::uint8_t* end_;
};

// Units from bytes: a byte below 0xF0 is one unit, a byte from 0xF0 up takes
// the next four bytes as one 32-bit unit, so that surrogates and values
// beyond Unicode are as easy to reach as ASCII.
inline std::wstring decode_units(const std::vector<std::uint8_t>& bytes)
{
    std::wstring units;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::uint32_t unit = bytes[i];
        if (unit >= 0xF0 && bytes.size() - i > 4) {
            std::memcpy(&unit, bytes.data() + i + 1, sizeof unit);
            i += 4;
        }
        units.push_back(static_cast<wchar_t>(unit));
    }
    return units;
}

// text up to its first NUL.
template <class Unit> std::basic_string<Unit> up_to_nul(std::basic_string<Unit> text)
{
    text.resize(std::find(text.begin(), text.end(), Unit(0)) - text.begin());
    return text;
}

inline std::string as_narrow(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// An allocation of exactly count units, the first units taken from text and
// the others set to filler.  A count of 0 still gives a distinct allocation,
// which nothing may touch.
template <class Unit>
std::unique_ptr<Unit[]> exact_buffer(std::size_t count, const std::basic_string<Unit>& text = {},
                                     Unit filler = Unit(0))
{
    std::unique_ptr<Unit[]> buffer(new Unit[count]);
    const std::size_t copied = std::min(count, text.size());
    std::copy_n(text.begin(), copied, buffer.get());
    std::fill(buffer.get() + copied, buffer.get() + count, filler);
    return buffer;
}

// text and its terminator in an allocation of exactly that size.
template <class Unit> std::unique_ptr<Unit[]> exact_string(const std::basic_string<Unit>& text)
{
    return exact_buffer(text.size() + 1, text);
}

// True when units [from, to) of buffer all hold canary.  Compared as one
// block: a loop over the units would be traced unit by unit in the fuzz
// build and slow it down for large buffers.
template <class Unit>
bool untouched(const Unit* buffer, std::size_t from, std::size_t to, Unit canary)
{
    if (from >= to)
        return true;
    const std::basic_string<Unit> canaries(to - from, canary);
    return std::memcmp(buffer + from, canaries.data(), canaries.size() * sizeof(Unit)) == 0;
}

// True when buffer of units units holds expected and its NUL, and canary
// in every unit behind them.
template <class Unit>
bool holds(const Unit* buffer, std::size_t units, const std::basic_string<Unit>& expected,
           Unit canary)
{
    return expected.size() < units && std::equal(expected.begin(), expected.end(), buffer) &&
           buffer[expected.size()] == Unit(0) &&
           untouched(buffer, expected.size() + 1, units, canary);
}

} // namespace tnlang::fuzz

#endif

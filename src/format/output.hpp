// Where the wide format engine's text goes: the output position and the
// unit kept for the terminator.
#ifndef TNLANG_FORMAT_OUTPUT_HPP
#define TNLANG_FORMAT_OUTPUT_HPP

#include <cstddef>
#include <cstdint>
#include <cwchar>

#include "format/literal_run.hpp"
#include "format/long_text.hpp"
#if TNLANG_VECTOR_PATHS
#include "format/x86_64/text_blocks.hpp"
#endif

namespace tnlang::format {

// Holds a buffer of room + 1 units.  The engine measures each piece of text
// against room() once and then stores it with the unchecked writes below:
// one check per directive does what a check on every unit did.
class Output {
public:
    Output(wchar_t* buf, std::uint32_t room) : at_(buf), last_(buf + room) {}

    std::uint32_t room() const { return static_cast<std::uint32_t>(last_ - at_); }
    bool full() const { return at_ == last_; }
    wchar_t* position() const { return at_; }

    // The writes below need count units of room.
    void put(wchar_t unit) { *at_++ = unit; }
    // A fill of a few units is stored unit by unit; a longer one (a string's
    // or a character's wide field) in one wmemset call.  Forced inline, so
    // that the Output stays in registers across the engine loop.
    [[gnu::always_inline]] void fill(wchar_t unit, std::uint32_t count)
    {
        if (__builtin_expect(count > short_fill_units, 0)) {
            at_ = fill_long(at_, unit, count);
            return;
        }
        for (; count != 0; --count)
            *at_++ = unit;
    }
    // A fill stored unit by unit whatever its length, for a number's field,
    // whose fill is rarely more than a few units.
    void fill_short(wchar_t unit, std::uint32_t count)
    {
        for (; count != 0; --count)
            *at_++ = unit;
    }
    void skip(std::uint32_t count) { at_ += count; }

    // Copies a run of literal format text, whose first unit is text, up to
    // the next '%' or the terminator, and no further than the room; the
    // format is read exactly as far as the engine's text gets.
    const wchar_t* copy_literal(const wchar_t* p)
    {
#if TNLANG_VECTOR_PATHS
        return blocks::copy_literal(at_, last_, p);
#else
        return plain::copy_literal(at_, last_, p);
#endif
    }

    // Copies text up to its terminator, at most limit units, and returns the
    // number copied.  The first units are copied while looking for the
    // terminator, each read only once the one before it proved to be text
    // and within the limit: most strings of the catalogue's texts are short.
    // Where the limit leaves room for all of those, they are copied unrolled,
    // with no test of the limit.  A string still going after them is handed
    // to copy_long_text, which measures the rest and copies it in bulk.
    template <class Unit, class Widen> std::uint32_t copy_text(const Unit* text, std::uint32_t limit, Widen widen)
    {
        if (__builtin_expect(limit < fused_text_units, 0)) {
            const wchar_t* const first = at_;
            for (; limit != 0 && *text != Unit(0); --limit)
                *at_++ = widen(*text++);
            return static_cast<std::uint32_t>(at_ - first);
        }
#pragma GCC unroll 8
        for (std::uint32_t i = 0; i < fused_text_units; ++i) {
            const Unit unit = text[i];
            if (unit == Unit(0)) {
                at_ += i;
                return i;
            }
            at_[i] = widen(unit);
        }
        at_ += fused_text_units;
        if (__builtin_expect(limit == fused_text_units, 0))
            return limit;
        const auto rest =
            static_cast<std::uint32_t>(copy_long_text(at_, text + fused_text_units, limit - fused_text_units));
        at_ += rest;
        return fused_text_units + rest;
    }

    void terminate() { *at_ = L'\0'; }

private:
    // Strings up to this many units are copied in the pass that looks for
    // their terminator.
    static constexpr std::uint32_t fused_text_units = 8;
    static constexpr std::uint32_t short_fill_units = 8;

    [[gnu::cold, gnu::noinline]] static wchar_t* fill_long(wchar_t* at, wchar_t unit, std::uint32_t count)
    {
        return std::wmemset(at, unit, count) + count;
    }

    wchar_t* at_;
    wchar_t* const last_;
};

} // namespace tnlang::format

#endif

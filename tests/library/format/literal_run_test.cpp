// The engine's copy of a literal run against its plain form, at every room
// from 1 to 40 and every run length from 1 to 40: the same units stored,
// the same stop, nothing written past the room and nothing of the format
// read past the unit that ends the run.  A room of 0 never gets here: the
// engine tests that the output is full before it reads the format.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "format/literal_run.hpp"
#include "format/output.hpp"
#include "support/guarded.hpp"

using tnlang::testing::Guarded;

namespace {

constexpr wchar_t canary = static_cast<wchar_t>(0x7E7E7E7E);

// Run text with units just below and above '%', text beyond ASCII and a
// unit beyond Unicode, none of which ends a run.
wchar_t run_unit(std::size_t i)
{
    static const wchar_t units[] = L"Disc 1 !$&\x30c7\x30a3\x10025\x7FFFFFFF(track)";
    return units[i % (sizeof units / sizeof units[0] - 1)];
}

struct Copied {
    std::wstring text;
    std::ptrdiff_t stop;
};

// The run of length units, then end (none: the format's last readable unit
// is the run's last), in a format that ends at a guard page; the output of
// room units ends at another.
template <class Copy> Copied copy_with(Copy copy, std::size_t length, wchar_t end, bool has_end, std::size_t room)
{
    Guarded<wchar_t> format(length + (has_end ? 1 : 0));
    for (std::size_t i = 0; i < length; ++i)
        format[i] = run_unit(i);
    if (has_end)
        format[length] = end;
    Guarded<wchar_t> out(room);
    out.fill(canary);
    wchar_t* at = out.data();
    const wchar_t* stop = copy(at, out.data() + room, format.data());
    return {std::wstring(out.data(), static_cast<std::size_t>(at - out.data())), stop - format.data()};
}

const wchar_t* chosen_copy(wchar_t*& at, wchar_t* last, const wchar_t* p)
{
    tnlang::format::Output output(at, static_cast<std::uint32_t>(last - at));
    p = output.copy_literal(p);
    at = output.position();
    return p;
}

TEST(LiteralRun, EveryRoomAndLengthAsThePlainForm)
{
    struct End {
        wchar_t unit;
        bool present;
        const char* name;
    };
    const End ends[] = {{L'%', true, "'%'"}, {L'\0', true, "terminator"}, {0, false, "none, room ends it"}};
    for (const End& end : ends)
        for (std::size_t room = 1; room <= 40; ++room)
            for (std::size_t length = 1; length <= 40; ++length) {
                // Without an end unit only the room may stop the copy.
                if (!end.present && length < room)
                    continue;
                SCOPED_TRACE(std::string(end.name) + ", room " + std::to_string(room) + ", length " +
                             std::to_string(length));
                const Copied plain = copy_with(tnlang::format::plain::copy_literal, length, end.unit, end.present, room);
                const Copied chosen = copy_with(chosen_copy, length, end.unit, end.present, room);
                EXPECT_EQ(chosen.text, plain.text);
                EXPECT_EQ(chosen.stop, plain.stop);
                const std::size_t expected = length < room ? length : room;
                EXPECT_EQ(plain.text.size(), expected);
            }
}

} // namespace

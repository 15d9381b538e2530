// The folded comparisons, the case changes and the ISO 9660 string tests
// against their plain forms, one unit at a time as their rules read, on texts
// built around the edges of the blocks that the fast paths take: a change at
// the last unit of a block and the first of the next, a NUL just inside and
// just outside, bytes 0x80 to 0xFF (or units beyond ASCII) among ASCII
// letters.  Each runs under C, C.UTF-8 and Turkish, where 'i' and 'I' are
// no case pair; every string ends right before an unreadable page.
#include "tnlangJP.h"

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "strings/char_class.hpp"
#include "strings/narrow_case_table.hpp"
#include "strings/plain_forms.hpp"
#include "support/guarded.hpp"
#include "support/scoped_locale.hpp"

namespace {

namespace plain = tnlang::strings::plain;
using tnlang::testing::GuardedString;
using tnlang::testing::Latin1Locale;
using tnlang::testing::ScopedLocale;

// Lengths and positions around the blocks of 16 bytes (4 wide units), the
// first 16 units that some paths take one at a time, the two overlapping
// halves of 8 bytes below a block, the vectors of 64 bytes, and the last
// block or vector that overlaps the one before it.
const std::size_t lengths[] = {0,  1,  2,  3,  5,  7,  8,  9,  12,  15,  16,  17,  20,  31,  32,
                               33, 35, 47, 48, 49, 63, 64, 65, 100, 127, 128, 129, 191, 200};

std::vector<std::size_t> positions(std::size_t length)
{
    const std::size_t near[] = {0, 1, 3, 4, 7, 8, 9, 14, 15, 16, 17, 19, 20, 30, 31, 32, 33, 47, 48, 62, 63, 64, 65, 127, 128};
    std::vector<std::size_t> at;
    for (const std::size_t p : near)
        if (p < length)
            at.push_back(p);
    for (const std::size_t back : {1, 2, 4, 5, 16, 17})
        if (back <= length)
            at.push_back(length - back);
    return at;
}

// ASCII text of letters of both cases ('i' and 'I' among them), digits and
// the neighbours of the letter ranges.
template <class Unit> std::basic_string<Unit> ascii_text(std::size_t length)
{
    static const char pattern[] = "File_Name.TXT;1 ixIy-Zz@[`{09AaMmQq";
    std::basic_string<Unit> s;
    for (std::size_t i = 0; i < length; ++i)
        s.push_back(static_cast<Unit>(static_cast<unsigned char>(pattern[i % (sizeof pattern - 1)])));
    return s;
}

// The same text with the case of every ASCII letter swapped.
template <class Unit> std::basic_string<Unit> swapped(std::basic_string<Unit> s)
{
    for (Unit& c : s) {
        const auto code = static_cast<std::uint32_t>(c);
        if (tnlang::strings::ascii::is_letter(code))
            c = static_cast<Unit>(code ^ 0x20);
    }
    return s;
}

// Units put in at a position: the neighbours of the letter ranges, NUL,
// bytes from 0x80 (as wide units: beyond ASCII, negative, case pairs).
const std::vector<std::uint32_t>& narrow_inserts()
{
    static const std::vector<std::uint32_t> units = {0, 'i', 'I', '@', '[', '`', '{', 'Q', 0x01, 0x7F,
                                                     0x80, 0xC9, 0xE9, 0xFF};
    return units;
}

const std::vector<std::uint32_t>& wide_inserts()
{
    static const std::vector<std::uint32_t> units = {0, 'i', 'I', '@', '[', '`', '{', 'Q', 0x7F, 0x80, 0xC9,
                                                     0xE9, 0x130, 0x131, 0x13F, 0x3A3, 0x3C3, 0xFF21,
                                                     0x1003F, 0xFFFFFFFF, 0x80000041};
    return units;
}

template <class Unit> const std::vector<std::uint32_t>& inserts()
{
    return sizeof(Unit) == 1 ? narrow_inserts() : wide_inserts();
}

template <class Unit> std::basic_string<Unit> with(std::basic_string<Unit> s, std::size_t at, std::uint32_t unit)
{
    s[at] = static_cast<Unit>(unit);
    return s;
}

// A string's units up to its first NUL, in a buffer whose last readable
// unit is that NUL (what follows a NUL inside the text is dropped, so that
// reading past the first NUL faults).
template <class Unit> struct Guarded {
    explicit Guarded(const std::basic_string<Unit>& s)
        : text(s.substr(0, std::char_traits<Unit>::length(s.c_str()))), buffer(text) {}
    std::basic_string<Unit> text;
    GuardedString<Unit> buffer;
    const Unit* get() { return buffer.get(); }
};

class BlockEdges : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const auto& latin1 = Latin1Locale::get();
        if (GetParam() == latin1.locale().name) {
            if (!latin1.available())
                GTEST_SKIP() << "no Latin-1 locale: " << latin1.why_unavailable();
            locale_ = std::make_unique<ScopedLocale>(latin1.locale().name, latin1.locale().locpath);
        } else {
            locale_ = std::make_unique<ScopedLocale>(GetParam());
        }
        if (!locale_->active())
            GTEST_SKIP() << GetParam() << " is not installed (.ci/run generates it with localedef)";
    }

private:
    std::unique_ptr<ScopedLocale> locale_;
};

int strnicmp_of(const char* a, const char* b, unsigned int n) { return st_strnicmp(a, b, n); }
int strnicmp_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return st_wstrnicmp(a, b, n); }
unsigned short insens_of(const char* a, const char* b, unsigned int n) { return st_strncmp_insens(a, b, n); }
unsigned short insens_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return st_wstrncmp_insens(a, b, n); }
int plain_strnicmp_of(const char* a, const char* b, unsigned int n) { return plain::strnicmp(a, b, n); }
int plain_strnicmp_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return plain::wstrnicmp(a, b, n); }
unsigned short plain_insens_of(const char* a, const char* b, unsigned int n) { return plain::strncmp_insens(a, b, n); }
unsigned short plain_insens_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return plain::wstrncmp_insens(a, b, n); }

// A plain case change as a mapping of a text: applied to a copy of it.
template <class Unit, class Form> auto plain_edit(Form form)
{
    return [form](std::basic_string<Unit> s) {
        form(s.data());
        return s;
    };
}

// Every bounded comparison of a against b, both ways round, with bounds
// at and around the position of interest and the ends.
template <class Unit>
void expect_comparisons_agree(const std::basic_string<Unit>& a, const std::basic_string<Unit>& b, std::size_t at)
{
    Guarded<Unit> ga(a), gb(b);
    const std::size_t length = std::max(a.size(), b.size());
    const unsigned int bounds[] = {0, static_cast<unsigned>(at), static_cast<unsigned>(at + 1),
                                   static_cast<unsigned>(at + 2), static_cast<unsigned>(length),
                                   static_cast<unsigned>(length + 1), UINT_MAX};
    for (int turn = 0; turn < 2; ++turn) {
        const Unit* x = turn == 0 ? ga.get() : gb.get();
        const Unit* y = turn == 0 ? gb.get() : ga.get();
        if constexpr (sizeof(Unit) == 1) {
            ASSERT_EQ(st_stricmp(x, y), plain::stricmp(x, y)) << "at " << at;
        }
        for (const unsigned int n : bounds) {
            ASSERT_EQ(strnicmp_of(x, y, n), plain_strnicmp_of(x, y, n)) << "at " << at << " bound " << n;
            ASSERT_EQ(insens_of(x, y, n), plain_insens_of(x, y, n)) << "at " << at << " bound " << n;
        }
    }
}

template <class Unit> void check_comparisons()
{
    for (const std::size_t length : lengths) {
        SCOPED_TRACE("length " + std::to_string(length));
        const auto a = ascii_text<Unit>(length);
        const auto b = swapped(a);
        expect_comparisons_agree(a, a, 0);
        expect_comparisons_agree(a, b, 0);
        expect_comparisons_agree(a, b + Unit('x'), length);
        for (const std::size_t at : positions(length)) {
            for (const std::uint32_t unit : inserts<Unit>()) {
                expect_comparisons_agree(with(a, at, unit), b, at);
                expect_comparisons_agree(with(a, at, unit), with(b, at, unit), at);
                expect_comparisons_agree(with(a, at, unit), with(b, at, unit ^ 0x20), at);
            }
        }
    }
}

TEST_P(BlockEdges, NarrowComparisonsMatchTheRules) { check_comparisons<char>(); }
TEST_P(BlockEdges, WideComparisonsMatchTheRules) { check_comparisons<wchar_t>(); }

// Short strings and differences among the first bytes, where a lookup of a
// wrong name mostly ends: every length up to 20, each insert at every
// position, against the same text and against it with its case swapped.
TEST_P(BlockEdges, NarrowComparisonsOfShortStringsMatchTheRules)
{
    for (std::size_t length = 0; length <= 20; ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        const auto a = ascii_text<char>(length);
        const auto b = swapped(a);
        expect_comparisons_agree(a, b, 0);
        for (std::size_t at = 0; at < length; ++at) {
            for (const std::uint32_t unit : narrow_inserts()) {
                expect_comparisons_agree(with(a, at, unit), a, at);
                expect_comparisons_agree(with(a, at, unit), b, at);
                expect_comparisons_agree(with(a, at, unit), with(b, at, unit ^ 0x20), at);
            }
        }
    }
}

// The whole buffer after an edit: the text up to its first NUL, and every
// unit behind that NUL left as it was.
template <class Unit, class Edit> std::basic_string<Unit> edited(const std::basic_string<Unit>& s, Edit edit)
{
    tnlang::testing::Guarded<Unit> buffer(s.size() + 1);
    std::copy(s.c_str(), s.c_str() + s.size() + 1, buffer.data());
    edit(buffer.data());
    return std::basic_string<Unit>(buffer.data(), s.size());
}

// What an edit must store: the reference's mapping of the text up to the
// first NUL, the rest of the buffer unchanged.
template <class Unit, class Reference>
std::basic_string<Unit> expected_edit(const std::basic_string<Unit>& s, Reference reference)
{
    const std::size_t end = std::char_traits<Unit>::length(s.c_str());
    return reference(s.substr(0, end)) + s.substr(end);
}

template <class Unit> std::vector<std::basic_string<Unit>> edit_inputs()
{
    std::vector<std::basic_string<Unit>> inputs;
    for (const std::size_t length : lengths) {
        const auto a = ascii_text<Unit>(length);
        inputs.push_back(a);
        for (const std::size_t at : positions(length))
            for (const std::uint32_t unit : inserts<Unit>())
                inputs.push_back(with(a, at, unit));
    }
    return inputs;
}

TEST_P(BlockEdges, NarrowCaseChangesMatchTheRules)
{
    for (const std::string& s : edit_inputs<char>()) {
        EXPECT_EQ(edited(s, st_strupper), expected_edit(s, plain_edit<char>(plain::strupper))) << s;
        EXPECT_EQ(edited(s, st_strlower), expected_edit(s, plain_edit<char>(plain::strlower))) << s;
        EXPECT_EQ(edited(s, st_flipcase), expected_edit(s, plain_edit<char>(plain::flipcase))) << s;
    }
}

TEST_P(BlockEdges, WideCaseChangesMatchTheRules)
{
    for (const std::wstring& s : edit_inputs<wchar_t>()) {
        ASSERT_EQ(edited(s, st_wstrupper), expected_edit(s, plain_edit<wchar_t>(plain::wstrupper)));
        ASSERT_EQ(edited(s, st_wstrlower), expected_edit(s, plain_edit<wchar_t>(plain::wstrlower)));
        ASSERT_EQ(edited(s, st_wflipcase), expected_edit(s, plain_edit<wchar_t>(plain::wflipcase)));
    }
}

// st_flipcase swaps its first 16 bytes one at a time and the rest a block at
// a time, below a block as two overlapping halves of 8 or 4 bytes: every
// length up to two blocks past the first 16, with each insert at every
// position.
TEST_P(BlockEdges, NarrowFlipOfShortStringsMatchesTheRules)
{
    for (std::size_t length = 1; length < 48; ++length) {
        const auto a = ascii_text<char>(length);
        for (std::size_t at = 0; at < length; ++at)
            for (const std::uint32_t unit : narrow_inserts())
                ASSERT_EQ(edited(with(a, at, unit), st_flipcase), expected_edit(with(a, at, unit), plain_edit<char>(plain::flipcase)));
    }
}

// The narrow case changes and folded comparisons go a block at a time
// where the locale cases ASCII plainly; the answer must be the tables'
// own, in a locale that keeps a word for it (C, C.UTF-8) and in those that
// do not (Turkish, whose 'i' and 'I' are no pair, and Latin-1, whose
// tables are plain, which only the tables tell).
TEST_P(BlockEdges, LocaleCasesAsciiPlainlyExactlyWhenItsTablesDo)
{
    bool tables_plain = true;
    for (int c = 0; c < 128; ++c) {
        tables_plain = tables_plain && std::toupper(c) == (c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) &&
                       std::tolower(c) == (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    EXPECT_EQ(tnlang::strings::locale_cases_ascii_plainly(), tables_plain);
    EXPECT_EQ(tables_plain, GetParam() != std::string("tr_TR.UTF-8"));
}

// The wide case changes keep the answer for a unit beyond ASCII until
// another such unit comes: the same unit again, another one between, in
// and past the first 16 units.
TEST_P(BlockEdges, WideCaseChangesOfRepeatedUnitsBeyondAsciiMatchTheRules)
{
    const std::uint32_t units[] = {0xC9, 0x130, 0x131, 0x3A3, 0x80000041};
    for (const std::uint32_t x : units) {
        for (const std::uint32_t y : units) {
            for (const std::size_t first : {3, 15, 20}) {
                const std::wstring s = with(with(with(ascii_text<wchar_t>(40), first, x), 22, y), 30, x);
                ASSERT_EQ(edited(s, st_wstrlower), expected_edit(s, plain_edit<wchar_t>(plain::wstrlower)));
                ASSERT_EQ(edited(s, st_wflipcase), expected_edit(s, plain_edit<wchar_t>(plain::wflipcase)));
            }
        }
    }
}

// st_wstrupper stores a group of sixteen units only where one of them
// changes: upper-case texts with a lower-case letter (or a neighbour of
// the range) put in at the edges.
TEST_P(BlockEdges, WideUpperOfUpperCaseTextsMatchesTheRules)
{
    for (const std::size_t length : lengths) {
        const std::wstring upper = plain_edit<wchar_t>(plain::wstrupper)(ascii_text<wchar_t>(length));
        ASSERT_EQ(edited(upper, st_wstrupper), upper);
        for (const std::size_t at : positions(length))
            for (const std::uint32_t unit : {std::uint32_t{'a'}, std::uint32_t{'z'}, std::uint32_t{'`'}, std::uint32_t{'{'}})
                ASSERT_EQ(edited(with(upper, at, unit), st_wstrupper), expected_edit(with(upper, at, unit), plain_edit<wchar_t>(plain::wstrupper)));
    }
}

// d-character and a-character texts with each kind of outsider put in.
template <class Unit> std::vector<std::basic_string<Unit>> iso9660_inputs()
{
    static const char d_pattern[] = "FILE_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const char a_pattern[] = "MY FILE.TXT;1 !\"%&'()*+,-./:;<=>?_09AZ";
    const std::vector<std::uint32_t> outsiders = {0, 'a', 'z', 'i', '@', '[', '^', '`', '{', '#', '$', '/',
                                                  ':', '?', ' ', 0x1F, 0x7F, 0x80, 0xC9, 0xE9, 0xFF};
    std::vector<std::uint32_t> wide_outsiders = outsiders;
    for (const std::uint32_t u : {0x130u, 0x13Fu, 0x3A3u, 0xFF21u, 0x1003Fu, 0x120u + '?', 0xFFFFFFFFu})
        wide_outsiders.push_back(u);
    std::vector<std::basic_string<Unit>> inputs;
    for (const char* pattern : {d_pattern, a_pattern}) {
        for (const std::size_t length : lengths) {
            std::basic_string<Unit> s;
            for (std::size_t i = 0; i < length; ++i)
                s.push_back(static_cast<Unit>(pattern[i % std::char_traits<char>::length(pattern)]));
            inputs.push_back(s);
            for (const std::size_t at : positions(length))
                for (const std::uint32_t unit : sizeof(Unit) == 1 ? outsiders : wide_outsiders)
                    inputs.push_back(with(s, at, unit));
        }
    }
    return inputs;
}

TEST_P(BlockEdges, NarrowIso9660TestsMatchTheRules)
{
    for (const std::string& s : iso9660_inputs<char>()) {
        Guarded<char> g(s);
        ASSERT_EQ(st_isdstring(g.get()), plain::isdstring(g.get())) << g.text;
        ASSERT_EQ(st_isastring(g.get()), plain::isastring(g.get())) << g.text;
    }
}

TEST_P(BlockEdges, WideIso9660TestsMatchTheRules)
{
    for (const std::wstring& s : iso9660_inputs<wchar_t>()) {
        Guarded<wchar_t> g(s);
        ASSERT_EQ(st_wisdstring(g.get()), plain::wisdstring(g.get()));
        ASSERT_EQ(st_wisastring(g.get()), plain::wisastring(g.get()));
    }
}

// Every code as a single character, against the same rules, and as a
// string of that one character.
TEST_P(BlockEdges, Iso9660CharacterTestsMatchTheRules)
{
    for (int c = -300; c < 0x400; ++c) {
        const char narrow[] = {static_cast<char>(c), '\0'};
        const wchar_t wide[] = {static_cast<wchar_t>(c), L'\0'};
        if (narrow[0] != '\0') {
            ASSERT_EQ(st_isdstring(narrow), st_isdchar(c)) << c;
            ASSERT_EQ(st_isastring(narrow), st_isachar(c)) << c;
        }
        if (wide[0] != L'\0') {
            ASSERT_EQ(st_wisdstring(wide), st_wisdchar(wide[0])) << c;
            ASSERT_EQ(st_wisastring(wide), st_wisachar(wide[0])) << c;
        }
        ASSERT_EQ(st_isdchar(c), plain::isdchar(c)) << c;
        ASSERT_EQ(st_isachar(c), plain::isachar(c)) << c;
        ASSERT_EQ(st_wisdchar(static_cast<wchar_t>(c)), plain::wisdchar(static_cast<wchar_t>(c))) << c;
        ASSERT_EQ(st_wisachar(static_cast<wchar_t>(c)), plain::wisachar(static_cast<wchar_t>(c))) << c;
    }
}

// The scans that measure a string first and then go through it a block at
// a time (line breaks, number bytes, delimiters), with the unit of interest
// at each position around the block edges; none depends on the locale.
TEST(BlockScans, ChompCutsAtTheFirstLineBreakOnly)
{
    for (const std::size_t length : lengths) {
        for (const std::size_t at : positions(length)) {
            for (const char unit : {'\r', '\n', '\x8D', '\x8A', '\x0B'}) {
                for (const bool second_break : {false, true}) {
                    std::string s = with(ascii_text<char>(length), at, static_cast<unsigned char>(unit));
                    if (second_break)
                        s[length - 1] = '\n';
                    std::string expected = s;
                    for (char& c : expected)
                        if (c == '\r' || c == '\n')
                            c = '\0';
                    GuardedString<char> buffer(s);
                    EXPECT_EQ(st_chomp(buffer.get()), buffer.get());
                    ASSERT_EQ(std::string(buffer.get(), length), expected) << "length " << length << " at " << at;
                    GuardedString<char> plain_buffer(s);
                    plain::chomp(plain_buffer.get());
                    ASSERT_EQ(std::string(plain_buffer.get(), length), expected) << "length " << length << " at " << at;
                }
            }
        }
    }
}

TEST(BlockScans, IsNumberTestsEveryByteUpToTheTerminator)
{
    for (const std::size_t length : lengths) {
        std::string number;
        for (std::size_t i = 0; i < length; ++i)
            number.push_back("0123456789-"[i % 11]);
        ASSERT_EQ(st_isnumber(GuardedString<char>(number).get()), 1) << number;
        for (const std::size_t at : positions(length)) {
            for (const char unit : {'/', ':', ',', '.', '+', ' ', '\0', '\x80', '\xAD', '\xB0', '\xFF'}) {
                std::string s = number;
                s[at] = unit;
                Guarded<char> g(s);
                const unsigned short expected = g.text.find_first_not_of("0123456789-") == std::string::npos;
                ASSERT_EQ(st_isnumber(g.get()), expected) << "length " << length << " at " << at << " unit " << int(unit);
                ASSERT_EQ(plain::isnumber(g.get()), expected) << "length " << length << " at " << at << " unit " << int(unit);
            }
        }
    }
}

// Units whose low byte is a digit, or that lie just outside '0'..'9' as
// unsigned or as signed values, fail wherever they stand: around the
// blocks and around the ends of the stretches measured one after another
// (64, 128, 256 ... units long).
TEST(BlockScans, WideIsDigitTestsEveryUnitUpToTheTerminator)
{
    std::vector<std::size_t> wide_lengths(std::begin(lengths), std::end(lengths));
    wide_lengths.insert(wide_lengths.end(), {192, 193, 195, 448, 449, 451, 1000});
    for (const std::size_t length : wide_lengths) {
        std::wstring digits;
        for (std::size_t i = 0; i < length; ++i)
            digits.push_back(static_cast<wchar_t>(L'0' + i % 10));
        ASSERT_EQ(st_wisdigit(GuardedString<wchar_t>(digits).get()), 1) << length;
        std::vector<std::size_t> at_list = positions(length);
        for (const std::size_t at : {191, 192, 193, 447, 448, 449})
            if (at < length)
                at_list.push_back(at);
        for (const std::size_t at : at_list) {
            for (const std::uint32_t unit : {0x2Fu, 0x3Au, 0u, 0x130u, 0x139u, 0x10030u, 0xFF10u, 0x660u,
                                             0x80000030u, 0xFFFFFFFFu, 0x7FFFFFFFu}) {
                Guarded<wchar_t> g(with(digits, at, unit));
                const unsigned short expected = g.text.find_first_not_of(L"0123456789") == std::wstring::npos;
                ASSERT_EQ(st_wisdigit(g.get()), expected) << "length " << length << " at " << at << " unit " << unit;
                ASSERT_EQ(plain::wisdigit(g.get()), expected) << "length " << length << " at " << at << " unit " << unit;
            }
        }
    }
}

// The tokens and the state the split leaves, against the C library's wcstok.
std::vector<std::wstring> tokens_of(std::wstring text, const wchar_t* delim, bool ours)
{
    GuardedString<wchar_t> buffer(text);
    std::vector<std::wstring> tokens;
    wchar_t* pos = nullptr;
    for (wchar_t* t = ours ? st_wstrtok(buffer.get(), delim, &pos) : std::wcstok(buffer.get(), delim, &pos);
         t != nullptr; t = ours ? st_wstrtok(nullptr, delim, &pos) : std::wcstok(nullptr, delim, &pos))
        tokens.push_back(std::to_wstring(t - buffer.get()) + L":" + t);
    tokens.push_back(std::wstring(buffer.get(), text.size()));
    return tokens;
}

TEST(BlockScans, WideTokenizerSplitsAsWcstokWithAnyDelimiterUnits)
{
    const std::vector<std::wstring> sets = {L" ,", L",", L"", L"\u3001 ", L"\x7F\x80", L"\xE9 ;", L"\x12C"};
    const std::vector<std::uint32_t> units = {' ', ',', ';', 0x7F, 0x80, 0xE9, 0x12C, 0x120, 0x3001,
                                              0x10020, 0xFFFFFFFF, 0x8000002C};
    for (const std::size_t length : lengths) {
        for (const std::size_t at : positions(length)) {
            for (const std::uint32_t unit : units) {
                std::wstring text = with(ascii_text<wchar_t>(length), at, unit);
                for (const std::wstring& set : sets)
                    ASSERT_EQ(tokens_of(text, set.c_str(), true), tokens_of(text, set.c_str(), false))
                        << "length " << length << " at " << at << " unit " << unit << " set of " << set.size();
            }
        }
    }
}

std::string locale_test_name(const ::testing::TestParamInfo<const char*>& locale)
{
    std::string name = locale.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Locales, BlockEdges, ::testing::Values("C", "C.UTF-8", "tr_TR.UTF-8", "fr_FR.ISO-8859-1"),
                         locale_test_name);

} // namespace

/*
 * Builds the benchmark inputs by cycling short patterns to the asked length, then derives the
 * variants, the UTF-8 form and the output buffers from those strings. A set is built on the first
 * request for its length and kept in a function-local map, so later callers share one mutable
 * object. Rows that edit in place must therefore restore the edit buffers through refill_edits().
 */
#include "toolkit_texts.hpp"

#include <map>

namespace tnlang::bench {

namespace {

// The pattern must not be empty, as its size is the divisor. A 24-character pattern at 100 units
// gives four full turns and its first 4 characters.
template <class Unit> std::basic_string<Unit> cycled(const char* pattern, std::size_t units)
{
    const std::string p(pattern);
    std::basic_string<Unit> s;
    for (std::size_t i = 0; i < units; ++i)
        s.push_back(static_cast<Unit>(static_cast<unsigned char>(p[i % p.size()])));
    return s;
}

template <class Unit> std::basic_string<Unit> case_swapped(std::basic_string<Unit> s)
{
    // Flipping bit 0x20 turns 'T' (0x54) into 't' (0x74); the range test keeps digits and
    // punctuation from being altered too.
    for (Unit& c : s)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            c = static_cast<Unit>(c ^ 0x20);
    return s;
}

// Writes one or three bytes per unit, so units must be ASCII or U+0800 to U+FFFF without
// surrogates: U+30C8 becomes E3 83 88.
std::string utf8_of(const std::wstring& wide)
{
    std::string out;
    for (const wchar_t c : wide) {
        const auto cp = static_cast<unsigned>(c);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

Texts make(std::size_t units)
{
    Texts t;
    t.narrow = cycled<char>("Track 01 of Disc_Image.ISO;1, Session 2 (LBN 12345) ", units);
    t.swapped = case_swapped(t.narrow);
    t.differ = t.swapped;
    // Needs units of at least 3.
    t.differ[2] = '#';
    // "ディスク/Disc image 書き込み_"
    const std::wstring path = L"\u30c7\u30a3\u30b9\u30af/Disc image \u66f8\u304d\u8fbc\u307f_";
    for (std::size_t i = 0; i < units; ++i)
        t.japanese.push_back(path[i % path.size()]);
    t.dstring = cycled<char>("DISC_IMAGE_2026_TRACK01_", units);
    t.astring = cycled<char>("MY FILE.TXT;1 (COPY-2), 50% ", units);
    t.wide = cycled<wchar_t>("Track 01 of Disc_Image.ISO;1, Session 2 (LBN 12345) ", units);
    // At 10 units nothing is replaced and wide stays pure ASCII; at 100 units six are.
    for (std::size_t i = 15; i < units; i += 16)
        t.wide[i] = L'\u30C8'; // katakana TO, no case
    t.wide_swapped = case_swapped(t.wide);
    t.wide_dstring = cycled<wchar_t>("DISC_IMAGE_2026_TRACK01_", units);
    t.wide_astring = cycled<wchar_t>("MY FILE.TXT;1 (COPY-2), 50% ", units);
    t.letters = cycled<char>("TrackDiscImageSessionLbn", units);
    t.alnum = cycled<char>("Track01Disc2Image2026Lbn12345", units);
    t.digits = cycled<char>("0123456789", units);
    t.printable = t.narrow;
    t.spaces = cycled<char>(" \t \r\n ", units);
    t.wide_letters = cycled<wchar_t>("TrackDiscImageSessionLbn", units);
    t.wide_alnum = cycled<wchar_t>("Track01Disc2Image2026Lbn12345", units);
    t.wide_spaces = cycled<wchar_t>(" \t \r\n ", units);
    t.wide_tokens = cycled<wchar_t>("track 01,disc 2, image ", units);
    t.half = t.narrow.substr(0, units / 2);
    t.padded = "  " + t.narrow + "  ";
    t.wide_half = t.wide.substr(0, units / 2);
    t.wide_digits = cycled<wchar_t>("0123456789", units);
    t.wide_padded = L"  " + t.wide + L"  ";
    t.wide_work.resize(t.wide_tokens.size() + 1);
    // Must follow the last change to wide, since narrow_out is sized from this: 94 + 6 * 3 = 112
    // bytes at 100 units, plus the NUL.
    t.utf8 = utf8_of(t.wide);
    refill_edits(t);
    t.narrow_out.resize(t.utf8.size() + 1);
    t.japanese_out.resize(utf8_of(t.japanese).size() + 1);
    t.wide_out.resize(t.wide.size() + 1);
    return t;
}

} // namespace

void refill_edits(Texts& t)
{
    t.edit.assign(t.narrow.c_str(), t.narrow.c_str() + t.narrow.size() + 1);
    t.wide_edit.assign(t.wide.c_str(), t.wide.c_str() + t.wide.size() + 1);
}

Texts& texts(std::size_t units)
{
    // Map nodes stay put when other lengths are added, so references handed out earlier remain
    // valid.
    static std::map<std::size_t, Texts> made;
    auto found = made.find(units);
    if (found == made.end())
        found = made.emplace(units, make(units)).first;
    return found->second;
}

} // namespace tnlang::bench

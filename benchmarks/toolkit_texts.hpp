// The texts the toolkit rows work on, one set per length in units: names
// and settings as a host handles them, mostly ASCII.
#ifndef TNLANG_BENCHMARKS_TOOLKIT_TEXTS_HPP
#define TNLANG_BENCHMARKS_TOOLKIT_TEXTS_HPP

#include <cstddef>
#include <string>
#include <vector>

namespace tnlang::bench {

struct Texts {
    std::string narrow;        // mixed-case ASCII with digits and punctuation
    std::string swapped;       // the same with the case of every letter swapped
    std::string differ;        // swapped with its third byte changed, as a lookup meets a wrong name
    std::wstring japanese;     // a Japanese path: kana, kanji and some ASCII
    std::string dstring;       // d-characters only
    std::string astring;       // a-characters only
    std::string utf8;          // the UTF-8 form of wide
    std::wstring wide;         // narrow as wide units, a Japanese character every 16th
    std::wstring wide_swapped; // wide with the case of every ASCII letter swapped
    std::wstring wide_dstring;
    std::wstring wide_astring;
    std::string letters;       // ASCII letters only
    std::string alnum;         // ASCII letters and digits
    std::string digits;        // '0'..'9' only
    std::string printable;     // printable ASCII, no control character
    std::string spaces;        // white space only
    std::wstring wide_letters;
    std::wstring wide_alnum;
    std::wstring wide_spaces;
    std::wstring wide_tokens;  // words split by spaces and commas
    std::string half;          // the first half of narrow
    std::wstring wide_half;    // the first half of wide
    std::wstring wide_digits;  // '0'..'9' only
    std::wstring wide_padded;  // wide between two spaces on each side
    std::string padded;        // narrow between two spaces on each side
    std::vector<wchar_t> wide_work; // room for wide_tokens and its NUL
    std::vector<char> edit;        // a writable copy of narrow and its NUL
    std::vector<wchar_t> wide_edit; // a writable copy of wide and its NUL
    std::vector<char> narrow_out;     // room for the UTF-8 form of wide and its NUL
    std::vector<char> japanese_out;   // room for the UTF-8 form of japanese and its NUL
    std::vector<wchar_t> wide_out;    // room for wide and its NUL
};

// The texts of `units` units; made once per length.
Texts& texts(std::size_t units);

// edit and wide_edit set back to copies of narrow and wide, whatever the
// rows before wrote into them.
void refill_edits(Texts& t);

} // namespace tnlang::bench

#endif

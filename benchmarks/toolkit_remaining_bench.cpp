// The last toolkit entries that do more than pass a call through: field
// extraction, the number parsers, the error text, the converter with the
// byte-order mark, the wide fixed-width copies and the wide trims, each
// against what a host would call instead.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::at_most_peer;
using tnlang::bench::no_goal;
using tnlang::bench::opaque;
using tnlang::bench::rows;
using tnlang::bench::Texts;

void register_fields_and_numbers()
{
    // The last field, so that both walk the whole text.
    rows("st_nsplit", "strcspn loop + memmove", no_goal, at_most_peer, [](Texts& t) {
        const char* const separators = "\t ,";
        int last = 1;
        // The last field's number is one more than the count of separators: the 10 units "Track 01
        // o" hold two spaces, so last is 3. strchr also finds a string's own terminator, hence the
        // test for NUL.
        for (const char c : t.narrow)
            last += std::strchr(separators, c) != nullptr && c != '\0';
        return std::pair{[&t, last] { benchmark::DoNotOptimize(st_nsplit(t.edit.data(), opaque(t.narrow.c_str()), last)); },
                         [&t, last, separators] {
                             const char* field = opaque(t.narrow.c_str());
                             // Each pass steps over one separator, so two in a row enclose an
                             // empty field that still counts. With last at 3 it passes both spaces
                             // and stops at "o".
                             for (int number = 1; number < last && *field != '\0'; ++number) {
                                 field += std::strcspn(field, separators);
                                 if (*field != '\0')
                                     ++field;
                             }
                             const std::size_t length = std::strcspn(field, separators);
                             std::memmove(t.edit.data(), field, length);
                             t.edit[length] = '\0';
                         }};
    });
    rows("st_wtoi", "wcstol", no_goal, at_most_peer, [](Texts& t) {
        // At 10 units the value is 123456789; at 100 and 1000 the digits overflow long, and wcstol
        // still reads them all before it returns LONG_MAX.
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wtoi(opaque(t.wide_digits.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(static_cast<int>(std::wcstol(opaque(t.wide_digits.c_str()), nullptr, 10))); }};
    });
    rows("st_stscanf1i", "sscanf", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { int value = 0; benchmark::DoNotOptimize(st_stscanf1i(opaque(t.digits.c_str()), "%d", &value)); benchmark::DoNotOptimize(value); },
                         [&t] { int value = 0; benchmark::DoNotOptimize(std::sscanf(opaque(t.digits.c_str()), "%d", &value)); benchmark::DoNotOptimize(value); }};
    });
    // The units are the size of the buffer; the message is cut to it.
    rows("st_strerror", "strerror + strnlen + memcpy", no_goal, at_most_peer, [](Texts& t) {
        // One less than edit's length is the row's units. At 10 the peer copies at most 9 bytes,
        // which leaves index 9 for the terminator.
        const auto size = static_cast<unsigned>(t.edit.size() - 1);
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_strerror(opaque(ENOENT), t.edit.data(), size)); },
                         [&t, size] {
                             const char* message = std::strerror(opaque(ENOENT));
                             const std::size_t n = strnlen(message, size - 1);
                             std::memcpy(t.edit.data(), message, n);
                             t.edit[n] = '\0';
                         }};
    });
    rows("st_char_to_wchar_usercp", "mbstowcs", no_goal, no_goal, [](Texts& t) {
        // wide_out has count + 1 units, because the module's result takes unit 0 for its marker
        // and up to count units behind it. mbstowcs decodes by the current C locale, which matters
        // from 100 units on, where the text holds katakana.
        const auto count = static_cast<unsigned>(t.wide_out.size() - 1);
        return std::pair{[&t, count] { benchmark::DoNotOptimize(st_char_to_wchar_usercp(t.wide_out.data(), opaque(t.utf8.c_str()), count, 65001)); },
                         [&t, count] { benchmark::DoNotOptimize(std::mbstowcs(t.wide_out.data(), opaque(t.utf8.c_str()), count)); }};
    });
}

// A field of the whole text's width from its first half, as for the
// narrow st_strcpy_padd.
template <class Copy> auto wide_field_rows(const char* entry, Copy copy)
{
    rows(entry, "wcsnlen + wmemcpy + wmemset", no_goal, at_most_peer, [copy](Texts& t) {
        const auto width = static_cast<unsigned>(t.wide.size());
        return std::pair{[&t, width, copy] { copy(t.wide_edit.data(), opaque(t.wide_half.c_str()), width, L' '); },
                         [&t, width] {
                             const wchar_t* src = opaque(t.wide_half.c_str());
                             const std::size_t n = wcsnlen(src, width);
                             std::wmemcpy(t.wide_edit.data(), src, n);
                             // With 10 units this puts 5 blanks behind 5 copied units. No
                             // terminator is written: the NUL at index width is the one
                             // refill_edits() put there.
                             std::wmemset(t.wide_edit.data() + n, L' ', width - n);
                         }};
    });
}

void register_wide_fields_and_trims()
{
    wide_field_rows("st_wstrcpy_padd", st_wstrcpy_padd);
    wide_field_rows("st_wstrcpypad", st_wstrcpypad);
    rows("st_wskip_leading_spaces", "wcsspn", no_goal, at_most_peer, [](Texts& t) {
        // The text starts with two spaces at every size, so wcsspn stops at the third unit and its
        // work does not grow with the length.
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wskip_leading_spaces(opaque(t.wide_padded.c_str()))); },
                         [&t] { const wchar_t* s = opaque(t.wide_padded.c_str()); benchmark::DoNotOptimize(s + std::wcsspn(s, L" ")); }};
    });
    rows("st_wskip_trailing_spaces", "wcslen + loop", no_goal, at_most_peer, [](Texts& t) {
        // Only the 1000-unit text ends in a space, its last unit being number 999 % 52 = 11 of the
        // pattern. The untimed first calls in run_paired() strip it, so the timed ones measure
        // finding the end.
        return std::pair{[&t] { st_wskip_trailing_spaces(opaque(t.wide_edit.data())); },
                         [&t] {
                             wchar_t* s = opaque(t.wide_edit.data());
                             std::size_t n = std::wcslen(s);
                             // Stopping at one unit means that a text of nothing but spaces keeps
                             // a single space.
                             while (n > 1 && s[n - 1] == L' ')
                                 s[--n] = L'\0';
                         }};
    });
    rows("st_wskip_trailing_semicolon1", "wcslen + compare", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { st_wskip_trailing_semicolon1(opaque(t.wide_edit.data())); },
                         [&t] {
                             wchar_t* s = opaque(t.wide_edit.data());
                             const std::size_t n = std::wcslen(s);
                             // At least one unit must stay in front: "A;1" becomes "A", while ";1"
                             // alone is left as it is. None of the three sizes ends in ";1", so
                             // here the peer only compares.
                             if (n >= 3 && s[n - 2] == L';' && s[n - 1] == L'1')
                                 s[n - 2] = L'\0';
                         }};
    });
}

// Initialising this constant calls both functions before main begins, which is what registers the
// rows.
const bool registered = [] {
    register_fields_and_numbers();
    register_wide_fields_and_trims();
    return true;
}();

} // namespace

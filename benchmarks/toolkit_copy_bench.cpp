// The bounded copies and appends against libbsd's strlcpy family, and the
// fixed-width fields, centring, copies and error text against the C library
// calls a host would make instead.
#include <benchmark/benchmark.h>

#if TNLANG_HAVE_LIBBSD
#include <bsd/string.h>
#include <bsd/wchar.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::Texts;
using tnlang::bench::at_most_peer;
using tnlang::bench::no_goal;
using tnlang::bench::opaque;
using tnlang::bench::rows;

// A field of the whole text's width from its first half, as for the
// narrow st_strcpy_padd.
template <class Copy> auto wide_field_rows(const char* entry, Copy copy)
{
    // copy is passed on by value into the closure, since this function has returned by the time
    // the rows run. The closure ignores any result, so an entry fits whatever it returns.
    rows(entry, "wcsnlen + wmemcpy + wmemset", no_goal, at_most_peer, [copy](Texts& t) {
        const auto width = static_cast<unsigned>(t.wide.size());
        return std::pair{[&t, width, copy] { copy(t.wide_edit.data(), opaque(t.wide_half.c_str()), width, L' '); },
                         [&t, width] {
                             const wchar_t* src = opaque(t.wide_half.c_str());
                             // Bounding the search by width keeps n at or below width, so width -
                             // n can't wrap round. With a width of 10 and 5 units of text, 5 are
                             // copied and 5 blanks follow. No terminator is written.
                             const std::size_t n = wcsnlen(src, width);
                             std::wmemcpy(t.wide_edit.data(), src, n);
                             std::wmemset(t.wide_edit.data() + n, L' ', width - n);
                         }};
    });
}

void register_copies()
{
#if TNLANG_HAVE_LIBBSD
    // The size is that of the destination, terminator included. strlcpy returns the full length of
    // the source, so it reads the source to its end even when it cuts the copy. The rows in this
    // block exist only when TNLANG_HAVE_LIBBSD is nonzero.
    rows("st_strcpy", "strlcpy", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.edit.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_strcpy(t.edit.data(), opaque(t.narrow.c_str()), size)); },
                         [&t, size] { benchmark::DoNotOptimize(strlcpy(t.edit.data(), opaque(t.narrow.c_str()), size)); }};
    });
    rows("st_wstrcpy", "wcslcpy", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.wide_edit.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_wstrcpy(t.wide_edit.data(), opaque(t.wide.c_str()), size)); },
                         [&t, size] { benchmark::DoNotOptimize(wcslcpy(t.wide_edit.data(), opaque(t.wide.c_str()), size)); }};
    });
    // Each call cuts the first half of the text off again and appends the
    // second half to it.
    rows("st_strcat_max", "strlcat", no_goal, at_most_peer, [](Texts& t) {
        // For an odd length the second part is the longer one: 11 gives a half of 5 and an
        // appended part of 6. Without the cut in each closure, the second call would already find
        // the buffer holding the whole text.
        const std::size_t half = t.narrow.size() / 2;
        const auto size = static_cast<unsigned>(t.edit.size());
        return std::pair{[&t, half, size] { t.edit[half] = '\0'; benchmark::DoNotOptimize(st_strcat_max(t.edit.data(), opaque(t.narrow.c_str() + half), size)); },
                         [&t, half, size] { t.edit[half] = '\0'; benchmark::DoNotOptimize(strlcat(t.edit.data(), opaque(t.narrow.c_str() + half), size)); }};
    });
    rows("st_wstrcat_max", "wcslcat", no_goal, at_most_peer, [](Texts& t) {
        const std::size_t half = t.wide.size() / 2;
        const auto size = static_cast<unsigned>(t.wide_edit.size());
        return std::pair{[&t, half, size] { t.wide_edit[half] = L'\0'; benchmark::DoNotOptimize(st_wstrcat_max(t.wide_edit.data(), opaque(t.wide.c_str() + half), size)); },
                         [&t, half, size] { t.wide_edit[half] = L'\0'; benchmark::DoNotOptimize(wcslcat(t.wide_edit.data(), opaque(t.wide.c_str() + half), size)); }};
    });
#endif
    // The copy is freed inside the closure, so each side is timed for an allocation and its
    // release, and repeated calls don't pile up memory. std::free requires that st_strdup's memory
    // comes from malloc.
    rows("st_strdup", "strdup", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { std::free(st_strdup(opaque(t.narrow.c_str()))); },
                         [&t] { std::free(strdup(opaque(t.narrow.c_str()))); }};
    });
    rows("st_wstrdup", "wcslen + malloc + wmemcpy", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { std::free(st_wstrdup(opaque(t.wide.c_str()))); },
                         [&t] {
                             const wchar_t* s = opaque(t.wide.c_str());
                             // One more than the length, so that wmemcpy brings the terminator
                             // along. malloc counts bytes, hence the multiplication by
                             // sizeof(wchar_t).
                             const std::size_t n = std::wcslen(s) + 1;
                             auto* copy = static_cast<wchar_t*>(std::malloc(n * sizeof(wchar_t)));
                             std::wmemcpy(copy, s, n);
                             // Makes the copy count as used; otherwise the compiler may remove the
                             // allocation, the copy and the free together.
                             benchmark::DoNotOptimize(copy);
                             std::free(copy);
                         }};
    });
    // The units are the size of the buffer; the message is cut to it.
    rows("st_strerror", "strerror + strnlen + memcpy", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.edit.size() - 1);
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_strerror(opaque(ENOENT), t.edit.data(), size)); },
                         [&t, size] {
                             const char* message = std::strerror(opaque(ENOENT));
                             // One byte is kept back for the terminator. With a size of 10, at
                             // most 9 characters of the message are copied and the null goes at
                             // index 9 or sooner.
                             const std::size_t n = strnlen(message, size - 1);
                             std::memcpy(t.edit.data(), message, n);
                             t.edit[n] = '\0';
                         }};
    });
}

void register_fields()
{
    // A field of the whole text's width from its first half.
    rows("st_strcpy_padd", "strnlen + memcpy + memset", no_goal, at_most_peer, [](Texts& t) {
        const auto width = static_cast<unsigned>(t.narrow.size());
        // A pointer to the member, so copying it into the closures copies no text.
        const std::string* half = &t.half;
        return std::pair{[&t, half, width] { st_strcpy_padd(t.edit.data(), opaque(half->c_str()), width, ' '); },
                         [&t, half, width] {
                             const char* src = opaque(half->c_str());
                             // strnlen stops at width, so a source longer than the field is cut
                             // and width - n never goes below 0. The field is filled exactly,
                             // without a terminator.
                             const std::size_t n = strnlen(src, width);
                             std::memcpy(t.edit.data(), src, n);
                             std::memset(t.edit.data() + n, ' ', width - n);
                         }};
    });
    // Two entries with the same parameters share one peer, so their rows can be compared directly.
    wide_field_rows("st_wstrcpy_padd", st_wstrcpy_padd);
    wide_field_rows("st_wstrcpypad", st_wstrcpypad);
    rows("st_adapt_length", "strnlen + memset", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.edit.size());
        const std::size_t half = t.narrow.size() / 2;
        // The text is cut in half again before each call, because the call before has padded it to
        // full length and would leave nothing to pad.
        return std::pair{[&t, size, half] { t.edit[half] = '\0'; benchmark::DoNotOptimize(st_adapt_length(opaque(t.edit.data()), size)); },
                         [&t, size, half] {
                             t.edit[half] = '\0';
                             char* s = opaque(t.edit.data());
                             const std::size_t n = strnlen(s, size - 1);
                             // Pads up to the last byte, which is kept for the terminator. With a
                             // size of 11 and 5 characters, blanks go to indexes 5 to 9 and the
                             // null to 10.
                             std::memset(s + n, ' ', size - 1 - n);
                             s[size - 1] = '\0';
                         }};
    });
    rows("st_center_string", "strnlen + memset + memcpy", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.edit.size());
        const std::string* half = &t.half;
        return std::pair{[&t, half, size] { benchmark::DoNotOptimize(st_center_string(t.edit.data(), opaque(half->c_str()), size)); },
                         [&t, half, size] {
                             const char* src = opaque(half->c_str());
                             const std::size_t n = strnlen(src, size - 1);
                             // Division rounds down, so an odd blank goes to the right: a size of
                             // 11 and 5 characters leave 5 blanks, 2 on the left and 3 on the
                             // right.
                             const std::size_t left = (size - 1 - n) / 2;
                             // The blanks have to go in first, since the fill covers the whole
                             // field and would wipe out text already placed there.
                             std::memset(t.edit.data(), ' ', size - 1);
                             std::memcpy(t.edit.data() + left, src, n);
                             t.edit[size - 1] = '\0';
                         }};
    });
    rows("st_wcenter_string", "wcsnlen + wmemset + wmemcpy", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.wide_edit.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_wcenter_string(t.wide_edit.data(), opaque(t.wide_half.c_str()), size)); },
                         [&t, size] {
                             const wchar_t* src = opaque(t.wide_half.c_str());
                             const std::size_t n = wcsnlen(src, size - 1);
                             std::wmemset(t.wide_edit.data(), L' ', size - 1);
                             // The same sum in wide units, done in place. wcsnlen is bounded by
                             // size - 1, so the text can't run past the last usable unit.
                             std::wmemcpy(t.wide_edit.data() + (size - 1 - n) / 2, src, n);
                             t.wide_edit[size - 1] = L'\0';
                         }};
    });
    rows("st_copy_last_part", "strlen + memmove", no_goal, at_most_peer, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.narrow.size() / 2);
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_copy_last_part(t.edit.data(), opaque(t.narrow.c_str()), n)); },
                         [&t, n] {
                             const char* src = opaque(t.narrow.c_str());
                             const std::size_t length = std::strlen(src);
                             // Takes the smaller of the two lengths, so a text shorter than n is
                             // copied whole and src + length - kept never points before its start.
                             const std::size_t kept = length < n ? length : n;
                             // Ten characters with n at 5 give a copy from index 5 of 6 bytes, the
                             // sixth being the terminator.
                             std::memmove(t.edit.data(), src + length - kept, kept + 1);
                         }};
    });
}

// Runs at program start, so the copies are registered ahead of the fields without a call from
// elsewhere.
const bool registered = [] {
    register_copies();
    register_fields();
    return true;
}();

} // namespace

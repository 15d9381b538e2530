// The other toolkit entries that do more than pass a call through: bounded
// copies and appends against libbsd's strlcpy family, the class tests
// against loops of the C library's tests, the edits and layouts against the
// loops a host would write; and st_char_to_wchar from one and from eight
// threads against mbstowcs.
#include <benchmark/benchmark.h>

#if TNLANG_HAVE_LIBBSD
#include <bsd/string.h>
#include <bsd/wchar.h>
#endif

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <thread>
#include <vector>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::at_most_peer;
using tnlang::bench::every_byte;
using tnlang::bench::every_unit;
using tnlang::bench::no_goal;
using tnlang::bench::opaque;
using tnlang::bench::rows;
using tnlang::bench::Texts;

// Four of the five rows need libbsd for their peer, so a build without it registers the padded
// copy alone.
void register_copies()
{
#if TNLANG_HAVE_LIBBSD
    rows("st_strcpy", "strlcpy", no_goal, at_most_peer, [](Texts& t) {
        // The size is the capacity of the destination, terminator included, as strlcpy expects. It
        // is worked out once, outside the timed closures.
        const auto size = static_cast<unsigned>(t.edit.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_strcpy(t.edit.data(), opaque(t.narrow.c_str()), size)); },
                         [&t, size] { benchmark::DoNotOptimize(strlcpy(t.edit.data(), opaque(t.narrow.c_str()), size)); }};
    });
    rows("st_wstrcpy", "wcslcpy", no_goal, at_most_peer, [](Texts& t) {
        // Counted in wchar_t units, not bytes; wcslcpy takes its size the same way.
        const auto size = static_cast<unsigned>(t.wide_edit.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_wstrcpy(t.wide_edit.data(), opaque(t.wide.c_str()), size)); },
                         [&t, size] { benchmark::DoNotOptimize(wcslcpy(t.wide_edit.data(), opaque(t.wide.c_str()), size)); }};
    });
    // Each call cuts the first half of the text off again and appends the
    // second half to it.
    rows("st_strcat_max", "strlcat", no_goal, at_most_peer, [](Texts& t) {
        // For 10 characters half is 5: the cut leaves at most five in the buffer, and the five
        // from offset 5 are appended. With an odd length the second part is one longer.
        const std::size_t half = t.narrow.size() / 2;
        const auto size = static_cast<unsigned>(t.edit.size());
        // Without the cut each call would append to the result of the one before, and the text
        // would grow until the size stopped it. Both sides make the cut, so its cost is in both
        // timings.
        return std::pair{[&t, half, size] { t.edit[half] = '\0'; benchmark::DoNotOptimize(st_strcat_max(t.edit.data(), opaque(t.narrow.c_str() + half), size)); },
                         [&t, half, size] { t.edit[half] = '\0'; benchmark::DoNotOptimize(strlcat(t.edit.data(), opaque(t.narrow.c_str() + half), size)); }};
    });
    rows("st_wstrcat_max", "wcslcat", no_goal, at_most_peer, [](Texts& t) {
        const std::size_t half = t.wide.size() / 2;
        const auto size = static_cast<unsigned>(t.wide_edit.size());
        // The cut and the append have to stay together in one closure, in this order, because the
        // append finds its starting point by searching for the terminator.
        return std::pair{[&t, half, size] { t.wide_edit[half] = L'\0'; benchmark::DoNotOptimize(st_wstrcat_max(t.wide_edit.data(), opaque(t.wide.c_str() + half), size)); },
                         [&t, half, size] { t.wide_edit[half] = L'\0'; benchmark::DoNotOptimize(wcslcat(t.wide_edit.data(), opaque(t.wide.c_str() + half), size)); }};
    });
#endif
    // A field of the whole text's width from its first half.
    rows("st_strcpy_padd", "strnlen + memcpy + memset", no_goal, at_most_peer, [](Texts& t) {
        const auto width = static_cast<unsigned>(t.narrow.size());
        const std::string* half = &t.half;
        return std::pair{[&t, half, width] { st_strcpy_padd(t.edit.data(), opaque(half->c_str()), width, ' '); },
                         [&t, half, width] {
                             const char* src = opaque(half->c_str());
                             // Bounding the scan by width keeps n at or below it, so the width - n
                             // passed to memset below cannot wrap.
                             const std::size_t n = strnlen(src, width);
                             std::memcpy(t.edit.data(), src, n);
                             // The peer fills exactly width characters and writes no terminator:
                             // for a width of 10 and a source of 5, five characters are copied and
                             // five spaces follow.
                             std::memset(t.edit.data() + n, ' ', width - n);
                         }};
    });
}

void register_classes()
{
    // The result of each test goes to DoNotOptimize, since a compiler could otherwise drop a walk
    // whose answer nobody reads. The C library's tests follow the current LC_CTYPE locale, so what
    // counts as a letter outside ASCII depends on what the program has set.
    rows("st_isalpha", "isalpha() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isalpha(opaque(t.letters.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.letters.c_str()), [](int c) { return std::isalpha(c) != 0; })); }};
    });
    rows("st_isalnum", "isalnum() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isalnum(opaque(t.alnum.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.alnum.c_str()), [](int c) { return std::isalnum(c) != 0; })); }};
    });
    rows("st_isdigit", "isdigit() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isdigit(opaque(t.digits.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.digits.c_str()), [](int c) { return std::isdigit(c) != 0; })); }};
    });
    rows("st_isprint", "isprint() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isprint(opaque(t.printable.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.printable.c_str()), [](int c) { return std::isprint(c) != 0; })); }};
    });
    rows("st_iscntrl", "iscntrl() loop", no_goal, at_most_peer, [](Texts& t) {
        // The predicate is the other way round from its neighbours: it holds for a character that
        // is not a control, which is what printable text consists of.
        return std::pair{[&t] { benchmark::DoNotOptimize(st_iscntrl(opaque(t.printable.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.printable.c_str()), [](int c) { return std::iscntrl(c) == 0; })); }};
    });
    rows("st_isspace", "isspace() loop", no_goal, at_most_peer, [](Texts& t) {
        // This entry takes a length as well as the text, while the peer is given the text alone; n
        // is therefore captured on one side only.
        const auto n = static_cast<unsigned>(t.spaces.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_isspace(opaque(t.spaces.c_str()), n)); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.spaces.c_str()), [](int c) { return std::isspace(c) != 0; })); }};
    });
    rows("st_wisalpha", "iswalpha() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisalpha(opaque(t.wide_letters.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide_letters.c_str()), [](wint_t c) { return std::iswalpha(c) != 0; })); }};
    });
    rows("st_wisalnum", "iswalnum() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisalnum(opaque(t.wide_alnum.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide_alnum.c_str()), [](wint_t c) { return std::iswalnum(c) != 0; })); }};
    });
    rows("st_wisspace", "iswspace() loop", no_goal, at_most_peer, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.wide_spaces.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_wisspace(opaque(t.wide_spaces.c_str()), n)); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide_spaces.c_str()), [](wint_t c) { return std::iswspace(c) != 0; })); }};
    });
    // Here too the predicate holds for units that are not controls, and the input is the general
    // wide text, not one made for a single class.
    rows("st_wiscntrl", "iswcntrl() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wiscntrl(opaque(t.wide.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide.c_str()), [](wint_t c) { return std::iswcntrl(c) == 0; })); }};
    });
}

// The rows share t.edit and write to it without restoring it. A row that reads the buffer thus
// starts from whatever earlier calls left there, while the trimming, centring and last-part rows
// take their source from another text.
void register_edits()
{
    // The text holds no ',' after the first call, so both then search only.
    rows("st_replace_char", "a loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_replace_char(opaque(t.edit.data()), ',', ';')); },
                         [&t] { for (char* s = opaque(t.edit.data()); *s; ++s) if (*s == ',') *s = ';'; }};
    });
    rows("st_chomp", "strcspn", no_goal, at_most_peer, [](Texts& t) {
        // When there is no line end, strcspn returns the length and the store falls on the
        // existing terminator, so repeated calls leave the text unchanged.
        return std::pair{[&t] { benchmark::DoNotOptimize(st_chomp(opaque(t.edit.data()))); },
                         [&t] { char* s = opaque(t.edit.data()); s[std::strcspn(s, "\r\n")] = '\0'; }};
    });
    rows("st_trim_char", "strspn + strlen + loop + memcpy", no_goal, at_most_peer, [](Texts& t) {
        const std::string* padded = &t.padded;
        return std::pair{[&t, padded] { benchmark::DoNotOptimize(st_trim_char(' ', t.edit.data(), opaque(padded->c_str()), 3)); },
                         [&t, padded] {
                             const char* src = opaque(padded->c_str());
                             const std::size_t from = std::strspn(src, " ");
                             std::size_t to = std::strlen(src);
                             // Trailing spaces are dropped down to from and no further. A text of
                             // spaces alone has from equal to to at once, and the result is empty.
                             while (to > from && src[to - 1] == ' ')
                                 --to;
                             std::memcpy(t.edit.data(), src + from, to - from);
                             t.edit[to - from] = '\0';
                         }};
    });
    // A fresh copy split whole each call.
    rows("st_wstrtok", "wcstok", no_goal, at_most_peer, [](Texts& t) {
        std::vector<wchar_t>* work = &t.wide_work;
        return std::pair{[&t, work] {
                             // A split leaves terminators between the tokens, so a second pass
                             // over the same buffer would end after the first token. The fresh
                             // copy prevents that, and its cost falls on both sides alike.
                             std::wmemcpy(work->data(), opaque(t.wide_tokens.c_str()), work->size());
                             wchar_t* pos = nullptr;
                             for (wchar_t* tok = st_wstrtok(work->data(), L" ,", &pos); tok; tok = st_wstrtok(nullptr, L" ,", &pos))
                                 benchmark::DoNotOptimize(tok);
                         },
                         [&t, work] {
                             std::wmemcpy(work->data(), opaque(t.wide_tokens.c_str()), work->size());
                             wchar_t* pos = nullptr;
                             for (wchar_t* tok = std::wcstok(work->data(), L" ,", &pos); tok; tok = std::wcstok(nullptr, L" ,", &pos))
                                 benchmark::DoNotOptimize(tok);
                         }};
    });
    rows("st_center_string", "strnlen + memset + memcpy", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.edit.size());
        const std::string* half = &t.half;
        return std::pair{[&t, half, size] { benchmark::DoNotOptimize(st_center_string(t.edit.data(), opaque(half->c_str()), size)); },
                         [&t, half, size] {
                             const char* src = opaque(half->c_str());
                             // One place is kept for the terminator, so a longer source is cut to
                             // size - 1 characters. The size must be at least 1, as the unsigned
                             // subtraction would otherwise wrap.
                             const std::size_t n = strnlen(src, size - 1);
                             // An odd gap puts the extra space on the right: with size 11 and n =
                             // 5 there are 5 spaces to share, 2 on the left and 3 on the right.
                             const std::size_t left = (size - 1 - n) / 2;
                             // The spaces go in first and the text over them; in the reverse order
                             // the fill would wipe out the text.
                             std::memset(t.edit.data(), ' ', size - 1);
                             std::memcpy(t.edit.data() + left, src, n);
                             t.edit[size - 1] = '\0';
                         }};
    });
    rows("st_copy_last_part", "strlen + memmove", no_goal, at_most_peer, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.narrow.size() / 2);
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_copy_last_part(t.edit.data(), opaque(t.narrow.c_str()), n)); },
                         [&t, n] {
                             const char* src = opaque(t.narrow.c_str());
                             const std::size_t length = std::strlen(src);
                             // A source shorter than n is taken whole, which also keeps src +
                             // length - kept from pointing in front of the text.
                             const std::size_t kept = length < n ? length : n;
                             // The extra character is the terminator, copied along with the text.
                             // For 10 characters and n = 5 the copy starts at offset 5 and moves 6
                             // bytes.
                             std::memmove(t.edit.data(), src + length - kept, kept + 1);
                         }};
    });
}

// The wide and remaining forms of the entries above.
void register_more()
{
    rows("st_isnumber", "strspn", no_goal, at_most_peer, [](Texts& t) {
        // The peer passes a text when strspn reaches its terminator, so the minus sign counts at
        // any position: "1-2" passes, and so does an empty text.
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isnumber(opaque(t.digits.c_str()))); },
                         [&t] { const char* s = opaque(t.digits.c_str()); benchmark::DoNotOptimize(s[std::strspn(s, "0123456789-")] == '\0'); }};
    });
    rows("st_wisdigit", "a loop", no_goal, at_most_peer, [](Texts& t) {
        // The peer compares with '0' to '9' directly and does not call iswdigit, so the locale
        // plays no part in it.
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisdigit(opaque(t.wide_digits.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide_digits.c_str()), [](wint_t c) { return c >= L'0' && c <= L'9'; })); }};
    });
    rows("st_wreplace_char", "a loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wreplace_char(opaque(t.wide_edit.data()), ',', ';')); },
                         [&t] { for (wchar_t* s = opaque(t.wide_edit.data()); *s; ++s) if (*s == L',') *s = L';'; }};
    });
    rows("st_trim_charW", "wcsspn + wcslen + loop + wmemcpy", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_trim_charW(L' ', t.wide_edit.data(), opaque(t.wide_padded.c_str()), 3)); },
                         [&t] {
                             const wchar_t* src = opaque(t.wide_padded.c_str());
                             const std::size_t from = std::wcsspn(src, L" ");
                             std::size_t to = std::wcslen(src);
                             while (to > from && src[to - 1] == L' ')
                                 --to;
                             std::wmemcpy(t.wide_edit.data(), src + from, to - from);
                             t.wide_edit[to - from] = L'\0';
                         }};
    });
    rows("st_adapt_length", "strnlen + memset", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.edit.size());
        const std::size_t half = t.narrow.size() / 2;
        // Padding replaces the terminator at half with a space, so the text has to be shortened
        // again before every call. Otherwise the second call would find the buffer already full
        // and have nothing to pad.
        return std::pair{[&t, size, half] { t.edit[half] = '\0'; benchmark::DoNotOptimize(st_adapt_length(opaque(t.edit.data()), size)); },
                         [&t, size, half] {
                             t.edit[half] = '\0';
                             char* s = opaque(t.edit.data());
                             const std::size_t n = strnlen(s, size - 1);
                             // With size 11 and a text of 5, this writes 5 spaces at indexes 5 to
                             // 9, and the terminator goes to index 10.
                             std::memset(s + n, ' ', size - 1 - n);
                             s[size - 1] = '\0';
                         }};
    });
    rows("st_wcenter_string", "wcsnlen + wmemset + wmemcpy", no_goal, at_most_peer, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.wide_edit.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_wcenter_string(t.wide_edit.data(), opaque(t.wide_half.c_str()), size)); },
                         [&t, size] {
                             const wchar_t* src = opaque(t.wide_half.c_str());
                             const std::size_t n = wcsnlen(src, size - 1);
                             // wmemset and wmemcpy count in wchar_t units, so no sizeof appears
                             // here. As in the narrow form, the fill has to come before the copy.
                             std::wmemset(t.wide_edit.data(), L' ', size - 1);
                             std::wmemcpy(t.wide_edit.data() + (size - 1 - n) / 2, src, n);
                             t.wide_edit[size - 1] = L'\0';
                         }};
    });
    rows("st_skip_trailing_spaces", "strlen + loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { st_skip_trailing_spaces(opaque(t.edit.data())); },
                         [&t] {
                             char* s = opaque(t.edit.data());
                             std::size_t n = std::strlen(s);
                             // The first character stays even if it is a space, and an empty text
                             // does not enter the loop, so s[n - 1] is never read at n = 0.
                             while (n > 1 && s[n - 1] == ' ')
                                 s[--n] = '\0';
                         }};
    });
    rows("st_strdup", "strdup", no_goal, at_most_peer, [](Texts& t) {
        // Each copy is released within the same call, so memory does not pile up over the
        // iterations and both timings include the free. The toolkit's copy is handed to std::free,
        // so it must come from the malloc family.
        return std::pair{[&t] { std::free(st_strdup(opaque(t.narrow.c_str()))); },
                         [&t] { std::free(strdup(opaque(t.narrow.c_str()))); }};
    });
    rows("st_wstrdup", "wcslen + malloc + wmemcpy", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { std::free(st_wstrdup(opaque(t.wide.c_str()))); },
                         [&t] {
                             const wchar_t* s = opaque(t.wide.c_str());
                             // The extra unit is the terminator, which the copy below takes along
                             // with the text.
                             const std::size_t n = std::wcslen(s) + 1;
                             // malloc counts bytes while n counts units, hence the multiplication;
                             // the wmemcpy that follows takes n itself.
                             auto* copy = static_cast<wchar_t*>(std::malloc(n * sizeof(wchar_t)));
                             std::wmemcpy(copy, s, n);
                             // The copy is otherwise only freed, so without this the compiler
                             // could remove the allocation and the copying together.
                             benchmark::DoNotOptimize(copy);
                             std::free(copy);
                         }};
    });
    rows("st_get_longest_word", "memchr loop", no_goal, at_most_peer, [](Texts& t) {
        const auto length = static_cast<unsigned>(t.narrow.size());
        // n is set anew for every call because the entry receives its address and may change it.
        return std::pair{[&t, length] { unsigned n = length; benchmark::DoNotOptimize(st_get_longest_word(opaque(t.narrow.c_str()), &n)); },
                         [&t, length] {
                             const char* s = opaque(t.narrow.c_str());
                             const char* const end = s + length;
                             const char* best = s;
                             std::size_t best_length = 0;
                             // The loop has no condition of its own: the last word has no space
                             // after it, and it must still be compared before the break.
                             for (const char* word = s;;) {
                                 const char* space = static_cast<const char*>(std::memchr(word, ' ', static_cast<std::size_t>(end - word)));
                                 const char* word_end = space != nullptr ? space : end;
                                 // Only a strictly longer word replaces the best, so the first of
                                 // equal length wins. In "ab cde fgh" the answer is "cde".
                                 if (static_cast<std::size_t>(word_end - word) > best_length) {
                                     best = word;
                                     best_length = static_cast<std::size_t>(word_end - word);
                                 }
                                 if (space == nullptr)
                                     break;
                                 // This can reach end but not pass it. For "ab " the next word
                                 // starts at end, memchr searches zero bytes, and the loop
                                 // finishes with "ab".
                                 word = space + 1;
                             }
                             benchmark::DoNotOptimize(best);
                         }};
    });
}

// --- conversions from many threads -----------------------------------------

// The same 16000 conversions of the 10-unit text made by `threads` threads
// at once, each taking its share; the time is the wall time of them all, so
// a contender that keeps its one-thread speed on more threads takes 1/8 of
// the time on eight cores of their own, and as long on one core.
template <class Convert> void from_threads(benchmark::State& state, int threads, Convert convert)
{
    // The shares come from an integer division, so a thread count should divide this evenly: 8
    // threads make 2000 calls each. A remainder would not be run, though the counter below would
    // still count it.
    constexpr int calls = 16000;
    Texts& t = tnlang::bench::texts(10);
    for (auto _ : state) {
        // A new counter for every iteration, since the threads of the last one have already raised
        // theirs to the full number.
        std::atomic<int> ready{0};
        std::vector<std::thread> pool;
        // The clock starts before the threads do, so creating them, allocating their buffers and
        // joining them are all part of the measured time.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < threads; ++i) {
            // The lambda captures by reference, which holds because every thread is joined before
            // this iteration's locals go away.
            pool.emplace_back([&] {
                // Each thread converts into a buffer of its own; the threads share only the source
                // text, which they pass on as input.
                std::vector<wchar_t> out(t.wide_out.size());
                ready.fetch_add(1);
                // No thread converts until all have arrived, so the early ones do not finish their
                // share alone. Yielding lets the rest get started when there are fewer cores than
                // threads.
                while (ready.load() < threads)
                    std::this_thread::yield();
                for (int c = 0; c < calls / threads; ++c)
                    convert(out.data(), opaque(t.utf8.c_str()), static_cast<unsigned>(out.size()));
            });
        }
        // Joining has to come before the clock is read, so that the time covers the slowest
        // thread. Destroying a thread that is still joinable would also end the program.
        for (std::thread& th : pool)
            th.join();
        // The time is given in seconds and counts only because the benchmarks are registered with
        // UseManualTime.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["threads"] = threads;
    // The library multiplies the value by the iterations, divides by the time and then inverts the
    // result, which gives time per call; the 1e-9 turns seconds into nanoseconds. An iteration of
    // 1.6 ms gives 1.6e-5 / 1.6e-3 = 0.01, inverted 100 ns. This is wall time over all calls, not
    // the time one thread spends on a call.
    state.counters["ns per call"] = benchmark::Counter(static_cast<double>(calls) * 1e-9,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void register_threads()
{
    const auto ours = [](wchar_t* out, const char* in, unsigned count) { benchmark::DoNotOptimize(st_char_to_wchar(out, in, count)); };
    // mbstowcs takes its count in wide characters and reads the bytes by the current LC_CTYPE
    // locale, so the program's locale decides how it treats text outside ASCII.
    const auto peer = [](wchar_t* out, const char* in, unsigned count) { benchmark::DoNotOptimize(std::mbstowcs(out, in, count)); };
    // The numbers in this title are plain text and have to be kept in step with calls and
    // texts(10) in from_threads.
    const char* group = "st_char_to_wchar from threads, 16000 calls of 10 units";
    for (const int threads : {1, 8}) {
        const std::string suffix = threads == 1 ? ", 1 thread" : ", 8 threads";
        // The "tnlang " prefix is present for one thread only; with eight, the part after the
        // slash starts at st_char_to_wchar. Anything that picks results by name has to expect both
        // forms.
        const std::string our_name = std::string(group) + (threads == 1 ? "/tnlang st_char_to_wchar" : "/st_char_to_wchar") + suffix;
        // Captured by value because the benchmark runs after this function has returned, when
        // threads, ours and peer no longer exist.
        benchmark::RegisterBenchmark(our_name.c_str(), [=](benchmark::State& s) { from_threads(s, threads, ours); })
            ->UseManualTime()->MinTime(0.2);
        const std::string peer_name = std::string(group) + "/mbstowcs" + suffix;
        benchmark::RegisterBenchmark(peer_name.c_str(), [=](benchmark::State& s) { from_threads(s, threads, peer); })
            ->UseManualTime()->MinTime(0.2);
    }
}

// Registration happens as this constant is initialized. The unnamed namespace keeps it and
// register_edits apart from the same names in the other benchmark file.
const bool registered = [] {
    register_copies();
    register_classes();
    register_edits();
    register_more();
    register_threads();
    return true;
}();

} // namespace

// The edits in place and the walks over words and fields: replacing a
// character, cutting line ends, trims and skips of spaces, tokens and fields,
// against the C library calls and loops a host would write.
#include <benchmark/benchmark.h>

#include <cstring>
#include <cwchar>
#include <vector>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::Texts;
using tnlang::bench::at_most_peer;
using tnlang::bench::no_goal;
using tnlang::bench::opaque;
using tnlang::bench::rows;

// Each row hands back two closures, the toolkit call first and its peer second. They hold the
// texts by reference and edit the shared buffers without restoring them, so from its second call
// on an edit in place meets text that an earlier call has already changed.
void register_edits()
{
    // The text holds no ',' after the first call, so both then search only.
    rows("st_replace_char", "a loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_replace_char(opaque(t.edit.data()), ',', ';')); },
                         [&t] { for (char* s = opaque(t.edit.data()); *s; ++s) if (*s == ',') *s = ';'; }};
    });
    rows("st_wreplace_char", "a loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wreplace_char(opaque(t.wide_edit.data()), ',', ';')); },
                         [&t] { for (wchar_t* s = opaque(t.wide_edit.data()); *s; ++s) if (*s == L',') *s = L';'; }};
    });
    // strcspn gives the index of the first CR or LF, or the length when there is none. "ab\r\n" is
    // cut at 2; a later call on "ab" scans to 2 again and writes the terminator over itself.
    rows("st_chomp", "strcspn", no_goal, at_most_peer, [](Texts& t) {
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
                             // The bound at from matters for a text of spaces alone: strspn has
                             // then run to the terminator, from equals to, and nothing is copied.
                             // For "  ab " from is 2 and to falls from 5 to 4, which leaves two
                             // characters.
                             while (to > from && src[to - 1] == ' ')
                                 --to;
                             // The count leaves out the terminator, so it has to be written
                             // separately afterwards; the buffer needs room for to - from + 1
                             // characters.
                             std::memcpy(t.edit.data(), src + from, to - from);
                             t.edit[to - from] = '\0';
                         }};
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
    rows("st_skip_trailing_spaces", "strlen + loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { st_skip_trailing_spaces(opaque(t.edit.data())); },
                         [&t] {
                             char* s = opaque(t.edit.data());
                             std::size_t n = std::strlen(s);
                             // Stopping at n > 1 keeps the first character even if it is a space,
                             // so "   " becomes " " and not an empty string. Once the spaces are
                             // gone, later calls pay for the length scan and one failed
                             // comparison.
                             while (n > 1 && s[n - 1] == ' ')
                                 s[--n] = '\0';
                         }};
    });
    rows("st_wskip_leading_spaces", "wcsspn", no_goal, at_most_peer, [](Texts& t) {
        // Neither side writes here, so every call sees the same padded text and skips the same
        // leading spaces.
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wskip_leading_spaces(opaque(t.wide_padded.c_str()))); },
                         [&t] { const wchar_t* s = opaque(t.wide_padded.c_str()); benchmark::DoNotOptimize(s + std::wcsspn(s, L" ")); }};
    });
    rows("st_wskip_trailing_spaces", "wcslen + loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { st_wskip_trailing_spaces(opaque(t.wide_edit.data())); },
                         [&t] {
                             wchar_t* s = opaque(t.wide_edit.data());
                             std::size_t n = std::wcslen(s);
                             while (n > 1 && s[n - 1] == L' ')
                                 s[--n] = L'\0';
                         }};
    });
    rows("st_wskip_trailing_semicolon1", "wcslen + compare", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { st_wskip_trailing_semicolon1(opaque(t.wide_edit.data())); },
                         [&t] {
                             wchar_t* s = opaque(t.wide_edit.data());
                             const std::size_t n = std::wcslen(s);
                             // At least one character must stand before the ";1": "a;1" has n = 3
                             // and becomes "a", while ";1" alone stays as it is. The length test
                             // also keeps n - 2 from wrapping on shorter texts. Only the semicolon
                             // is overwritten, so the '1' remains behind the new terminator.
                             if (n >= 3 && s[n - 2] == L';' && s[n - 1] == L'1')
                                 s[n - 2] = L'\0';
                         }};
    });
}

void register_words_and_fields()
{
    // A fresh copy split whole each call.
    rows("st_wstrtok", "wcstok", no_goal, at_most_peer, [](Texts& t) {
        std::vector<wchar_t>* work = &t.wide_work;
        return std::pair{[&t, work] {
                             // Splitting writes terminators into the buffer, so the text has to be
                             // restored before each pass, and both sides pay for that copy. The
                             // count is the size of the work buffer, so the token text must supply
                             // that many characters, terminator included.
                             std::wmemcpy(work->data(), opaque(t.wide_tokens.c_str()), work->size());
                             wchar_t* pos = nullptr;
                             // The first call passes the text and the later ones nullptr, with pos
                             // carrying the place reached between them. A null token ends the
                             // walk.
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
    // The last field, so that both walk the whole text.
    rows("st_nsplit", "strcspn loop + memmove", no_goal, at_most_peer, [](Texts& t) {
        const char* const separators = "\t ,";
        int last = 1;
        // The count starts at 1 because a text without separators is one field; "a,b c" has two
        // separators and gives 3. strchr also matches the terminator of its own string, so a '\0'
        // in the text has to be ruled out explicitly.
        for (const char c : t.narrow)
            last += std::strchr(separators, c) != nullptr && c != '\0';
        return std::pair{[&t, last] { benchmark::DoNotOptimize(st_nsplit(t.edit.data(), opaque(t.narrow.c_str()), last)); },
                         [&t, last, separators] {
                             const char* field = opaque(t.narrow.c_str());
                             // Fields are numbered from 1 and each separator ends one, so
                             // neighbouring separators enclose an empty field: in "a,,b" field 2
                             // is empty and field 3 is "b".
                             for (int number = 1; number < last && *field != '\0'; ++number) {
                                 field += std::strcspn(field, separators);
                                 // Step over a separator but not over the terminator, or the next
                                 // strcspn would start outside the text.
                                 if (*field != '\0')
                                     ++field;
                             }
                             const std::size_t length = std::strcspn(field, separators);
                             std::memmove(t.edit.data(), field, length);
                             t.edit[length] = '\0';
                         }};
    });
    rows("st_get_longest_word", "memchr loop", no_goal, at_most_peer, [](Texts& t) {
        const auto length = static_cast<unsigned>(t.narrow.size());
        // The length goes in by address, so each call gets a fresh n and cannot pick up a value
        // left there by the call before.
        return std::pair{[&t, length] { unsigned n = length; benchmark::DoNotOptimize(st_get_longest_word(opaque(t.narrow.c_str()), &n)); },
                         [&t, length] {
                             const char* s = opaque(t.narrow.c_str());
                             const char* const end = s + length;
                             const char* best = s;
                             std::size_t best_length = 0;
                             for (const char* word = s;;) {
                                 const char* space = static_cast<const char*>(std::memchr(word, ' ', static_cast<std::size_t>(end - word)));
                                 const char* word_end = space != nullptr ? space : end;
                                 // The strict comparison keeps the first of equally long words,
                                 // "ab" in "ab cd", and means that the empty words between double
                                 // spaces are not chosen.
                                 if (static_cast<std::size_t>(word_end - word) > best_length) {
                                     best = word;
                                     best_length = static_cast<std::size_t>(word_end - word);
                                 }
                                 if (space == nullptr)
                                     break;
                                 // After a trailing space word equals end; memchr then searches
                                 // zero bytes and returns null, which ends the loop through the
                                 // break above.
                                 word = space + 1;
                             }
                             benchmark::DoNotOptimize(best);
                         }};
    });
}

// The initializer does the work: the rows are registered during the program's static
// initialization, with no call from elsewhere in this file.
const bool registered = [] {
    register_edits();
    register_words_and_fields();
    return true;
}();

} // namespace

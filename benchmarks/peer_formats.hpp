// Catalogue texts with arguments, and the same formats in the C library's
// own printf language, so that both engines write the same text.
#ifndef TNLANG_BENCHMARKS_PEER_FORMATS_HPP
#define TNLANG_BENCHMARKS_PEER_FORMATS_HPP

#include <string>
#include <vector>

#include "support/label_arguments.hpp"

namespace tnlang::bench {

struct FormatCase {
    int label;
    std::wstring format;      // the catalogue text, for _tswprintf
    std::wstring peer_format; // the same text for swprintf
    testing::LabelArguments arguments;
};

// The glibc form of one of our formats: %s (a wide string here) becomes
// %ls, %S and %hs become %s, %c becomes %lc, %hc and %C become %c, size
// letters of integers are dropped (ours are 32-bit whatever they say), %p
// becomes %08X, and a directive that our engine does not recognise is
// replaced by the fill it prints.  A literal '%' is doubled.
std::wstring peer_format(const std::wstring& format);

// Every label whose text carries a directive that takes an argument, for
// which swprintf, given the peer format, writes exactly what _tswprintf
// writes.  Labels where the two differ are reported on stderr and left out.
std::vector<FormatCase> format_cases();

// Status lines as hosts write them most: many small directives with
// widths, precisions, hex and short strings, each checked as format_cases
// checks the catalogue's.
std::vector<FormatCase> directive_heavy_cases();

} // namespace tnlang::bench

#endif

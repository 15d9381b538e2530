// The catalogue's formats in fmt's own syntax, with typed arguments, for
// fmt::format_to_n.  Built only when Debian's libfmt-dev is installed.
#ifndef TNLANG_BENCHMARKS_FMT_FORMATS_HPP
#define TNLANG_BENCHMARKS_FMT_FORMATS_HPP

#include <fmt/args.h>
#include <fmt/xchar.h>

#include <string>
#include <vector>

#include "peer_formats.hpp"

namespace tnlang::bench {

struct FmtCase {
    int label;
    std::wstring format;
    fmt::dynamic_format_arg_store<fmt::wformat_context> arguments;
};

// The cases of format_cases() whose fmt form writes exactly what
// _tswprintf writes; the others are reported on stderr and left out.
std::vector<FmtCase> fmt_cases(const std::vector<FormatCase>& cases);

} // namespace tnlang::bench

#endif

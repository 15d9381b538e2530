#include "format/engine.hpp"

#include <climits>

#include "format/directive.hpp"
#include "format/layout.hpp"
#include "format/output.hpp"

namespace tnlang::format {

// Marked hot, so that the linker places it apart from the rest of the
// library's code: the engine's short texts take so little time that where
// its loops fall counts, and it should not move with every change elsewhere.
[[gnu::hot]] int expand(wchar_t* buf, std::uint32_t n, const wchar_t* fmt, va_list args)
{
    if (n == 0)
        return -1;
    Output out(buf, n - 1);
    const wchar_t* p = fmt;
    // Everything from the parse to the last store is inlined here, in both
    // places convert is called, so the directive's fields stay in registers
    // instead of being stored and read back through a reference.
    const auto convert = [&](const Directive& d) __attribute__((always_inline)) {
        switch (d.conversion) {
        case Conversion::narrow_char:
            write_character(out, d, BoundedWriter::widen(static_cast<char>(va_arg(args, int))));
            break;
        case Conversion::wide_char:
            write_character(out, d, static_cast<wchar_t>(va_arg(args, int)));
            break;
        case Conversion::narrow_string:
            write_string(out, d, va_arg(args, const char*), layout::null_stringA);
            break;
        case Conversion::wide_string:
            write_string(out, d, va_arg(args, const wchar_t*), layout::null_stringW);
            break;
        case Conversion::unrecognised:
            write_unrecognised(out, d);
            break;
        default: {
            // Integers are read as int whatever the size letter: on the
            // little-endian 64-bit targets (x86-64, AArch64), whose every
            // argument takes an 8-byte slot, that is the low 32 bits of a
            // long or a pointer passed in the same slot.
            const auto value = static_cast<std::uint32_t>(va_arg(args, int));
            switch (d.conversion) {
            case Conversion::signed_decimal: write_number<Conversion::signed_decimal>(out, d, value); break;
            case Conversion::unsigned_decimal: write_number<Conversion::unsigned_decimal>(out, d, value); break;
            case Conversion::hex_lower: write_number<Conversion::hex_lower>(out, d, value); break;
            case Conversion::hex_upper: write_number<Conversion::hex_upper>(out, d, value); break;
            default: write_number<Conversion::pointer>(out, d, value); break;
            }
            break;
        }
        }
    };
    // The room is tested before the format is read, so nothing of the format
    // or the arguments behind the point where the text fills up is touched.
    while (!out.full()) {
        if (*p != L'%') {
            if (*p == L'\0') {
                out.terminate();
                const std::uint32_t written = n - 1 - out.room();
                // A length beyond INT_MAX has no int to tell it.
                return written <= INT_MAX ? static_cast<int>(written) : -1;
            }
            p = out.copy_literal(p);
            continue;
        }
        if (p[1] == L'%') {
            out.put(L'%');
            p += 2;
            continue;
        }
        // A directive that starts with a letter has no flags, width or
        // precision: it gets its own copy of the conversions, where those
        // are known to be none and their tests fold away (most directives
        // are "%s", "%d", "%ld", "%lu", "%u").
        if (static_cast<std::uint32_t>(p[1]) >= std::uint32_t{L'A'}) {
            Directive d;
            p = parse_conversion(p + 1, d);
            convert(d);
            continue;
        }
        Directive d;
        p = parse_directive(p + 1, d);
        convert(d);
    }
    out.terminate();
    return -1;
}

} // namespace tnlang::format

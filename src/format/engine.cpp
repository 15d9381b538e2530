#include "format/engine.hpp"

#include <climits>

#include "format/bounded_writer.hpp"
#include "format/directive.hpp"
#include "format/layout.hpp"

namespace tnlang::format {

namespace {

// Takes the directive's argument, if it has one, and writes it.  Integers
// are read as int whatever the size letter: on x86-64 that is the low 32
// bits of a long or a pointer passed in the same slot.
void write_directive(BoundedWriter& out, const Directive& d, va_list& args)
{
    switch (d.conversion) {
    case Conversion::narrow_char:
        write_character(out, d, BoundedWriter::widen(static_cast<char>(va_arg(args, int))));
        return;
    case Conversion::wide_char:
        write_character(out, d, static_cast<wchar_t>(va_arg(args, int)));
        return;
    case Conversion::narrow_string:
        write_string(out, d, va_arg(args, const char*));
        return;
    case Conversion::wide_string:
        write_string(out, d, va_arg(args, const wchar_t*));
        return;
    case Conversion::unrecognised:
        write_unrecognised(out, d);
        return;
    default:
        write_number(out, d, static_cast<std::uint32_t>(va_arg(args, int)));
        return;
    }
}

} // namespace

int expand(wchar_t* buf, std::uint32_t n, const wchar_t* fmt, va_list& args)
{
    if (n == 0)
        return -1;
    BoundedWriter out(buf, n - 1);
    const wchar_t* p = fmt;
    // The room is tested before the format is read, so nothing of the format
    // or the arguments behind the point where the text fills up is touched.
    while (out.room() != 0) {
        if (*p == L'\0') {
            out.terminate();
            // A length beyond INT_MAX has no int to tell it.
            return out.written() <= INT_MAX ? static_cast<int>(out.written()) : -1;
        }
        if (*p != L'%') {
            // A literal run is copied as one block.  It is looked for no
            // further than the room left, which is as far as the engine
            // would read it unit by unit.
            const wchar_t* end = p;
            for (std::uint32_t left = out.room(); left != 0 && *end != L'%' && *end != L'\0'; --left)
                ++end;
            out.append(p, static_cast<std::uint32_t>(end - p));
            p = end;
        } else if (p[1] == L'%') {
            out.put(L'%');
            p += 2;
        } else {
            Directive d;
            p = parse_directive(p + 1, d);
            write_directive(out, d, args);
        }
    }
    out.terminate();
    return -1;
}

} // namespace tnlang::format

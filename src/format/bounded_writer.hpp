// The checked writer of the wide format engine's cutting path, and the one
// rule for widening a narrow byte.
#ifndef TNLANG_FORMAT_BOUNDED_WRITER_HPP
#define TNLANG_FORMAT_BOUNDED_WRITER_HPP

#include <algorithm>
#include <cstdint>

namespace tnlang::format {

// Writes into a buffer of room + 1 units: at most room units of text, then
// the terminator in the unit kept for it.  Every write is cut to the room
// left, so nothing can land beyond the buffer whatever a caller asks for.
// The engine's text goes through Output (output.hpp), which checks the room
// once a piece; only a number field that may not fit (write_number_cut in
// layout.cpp) is written through this writer, each piece cut where the
// room ends.
class BoundedWriter {
public:
    BoundedWriter(wchar_t* out, std::uint32_t room) : out_(out), room_(room) {}

    std::uint32_t room() const { return room_; }
    std::uint32_t written() const { return written_; }

    void put(wchar_t unit) { fill(unit, 1); }

    // A run of one fill unit, cut to the room.
    void fill(wchar_t unit, std::uint32_t count)
    {
        out_ = std::fill_n(out_, take(count), unit);
    }

    // A number's fill, as Output::fill_short writes it, cut to the room.
    void fill_short(wchar_t unit, std::uint32_t count) { fill(unit, count); }

    // Wide text (a number's digits), cut to the room and copied as one block.
    void append(const wchar_t* units, std::uint32_t count)
    {
        out_ = std::copy_n(units, take(count), out_);
    }

    // A narrow byte as one unit of its value as a signed byte (0x80 becomes
    // 0xFFFFFF80): no multi-byte sequence is decoded.  Every narrow character
    // and string byte the engine writes is widened by this rule (the bulk
    // widening of long strings in long_text.cpp does the same per lane).
    static wchar_t widen(char byte) { return static_cast<wchar_t>(static_cast<signed char>(byte)); }

    void terminate() { *out_ = L'\0'; }

private:
    std::uint32_t take(std::uint32_t count)
    {
        const std::uint32_t taken = std::min(count, room_);
        room_ -= taken;
        written_ += taken;
        return taken;
    }

    wchar_t* out_;
    std::uint32_t room_;
    std::uint32_t written_ = 0;
};

} // namespace tnlang::format

#endif

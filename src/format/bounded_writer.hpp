// The one way the wide format engine stores output.
#ifndef TNLANG_FORMAT_BOUNDED_WRITER_HPP
#define TNLANG_FORMAT_BOUNDED_WRITER_HPP

#include <algorithm>
#include <cstdint>

namespace tnlang::format {

// Writes into a buffer of room + 1 units: at most room units of text, then
// the terminator in the unit kept for it.  Every write is cut to the room
// left, so nothing can land beyond the buffer whatever a caller asks for.
class BoundedWriter {
public:
    BoundedWriter(wchar_t* out, std::uint32_t room) : out_(out), room_(room) {}

    std::uint32_t room() const { return room_; }
    std::uint32_t written() const { return written_; }

    void put(wchar_t unit) { fill(unit, 1); }

    // A run of one fill unit, written in one go.
    void fill(wchar_t unit, std::uint32_t count)
    {
        out_ = std::fill_n(out_, take(count), unit);
    }

    // Wide text, copied as one block.
    void append(const wchar_t* units, std::uint32_t count)
    {
        out_ = std::copy_n(units, take(count), out_);
    }

    // Narrow text, each byte widened as a signed byte (0x80 becomes
    // 0xFFFFFF80): no multi-byte sequence is decoded.
    void append(const char* bytes, std::uint32_t count)
    {
        out_ = std::transform(bytes, bytes + take(count), out_, widen);
    }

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

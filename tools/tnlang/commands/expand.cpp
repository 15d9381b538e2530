#include "tnlang/commands/expand.hpp"

namespace tnlang::cli {

namespace {

// Each step adds the next value to the pack with its own type, so that the
// call passes exactly the types that the engine's va_arg reads.
template <class... Passed>
int call(Tswprintf tswprintf, wchar_t* buf, unsigned int n, const wchar_t* fmt,
         const Value* next, const Value* end, Passed... passed)
{
    if constexpr (sizeof...(Passed) < max_arguments) {
        if (next != end) {
            if (next->is_pointer)
                return call(tswprintf, buf, n, fmt, next + 1, end, passed..., next->pointer);
            return call(tswprintf, buf, n, fmt, next + 1, end, passed..., next->integer);
        }
    }
    return tswprintf(buf, n, fmt, passed...);
}

} // namespace

int expand(Tswprintf tswprintf, wchar_t* buf, unsigned int n, const wchar_t* fmt,
           const std::vector<Value>& values)
{
    return call(tswprintf, buf, n, fmt, values.data(), values.data() + values.size());
}

} // namespace tnlang::cli

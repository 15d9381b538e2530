#include "message/lookup.hpp"

extern "C" int msg_get_number_of_messages(void) TNLANG_NOEXCEPT
{
    return tnlang::catalog::record_count;
}

#include "message/lookup.hpp"

#include "catalog/catalog.hpp"

namespace tnlang::message {

wchar_t* tlng_get_string_local(wchar_t* work, MessageLabel_t label)
{
    const int count = msg_get_number_of_messages();
    for (int i = 0; i < count; ++i) {
        if (TarnText[i].label != label)
            continue;
        st_char_to_wchar(work, TarnText[i].text, work_units);
        work[max_text_units] = L'\0';
        return work;
    }
    return nullptr;
}

} // namespace tnlang::message

extern "C" int msg_get_number_of_messages(void)
{
    return tnlang::catalog::record_count;
}

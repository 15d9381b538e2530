// A C++ host that links the installed module and calls its exports by
// their plain names.  It prints what it gets, one line per call, for the
// install test to compare.
#include <tnlangJP.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// UTF-8 through the module's own converter, a newline shown as \n.
std::string printable(const wchar_t* text)
{
    std::vector<char> bytes(4 * 300);
    st_wchar_to_char(bytes.data(), text, static_cast<unsigned int>(bytes.size()));
    std::string shown;
    for (const char* c = bytes.data(); *c != '\0'; ++c)
        shown += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    return shown;
}

void show(const std::string& what, const std::string& text)
{
    std::printf("%s [%s]\n", what.c_str(), text.c_str());
}

// The exported array, read as data from the host's side.
bool every_label_once()
{
    std::vector<int> seen(TNLANG_LABEL_COUNT);
    for (int i = 0; i < msg_get_number_of_messages(); ++i) {
        const int label = TarnText[i].label;
        if (label < TNLANG_LABEL_FIRST || label > TNLANG_LABEL_LAST || TarnText[i].text == nullptr)
            return false;
        ++seen[static_cast<std::size_t>(label)];
    }
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}

} // namespace

int main()
{
    std::printf("messages %d\n", msg_get_number_of_messages());
    std::printf("TarnText holds every label once: %s\n", every_label_once() ? "yes" : "no");

    wchar_t text[300];
    show("tlng_get_string 1167", printable(tlng_get_string(text, static_cast<MessageLabel_t>(1167))));

    char narrow[4];
    show("st_strcpy Ready size 4", st_strcpy(narrow, "Ready", sizeof narrow));

    // Catalogue texts as formats, the way the host fills in their arguments.
    wchar_t line[300];
    int length = _tswprintf(line, 300, tlng_get_string(text, static_cast<MessageLabel_t>(482)), L"disc");
    show("_tswprintf 482 disc -> " + std::to_string(length), printable(line));
    length = _tswprintf(line, 300, tlng_get_string(text, static_cast<MessageLabel_t>(145)), 7);
    show("_tswprintf 145 7 -> " + std::to_string(length), printable(line));

    // A lone surrogate is no text: the conversion's exception reaches the host.
    const wchar_t surrogate[] = {L'a', static_cast<wchar_t>(0xD800), L'\0'};
    char bytes[8];
    try {
        st_wchar_to_char(bytes, surrogate, sizeof bytes);
        show("st_wchar_to_char surrogate", "no exception");
    } catch (const std::range_error& error) {
        show("st_wchar_to_char surrogate range_error", error.what());
    }
    return 0;
}

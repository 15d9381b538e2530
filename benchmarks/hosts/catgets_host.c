/* A C host as a whole process that gets its text the C library's way:
 * catopen on the gencat catalogue named by argv[1], catgets, and mbstowcs
 * to wide text (which needs a UTF-8 locale).  Exits 0 once the text is
 * there. */
#include <locale.h>
#include <nl_types.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fputs("usage: catgets_host CATALOGUE\n", stderr);
        return 2;
    }
    if (setlocale(LC_CTYPE, "C.UTF-8") == NULL) {
        fputs("catgets_host: the C.UTF-8 locale is not available\n", stderr);
        return 1;
    }
    nl_catd catalog = catopen(argv[1], 0);
    if (catalog == (nl_catd)-1) {
        perror("catgets_host");
        return 1;
    }
    wchar_t buffer[300];
    /* Message 1168: the module's label 1167 (module_host's text), as the
     * catalogue is built from the message source with every number raised
     * by one (tests/support/peer_catalog.hpp; gencat has no message 0). */
    const size_t length = mbstowcs(buffer, catgets(catalog, 1, 1168, ""), 300);
    catclose(catalog);
    return length != (size_t)-1 && length != 0 ? 0 : 1;
}

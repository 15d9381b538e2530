/* A C host as a whole process: loads the module named by argv[1], sets it
 * up as the toolkit does and fetches one text.  Exits 0 once the text is
 * there; the process-pair benchmark times it from spawn to exit. */
#include <dlfcn.h>
#include <stdio.h>
#include <wchar.h>

#include "tnlangJP.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        fputs("usage: module_host MODULE\n", stderr);
        return 2;
    }
    TnlangInstance_t record = {NULL, dlopen(argv[1], RTLD_NOW | RTLD_LOCAL), NULL, NULL};
    if (record.loader_handle == NULL) {
        fprintf(stderr, "module_host: %s\n", dlerror());
        return 1;
    }
    void *(*init)(TnlangInstance_t *, int) = (void *(*)(TnlangInstance_t *, int))dlsym(record.loader_handle, "init_lib");
    if (init == NULL) {
        fprintf(stderr, "module_host: %s\n", dlerror());
        return 1;
    }
    void (*tlng_init_entry)(TnlangFunctionTable_t *) = (void (*)(TnlangFunctionTable_t *))init(&record, 1);
    TnlangFunctionTable_t table;
    tlng_init_entry(&table);
    wchar_t buffer[300];
    /* Label 1167: the same text as message 1168 of catgets_host, whose
     * catalogue is built from the message source with every number raised
     * by one (tests/support/peer_catalog.hpp; gencat has no message 0). */
    return table.get_string(buffer, (MessageLabel_t)1167)[0] != L'\0' ? 0 : 1;
}

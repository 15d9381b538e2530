/* A host that loads the installed module at run time, as the recording
 * toolkit does: dlopen, init_lib for the entry point, tlng_init for the
 * language function table, then texts through the table.  It prints what
 * it gets, one line per call, for the install test to compare. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <tnlangJP.h>

#ifndef TNLANG_MODULE_PATH
#error "TNLANG_MODULE_PATH must name the installed libtnlangJP.so.1"
#endif

typedef void *(*InitLib)(TnlangInstance_t *, int);
typedef void (*TableInit)(TnlangFunctionTable_t *);
typedef int (*MessageCount)(void);
typedef char *(*ToNarrow)(char *, const wchar_t *, unsigned int);

/* ISO C has no conversion from an object pointer to a function pointer;
 * POSIX guarantees that the bits of a dlsym() result are the function's. */
#define AS_FUNCTION(target, address)                     \
    do {                                                 \
        void *address_ = (address);                      \
        memcpy(&(target), &address_, sizeof(target));    \
    } while (0)

static ToNarrow to_narrow;

/* Prints "what [text]" with text in UTF-8 (through the module's own
 * converter) and a newline shown as \n, so that each call stays on one line. */
static void show(const char *what, const wchar_t *text)
{
    char bytes[4 * 300];
    const char *c;

    to_narrow(bytes, text, sizeof bytes);
    printf("%s [", what);
    for (c = bytes; *c != '\0'; ++c) {
        if (*c == '\n')
            fputs("\\n", stdout);
        else
            putchar(*c);
    }
    puts("]");
}

static void show_count(const char *what, unsigned short count, const wchar_t *text)
{
    char line[80];
    snprintf(line, sizeof line, "%s -> %u", what, (unsigned)count);
    show(line, text);
}

int main(void)
{
    static const char *const search[] = {"LD_LIBRARY_PATH", NULL};
    TnlangInstance_t record = {NULL, NULL, search, NULL};
    TnlangFunctionTable_t table;
    wchar_t buffer[300];
    InitLib init;
    TableInit fill_table;
    MessageCount count;
    void *entry;

    record.loader_handle = dlopen(TNLANG_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (record.loader_handle == NULL) {
        fprintf(stderr, "dlopen: %s\n", dlerror());
        return 1;
    }
    AS_FUNCTION(init, dlsym(record.loader_handle, "init_lib"));
    AS_FUNCTION(count, dlsym(record.loader_handle, "msg_get_number_of_messages"));
    AS_FUNCTION(to_narrow, dlsym(record.loader_handle, "st_wchar_to_char"));
    if (init == NULL || count == NULL || to_narrow == NULL) {
        fprintf(stderr, "dlsym: %s\n", dlerror());
        return 1;
    }

    entry = init(&record, 1);
    printf("init_lib 1 gives tlng_init: %s\n",
           entry != NULL && entry == dlsym(record.loader_handle, "tlng_init") ? "yes" : "no");
    printf("init_lib 0 and 2 give NULL: %s\n",
           init(&record, 0) == NULL && init(&record, 2) == NULL ? "yes" : "no");
    if (entry == NULL)
        return 1;
    AS_FUNCTION(fill_table, entry);
    memset(&table, 0, sizeof table);
    fill_table(&table);

    printf("messages %d\n", count());
    show("get_string 1167", table.get_string(buffer, (MessageLabel_t)1167));
    show("get_string 1160", table.get_string(buffer, (MessageLabel_t)1160));
    show("get_string 1515", table.get_string(buffer, (MessageLabel_t)1515));
    show("get_string_ret 1160", table.get_string_ret(buffer, (MessageLabel_t)1160));
    show_count("strncpy 1167 size 4", table.strncpy_text(buffer, 4, (MessageLabel_t)1167), buffer);
    show_count("strncpy_ret 1167 size 300", table.strncpy_ret(buffer, 300, (MessageLabel_t)1167), buffer);
    show_count("strncat 743 size 300", table.strncat_text(buffer, 300, (MessageLabel_t)743), buffer);
    show_count("strncat_ret 748 size 300", table.strncat_ret(buffer, 300, (MessageLabel_t)748), buffer);

    return dlclose(record.loader_handle) == 0 ? 0 : 1;
}

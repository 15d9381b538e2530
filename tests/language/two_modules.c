/* A host that loads two language modules into one process, each the way
 * the recording toolkit loads one (dlopen with RTLD_LOCAL, init_lib,
 * tlng_init), and asks each for the same labels through its own table and
 * formats them with its own _tswprintf.  Each must deliver its own texts,
 * also after the other was loaded. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <tnlangJP.h>

#if !defined(FIRST_MODULE) || !defined(SECOND_MODULE)
#error "FIRST_MODULE and SECOND_MODULE must name the two installed modules"
#endif

typedef void *(*InitLib)(TnlangInstance_t *, int);
typedef void (*TableInit)(TnlangFunctionTable_t *);
typedef int (*Format)(wchar_t *, unsigned int, const wchar_t *, ...);
typedef char *(*ToNarrow)(char *, const wchar_t *, unsigned int);

/* POSIX guarantees that the bits of a dlsym() result are the function's. */
#define AS_FUNCTION(target, address)                     \
    do {                                                 \
        void *address_ = (address);                      \
        memcpy(&(target), &address_, sizeof(target));    \
    } while (0)

struct Module {
    const char *name;
    TnlangInstance_t record;
    TnlangFunctionTable_t table;
    Format format;
    ToNarrow to_narrow;
};

static int load(struct Module *module, const char *path)
{
    static const char *const search[] = {NULL};
    InitLib init;
    TableInit fill_table;

    memset(&module->record, 0, sizeof module->record);
    module->record.search_path = search;
    module->record.loader_handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (module->record.loader_handle == NULL) {
        fprintf(stderr, "dlopen: %s\n", dlerror());
        return 0;
    }
    AS_FUNCTION(init, dlsym(module->record.loader_handle, "init_lib"));
    AS_FUNCTION(module->format, dlsym(module->record.loader_handle, "_tswprintf"));
    AS_FUNCTION(module->to_narrow, dlsym(module->record.loader_handle, "st_wchar_to_char"));
    if (init == NULL || module->format == NULL || module->to_narrow == NULL)
        return 0;
    AS_FUNCTION(fill_table, init(&module->record, 1));
    if (fill_table == NULL)
        return 0;
    fill_table(&module->table);
    return 1;
}

/* "NAME what [text]", the text in UTF-8 by the module's own converter and a
 * newline shown as \n. */
static void show(const struct Module *module, const char *what, const wchar_t *text)
{
    char bytes[4 * 300];
    const char *c;

    module->to_narrow(bytes, text, sizeof bytes);
    printf("%s %s [", module->name, what);
    for (c = bytes; *c != '\0'; ++c) {
        if (*c == '\n')
            fputs("\\n", stdout);
        else
            putchar(*c);
    }
    puts("]");
}

static void ask(const struct Module *module)
{
    wchar_t text[300], line[300];

    show(module, "get_string 1167", module->table.get_string(text, (MessageLabel_t)1167));
    show(module, "get_string 739", module->table.get_string(text, (MessageLabel_t)739));
    module->format(line, 300, module->table.get_string(text, (MessageLabel_t)130), 7);
    show(module, "_tswprintf 130 7", line);
    module->format(line, 300, module->table.get_string(text, (MessageLabel_t)482), L"disc");
    show(module, "_tswprintf 482 disc", line);
}

int main(void)
{
    struct Module first, second;

    memset(&first, 0, sizeof first);
    memset(&second, 0, sizeof second);
    first.name = "first";
    second.name = "second";
    if (!load(&first, FIRST_MODULE))
        return 1;
    ask(&first);
    if (!load(&second, SECOND_MODULE))
        return 1;
    ask(&second);
    ask(&first);
    return dlclose(second.record.loader_handle) == 0 && dlclose(first.record.loader_handle) == 0
               ? 0 : 1;
}

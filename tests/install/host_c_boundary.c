/* A C host that links the installed module and meets it at its edges: the
 * conversions to narrow text on valid text, the check that a C host makes
 * before converting text it has not made, the end that an unchecked invalid
 * text brings (in a child process, whose end is shown), and init_lib() with
 * a record that holds no loader handle.  It prints one line per case for
 * the install test to compare. */
#define _POSIX_C_SOURCE 200809L
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <tnlangJP.h>

/* The bytes of s as hexadecimal pairs. */
static void show_bytes(const char *what, const char *s)
{
    const char *c;

    printf("%s [", what);
    for (c = s; *c != '\0'; ++c)
        printf("%s%02X", c == s ? "" : " ", (unsigned)(unsigned char)*c);
    puts("]");
}

/* Runs the conversion of src in a child process and tells how the child
 * ended: normally with its exit status, or by which signal. */
static void show_end_of_child(const char *what, const wchar_t *src)
{
    char dst[16];
    int status = 0;
    pid_t child;

    fflush(stdout);
    child = fork();
    if (child < 0) {
        printf("%s: fork failed\n", what);
        return;
    }
    if (child == 0) {
        /* The C library's message about the uncaught exception goes to
         * standard error, which stays out of the compared output. */
        st_wchar_to_char(dst, src, sizeof dst);
        _exit(0);
    }
    if (waitpid(child, &status, 0) != child) {
        printf("%s: waitpid failed\n", what);
        return;
    }
    if (WIFSIGNALED(status))
        printf("%s: ended by %s\n", what, WTERMSIG(status) == SIGABRT ? "SIGABRT" : "another signal");
    else
        printf("%s: exited with %d\n", what, WEXITSTATUS(status));
}

int main(void)
{
    static const wchar_t accented[] = {0x61, 0xE9, 0x3042, 0x1F600, 0};
    static const wchar_t surrogate[] = {0x61, 0xD800, 0x62, 0};
    static const wchar_t beyond[] = {0x110000, 0};
    TnlangInstance_t no_handle = {NULL, NULL, NULL, NULL};
    char dst[16];

    show_bytes("st_wchar_to_char size 16", st_wchar_to_char(dst, accented, sizeof dst));
    show_bytes("st_wchar_to_char size 3", st_wchar_to_char(dst, accented, 3));
    show_bytes("st_wchar_to_char_cp size 5", st_wchar_to_char_cp(dst, accented, 5, 932));
    show_bytes("st_wchar_to_char_usercp size 16", st_wchar_to_char_usercp(dst, accented, sizeof dst, 65001));

    printf("st_wisunicode valid %u, surrogate %u, beyond U+10FFFF %u\n", st_wisunicode(accented),
           st_wisunicode(surrogate), st_wisunicode(beyond));
    if (!st_wisunicode(surrogate))
        puts("checked first: the surrogate text is not converted");

    show_end_of_child("st_wchar_to_char of a surrogate", surrogate);
    show_end_of_child("st_wchar_to_char of U+110000", beyond);

    printf("init_lib with no loader handle: %s\n", init_lib(&no_handle, 1) == NULL ? "NULL" : "an address");
    return 0;
}

/* tnlang_catgets CATALOGUE FROM TO: for each label from FROM to TO that the
 * compiled catalogue holds in set 1, prints "LABEL<TAB>TEXT" with the text
 * escaped as tnlang list escapes valid UTF-8, so that the two outputs can be
 * compared whole.  CATALOGUE must contain a '/': catopen() searches NLSPATH
 * for a bare name. */
#include <nl_types.h>
#include <stdio.h>
#include <stdlib.h>

static void print_escaped(const char *text)
{
    for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; ++p) {
        if (*p == '\n')
            fputs("\\n", stdout);
        else if (*p == '\t')
            fputs("\\t", stdout);
        else if (*p == '\\')
            fputs("\\\\", stdout);
        else if (*p < 0x20 || *p == 0x7F)
            printf("\\%03o", *p);
        else
            putchar(*p);
    }
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fputs("usage: tnlang_catgets CATALOGUE FROM TO\n", stderr);
        return 2;
    }
    nl_catd catalog = catopen(argv[1], 0);
    if (catalog == (nl_catd)-1) {
        perror(argv[1]);
        return 1;
    }
    static const char absent[] = "";
    const int last = atoi(argv[3]);
    for (int label = atoi(argv[2]); label <= last; ++label) {
        const char *text = catgets(catalog, 1, label, absent);
        if (text == absent)
            continue;
        printf("%d\t", label);
        print_escaped(text);
        putchar('\n');
    }
    catclose(catalog);
    return 0;
}

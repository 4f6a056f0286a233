// One way of running lvcal, chosen by its option on the command line.
#pragma once

#include <QStringList>

struct LvcalMode
{
    // The option that selects the mode ("--tsv"); empty for the mode that runs when no
    // other option matches.
    const char16_t *Option;
    // Runs the mode on the arguments without its option; returns the exit code.
    int (*Run)(QStringList args);
    // Lines of "使い方:", each ending in "\n".
    const char *Synopsis;
    // What the mode prints, for --help; may be empty.
    const char *Details;
};

// Writes the benchmark's data file: MakeEntryFixture <path> [count] [--utf8]
#include "EntryFixture.h"

#include "TextFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Taken out wherever it stands, so the path and the count keep their positions.
    const bool utf8 = args.removeAll(QStringLiteral("--utf8")) > 0;
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: MakeEntryFixture <path> [count] [--utf8]\n");
        return 2;
    }
    // Text that is no number converts to 0 and is turned away by the check below.
    const int count = args.size() > 1 ? args[1].toInt() : 100000;
    if (count <= 0) {
        std::fprintf(stderr, "count must be a positive number\n");
        return 2;
    }
    // A count beyond the available keys is not an error here; the file then holds fewer lines than
    // asked for.
    const SaveResult result = WriteTextLines(args[0], GenerateEntryLines(count),
                                             utf8 ? TextEncoding::Utf8Bom : TextEncoding::Ansi);
    if (result == SaveResult::Failed) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}

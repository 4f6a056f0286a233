// The calendar information file: any file loads without fault, and the text of a date is
// that of the first line with its key.
#include "FuzzSupport.h"
#include "InfoList.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString path = WriteScratchFile(u"INFO.TXT"_s, bytes);
    InfoList list;
    FuzzCheck(LoadInfoFile(list, path), "an existing file loads");
    // A separate list, so that choosing the file cannot disturb the one the lookups below are
    // checked against.
    InfoList chosen;
    FuzzCheck(ChooseInfoFile(chosen, path), "an existing file can be chosen");

    // Tests the shape only: 2024/99/99= matches too, so the lookup is also asked for dates that do
    // not exist.
    static const QRegularExpression dateKey(u"^(\\d{4})/(\\d{2})/(\\d{2})="_s);
    for (const QString &line : list.Lines()) {
        const QRegularExpressionMatch match = dateKey.match(line);
        if (!match.hasMatch())
            continue;
        // For 2024/03/05=Text the first ten characters are the date, and mid(11) below skips the
        // equals sign to give Text.
        const QString key = line.left(10);
        QString expected;
        // Starts from the top for each key, so when a date occurs twice the later line is also
        // checked against the text of the earlier one. The scan finds at least the line itself.
        for (const QString &scanned : list.Lines()) {
            if (scanned.startsWith(key + u'=')) {
                expected = scanned.mid(11);
                break;
            }
        }
        const int year = match.captured(1).toInt();
        const int month = match.captured(2).toInt();
        const int day = match.captured(3).toInt();
        FuzzCheck(InfoText(list, year, month, day) == expected,
                  "a date shows the text of its first line");
    }
    return 0;
}

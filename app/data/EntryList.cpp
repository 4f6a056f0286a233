/*
 * Builds and reads the fixed-width digits that start an entry line, and turns note text into its
 * one-line stored form and back.
 */
#include "EntryList.h"

using namespace Qt::StringLiterals;

int NumberInLine(const QString &line, qsizetype from, qsizetype count, int fallback)
{
    if (line.size() < from + count)
        return fallback;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = line.at(i).unicode();
        // Only ASCII digits count, so a sign, a space or a full-width digit gives the fallback.
        if (c < u'0' || c > u'9')
            return fallback;
        value = value * 10 + (c - u'0');
    }
    return value;
}

QString EntryKey(int category, int year, int month, int day)
{
    // Written digit by digit: every lookup of a day builds a key, and the general
    // formatter costs more than the lookup itself.
    if (category < 0 || category > 99 || year < 0 || year > 9999 || month < 0 || month > 99
        || day < 0 || day > 99)
        return QString::asprintf("%02u%04u%02u%02u", unsigned(category), unsigned(year),
                                 unsigned(month), unsigned(day));
    QString key(10, Qt::Uninitialized);
    QChar *out = key.data();
    // Digits come out lowest first, so each field is filled from its right end: put(3, 2) writes
    // "3", then "0" before it, and moves out past both.
    const auto put = [&out](int value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            out[i] = QChar(u'0' + value % 10);
            value /= 10;
        }
        out += width;
    };
    put(category, 2);
    put(year, 4);
    put(month, 2);
    put(day, 2);
    return key;
}

bool IsEntryLineShape(const QString &line)
{
    // The size test comes first because at(10) needs eleven characters; the nine characters
    // between the two tested ones are not checked.
    return line.size() >= 11 && line.at(0) == u'0' && line.at(10) == u'=';
}

int EntryYearOf(const QString &line)
{
    return NumberInLine(line, 2, 4, 9999);
}

int EntryCategoryOf(const QString &line)
{
    return NumberInLine(line, 0, 2, 99);
}

QString StoredToMemoText(const QString &stored)
{
    QString text = stored;
    return text.replace(u"\\n"_s, u"\n"_s);
}

QString MemoTextToStored(const QString &memoText)
{
    QString text = memoText;
    // CR LF goes first: taken singly, its two characters would become two line breaks.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    return text.replace(u"\n"_s, u"\\n"_s);
}

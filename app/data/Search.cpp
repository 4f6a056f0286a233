/*
 * Searches the entry lines for a word and turns a chosen result back into a date. The two halves
 * share only the text layout of a result line: FoundLine builds it and FoundLineTarget reads it by
 * fixed positions, so a change to one needs the same change in the other.
 */
#include "Search.h"

#include "Userfunc.h"

using namespace Qt::StringLiterals;

QString FoundLine(const QString &entryLine)
{
    const qsizetype eq = entryLine.indexOf(u'=');
    const QStringView key = eq < 0 ? QStringView(entryLine) : QStringView(entryLine).left(eq);
    QString text = eq < 0 ? QString() : entryLine.mid(eq + 1);
    text.replace(u"\\n"_s, u"／"_s);
    QString found;
    // The 4 extra characters are the two blanks and two slashes added below.
    found.reserve(key.size() + text.size() + 4);
    found += key.mid(0, 2);
    found += u' ';
    found += key.mid(2, 4);
    found += u'/';
    found += key.mid(6, 2);
    found += u'/';
    found += key.mid(8, 2);
    found += u' ';
    found += text;
    return found;
}

QStringList FindEntries(const EntryList &list, const QString &word)
{
    QStringList found;
    if (word.isEmpty())
        return found;
    for (const QString &line : list.Lines()) {
        // The word is compared with the stored line, not the listed form: "202403" can match a
        // key, while "2024/03" matches only in an entry's text.
        if (line.contains(word) && line.contains(u'='))
            found.append(FoundLine(line));
    }
    return found;
}

SearchOutcome SearchEntries(const EntryList &list, const QString &typedText)
{
    SearchOutcome outcome;
    outcome.Word = TrimBlanks(typedText);
    outcome.Found = FindEntries(list, outcome.Word);
    if (outcome.Found.isEmpty())
        ShowInfoMessage(u"見つかりませんでした"_s);
    return outcome;
}

std::optional<FoundTarget> FoundLineTarget(const QString &foundLine)
{
    FoundTarget target;
    target.Category = NumberInLine(foundLine, 0, 2, 0);
    target.Year = NumberInLine(foundLine, 3, 4, 0);
    target.Month = NumberInLine(foundLine, 8, 2, 0);
    target.Day = NumberInLine(foundLine, 11, 2, 0);
    // Year is left out of the test because 0 is a valid value there, replaced later by the
    // selected year.
    if (target.Category < 0 || target.Category > 2 || target.Month == 0 || target.Day == 0)
        return std::nullopt;
    return target;
}

QDate FoundTargetDate(const FoundTarget &target, int selectedYear)
{
    const int year = target.Year == 0 ? selectedYear : target.Year;
    // An anniversary of 29 February shows on the 28th in a common year rather than nowhere.
    if (target.Month == 2 && target.Day == 29 && !QDate::isLeapYear(year))
        return QDate(year, 2, 28);
    return QDate(year, target.Month, target.Day);
}

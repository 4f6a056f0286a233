// The notes of 予定1, 予定2 and 記念日 as an iCalendar file: one all-day event per dated
// note, one yearly event per anniversary. UIDs come from the entry key, so exporting
// again gives the same UIDs and a receiving program updates what it imported before.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

struct NotesExportOptions
{
    // Dated notes of these years are written; anniversaries always (they have no year).
    int FromYear = 0;
    int ToYear = 0;
    // The tab captions of categories 0-2 as the user named them; they become CATEGORIES.
    std::array<QString, 3> Captions;
    QDateTime Stamp = QDateTime::currentDateTimeUtc();
};

struct ExportedCalendar
{
    QByteArray Text;
    int Events = 0;
};

// "0120240305@lorvane" for the note of category 1 on 5 March 2024.
QString NoteUid(const QString &entryKey);
// The entry key of a UID that NoteUid made; empty for any other UID.
QString EntryKeyOfUid(const QString &uid);

// The entry lines (as the store holds them) as a calendar. Only the first line of a key
// is written, as only it is shown; lines that are no entries of a real date are left out.
// An anniversary of 29 February starts in the first leap year from FromYear and recurs
// by BYMONTH=2;BYMONTHDAY=29, which RFC 5545 keeps to leap years.
ExportedCalendar ExportNotes(const QStringList &lines, const NotesExportOptions &options);

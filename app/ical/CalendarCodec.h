// The two conversions that need libical: a calendar file read into notes, and notes written
// as a calendar file. The program reaches them through the iCalendar module, so libical
// loads at the first import or export and not at every start; the tools and tests that
// link libical use them directly.
#pragma once

#include "CalendarImport.h"
#include "NotesExport.h"

struct CalendarCodec
{
    CalendarReading (*Read)(const QByteArray &bytes, const CalendarImportOptions &options);
    ExportedCalendar (*Export)(const QStringList &lines, const NotesExportOptions &options);
};

// ReadCalendar and ExportNotes of this build (lv_ical_codec, which links libical).
const CalendarCodec &LinkedCalendarCodec();

inline const QString kCalendarModule = QStringLiteral("lorvane-ical");
using CalendarCodecFunction = const CalendarCodec *(*)();
inline constexpr char kCalendarCodecEntry[] = "LorvaneCalendarCodec";

// The module's codec for the program (lv_ical); null after telling the user that the module
// cannot be loaded.
const CalendarCodec *LoadCalendarCodec();

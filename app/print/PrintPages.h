// The pages of one print job and their painting on any paged device: the PDF writer, a
// printer or the preview's printer.
#pragma once

#include "PrintOptions.h"

#include <QDate>
#include <QList>
#include <QString>

class PrintCalendar;
class QPagedPaintDevice;

struct PageRequest
{
    PageKind Kind = PageKind::Month;
    QDate Date; // the month's first day, any day of the year, or a day of the week
};

// The pages the choices ask for around a date: month pages from its month on, the year
// page of its year, or the page of its week.
QList<PageRequest> PagesFor(const PrintChoices &choices, QDate date);

// Paints the pages one after another on the device, which has its page layout set. A
// device without a painter (a printer that failed to open) gives false.
bool PaintPages(QPagedPaintDevice &device, const QList<PageRequest> &pages,
                const PrintOptions &options, PrintCalendar &calendar);

// Writes the pages to a PDF file in the page layout (A4 unless given), with the title in
// the document's information. On failure, error receives the message for the user.
bool WritePdf(const QString &path, const QList<PageRequest> &pages, const PrintOptions &options,
              PrintCalendar &calendar, QString *error);

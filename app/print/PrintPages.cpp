/*
 * Turns the print choices into a list of page requests and paints them on a paged device. PagesFor
 * decides which pages there are, PaintPages hands each to the painter of its kind, and WritePdf
 * runs PaintPages on a PDF writer over a temporary file. Fonts and millimetres are scaled from the
 * device's resolution, so its page layout and resolution must be set before painting starts.
 */
#include "PrintPages.h"

#include "MonthPage.h"
#include "PageCanvas.h"
#include "PaperColors.h"
#include "PrintDay.h"
#include "WeekPage.h"
#include "YearPage.h"

#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// Fine enough that the moon pictures, drawn at device resolution, stay sharp on paper.
constexpr int kPdfDpi = 300;
constexpr double kMarginMm = 10;

} // namespace

QList<PageRequest> PagesFor(const PrintChoices &choices, QDate date)
{
    QList<PageRequest> pages;
    switch (choices.Kind) {
    case PageKind::Month: {
        // Counts from the first of the month, because addMonths shortens a day that the target
        // month lacks: 31 January plus one month would give the end of February, and the requests
        // would no longer hold first days.
        const QDate first(date.year(), date.month(), 1);
        for (int i = 0; i < choices.Months; ++i)
            pages.append({ PageKind::Month, first.addMonths(i) });
        break;
    }
    case PageKind::Year:
        pages.append({ PageKind::Year, QDate(date.year(), 1, 1) });
        break;
    case PageKind::Week:
        pages.append({ PageKind::Week, date });
        break;
    }
    return pages;
}

bool PaintPages(QPagedPaintDevice &device, const QList<PageRequest> &pages,
                const PrintOptions &options, PrintCalendar &calendar)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PaperColors paper = MakePaperColors(options.Colors);
    const double dpi = device.logicalDpiY();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The device starts on its first page, so a new one is needed only between pages; asking
        // after each would leave a blank sheet at the end.
        if (i > 0)
            device.newPage();
        // The painter's origin is the printable area's corner on every paged device.
        PageCanvas canvas(painter, QRectF(0, 0, device.width(), device.height()), dpi);
        const PageRequest &page = pages[i];
        switch (page.Kind) {
        case PageKind::Month:
            PaintMonthPage(canvas, page.Date.year(), page.Date.month(), options, paper, calendar);
            break;
        case PageKind::Year:
            PaintYearPage(canvas, page.Date.year(), options, paper, calendar);
            break;
        case PageKind::Week:
            PaintWeekPage(canvas, page.Date, options, paper, calendar);
            break;
        }
    }
    // Ending the painter completes the output, so its result counts as part of the job's success.
    return painter.end();
}

bool WritePdf(const QString &path, const QList<PageRequest> &pages, const PrintOptions &options,
              PrintCalendar &calendar, QString *error)
{
    // A failed run leaves an existing file as it was and no half-written one.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        // The writer lives only in this block, so it is finished with the file before commit.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setCreator(u"Lorvane"_s);
        writer.setTitle(QFileInfo(path).completeBaseName());
        // A4 upright less 10 mm on each side leaves 190 by 277 mm, about 2244 pixels across at 300
        // dpi.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), options.Choices.Orientation,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        ok = PaintPages(writer, pages, options, calendar);
    }
    // Only commit puts the file in place; when it is skipped, QSaveFile discards the temporary
    // one.
    ok = ok && file.commit();
    if (!ok && error)
        *error = u"PDFファイル「%1」に書き込めませんでした。"_s.arg(QDir::toNativeSeparators(path));
    return ok;
}

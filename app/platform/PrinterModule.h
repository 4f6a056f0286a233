// What the print module offers: the system's print dialog and the print preview. Qt
// PrintSupport lives in that module only, so it loads at the first print and not at every
// start. PDF files need no module: they are written with QtGui alone.
#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// Paints the pages on the device; false when painting failed.
using PagePainter = std::function<bool(QPagedPaintDevice &)>;

enum class PrintOutcome { Cancelled, Printed, Failed };

struct PrinterModule
{
    // The system's print dialog ("印刷"), then the pages on the printer chosen there.
    PrintOutcome (*PrintWithDialog)(QWidget *parent, QPageLayout::Orientation orientation,
                                    const PagePainter &paint);
    // The preview window ("印刷プレビュー"), which paints again whenever it needs to.
    void (*Preview)(QWidget *parent, QPageLayout::Orientation orientation,
                    const PagePainter &paint);
};

inline const QString kPrintModule = QStringLiteral("lorvane-print");
using PrinterModuleFunction = const PrinterModule *(*)();
inline constexpr char kPrinterModuleEntry[] = "LorvanePrinterModule";

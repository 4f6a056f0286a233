// The print module: printing through the system's print dialog, and the print preview,
// with Qt PrintSupport.
#include "PrinterModule.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

PrintOutcome PrintWithDialog(QWidget *parent, QPageLayout::Orientation orientation,
                             const PagePainter &paint)
{
    // The dialog edits this same printer, so the orientation set here is its starting choice and
    // paint sees whatever the user settled on.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(u"印刷"_s);
    // Leaving before paint runs keeps a cancelled dialog apart from a painter that returned false,
    // which counts as Failed.
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return paint(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void Preview(QWidget *parent, QPageLayout::Orientation orientation, const PagePainter &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(u"印刷プレビュー"_s);
    // Paint can run several times, once per paintRequested. Capturing it by reference holds
    // because exec() blocks until the preview closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter *target) { paint(*target); });
    preview.exec();
}

// Filled by position, so the order must follow PrinterModule's fields.
const PrinterModule kPrinterModule = { &PrintWithDialog, &Preview };

} // namespace

extern "C" Q_DECL_EXPORT const PrinterModule *LorvanePrinterModule()
{
    return &kPrinterModule;
}
static_assert(std::is_same_v<decltype(&LorvanePrinterModule), PrinterModuleFunction>);

// The print window: which pages (month, year or week around the selected date), what they
// show, and where they go: a printer, the preview or a PDF file, all through the same
// page painters.
#pragma once

#include "EntryList.h"
#include "InfoList.h"
#include "PrintOptions.h"
#include "PrintPages.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <array>

class KoyomiUnit;
class QCheckBox;
class QLabel;
class QPagedPaintDevice;
class QRadioButton;
class QSpinBox;

// What the pages are painted from. The pointers stay owned by the main window and live
// while a print window is up; Koyomi may be null (no almanac).
struct PrintSource
{
    PrintOptions Options;
    KoyomiUnit *Koyomi = nullptr;
    const EntryList *Entries = nullptr;
    const InfoList *Info = nullptr;
    QDate Date; // the selected date
    QString PdfFolder; // where the PDF save dialog starts; the chosen folder afterwards
};

// Asks for a file name with the save dialog and writes the pages of the options' choices
// to it; a failure is shown to the user. False when cancelled or failed.
bool SavePdfWithDialog(QWidget *parent, PrintSource &source);

class TPrintForm : public QDialog
{
    Q_OBJECT

public:
    TPrintForm(const PrintSource &source, QWidget *parent);

    // The choices as the controls show them, to be kept in the settings.
    PrintChoices Choices() const;
    // The folder the last PDF went to.
    const QString &PdfFolder() const { return m_source.PdfFolder; }

private:
    void CreateControls();
    void ShowChoices(const PrintChoices &choices);
    void KindChanged();
    PrintOptions CurrentOptions() const;
    bool PaintOn(QPagedPaintDevice &device) const;

    void PrnPrintBtnClick();
    void PrnPreviewBtnClick();
    void PrnPdfBtnClick();

    PrintSource m_source;
    QRadioButton *m_monthRadio = nullptr;
    QRadioButton *m_yearRadio = nullptr;
    QRadioButton *m_weekRadio = nullptr;
    QSpinBox *m_monthsSpin = nullptr;
    QRadioButton *m_portraitRadio = nullptr;
    QRadioButton *m_landscapeRadio = nullptr;
    std::array<QCheckBox *, 4> m_categoryChecks {};
    QCheckBox *m_oldDateCheck = nullptr;
    QCheckBox *m_termsCheck = nullptr;
    QCheckBox *m_warekiCheck = nullptr;
    QLabel *m_rangeLabel = nullptr;
};

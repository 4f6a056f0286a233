/*
 * Lets the user choose calendar pages and sends them to a printer, a preview or a PDF file.
 * ShowChoices puts given choices into the controls and Choices reads them back; PagesFor turns
 * them into page requests, which are painted with a PrintCalendar built for that one output.
 * Printing and preview go through a module loaded on demand that calls back into PaintOn. The PDF
 * button goes through SavePdfWithDialog, which needs no open TPrintForm. The dialog works on its
 * own copy of the print source.
 */
#include "PrintForm.h"

#include "FileDialogs.h"
#include "PrintDay.h"
#include "PrinterModule.h"
#include "ProgramModule.h"
#include "Userfunc.h"
#include "WeekPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template<class T> T *Named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// "2025-02.pdf", "2025.pdf", "2025-02-09_週.pdf": what the pages are, as a file name.
QString PdfName(const QList<PageRequest> &pages)
{
    if (pages.isEmpty())
        return {};
    // The first page alone decides the name: several months starting in February 2025 still give
    // "2025-02.pdf".
    const PageRequest &first = pages.first();
    switch (first.Kind) {
    case PageKind::Year:
        return first.Date.toString(u"yyyy"_s) + u".pdf"_s;
    case PageKind::Week:
        return first.Date.toString(u"yyyy-MM-dd"_s) + u"_週.pdf"_s;
    case PageKind::Month:
        break;
    }
    return first.Date.toString(u"yyyy-MM"_s) + u".pdf"_s;
}

// The print dialogs are loaded at the first print; null after telling the user why not.
const PrinterModule *LoadPrinterModule()
{
    // The cast must match the real type of the module's entry function, since nothing checks it
    // before the call.
    const auto entry = reinterpret_cast<PrinterModuleFunction>(
        ProgramModuleEntryOrError(kPrintModule, kPrinterModuleEntry, u"印刷"_s));
    return entry == nullptr ? nullptr : entry();
}

} // namespace

// Returns false both when the user cancels and when writing fails; only the failure shows a
// message. The pages are worked out before the file dialog because they supply its suggested name.
bool SavePdfWithDialog(QWidget *parent, PrintSource &source)
{
    const QList<PageRequest> pages = PagesFor(source.Options.Choices, source.Date);
    const QString path = ChooseFile(parent,
                                    { FileDialogKind::Save, u"PDFに保存"_s, source.PdfFolder,
                                      u"PDF ファイル (*.pdf)"_s, u"pdf"_s, PdfName(pages) });
    if (path.isEmpty())
        return false;
    // Remembered before writing, so the folder is kept even if the file cannot be written.
    source.PdfFolder = QFileInfo(path).absolutePath();
    PrintCalendar calendar(source.Koyomi, source.Entries, source.Info, source.Options.MoonHour);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool written = WritePdf(path, pages, source.Options, calendar, &error);
    // Override cursors are stacked, so each set needs one restore. It comes before the message,
    // which would otherwise appear under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!written)
        ShowErrorMessage(error);
    return written;
}

TPrintForm::TPrintForm(const PrintSource &source, QWidget *parent)
    : QDialog(parent)
    , m_source(source)
{
    setObjectName(u"PrintForm"_s);
    setWindowTitle(u"印刷"_s);
    // ShowChoices writes to the controls, so they have to be created first.
    CreateControls();
    ShowChoices(source.Options.Choices);
}

void TPrintForm::CreateControls()
{
    auto *pages = new QGroupBox(u"ページ"_s, this);
    auto *pagesLayout = new QGridLayout(pages);
    // Radio buttons with the same parent exclude one another. The page kinds and the two
    // orientations sit in separate group boxes, so choosing one does not clear the other.
    m_monthRadio = Named(new QRadioButton(u"月のページ"_s, pages), u"PrnMonthRadio"_s);
    m_monthsSpin = Named(new QSpinBox(pages), u"PrnMonthsSpin"_s);
    m_monthsSpin->setRange(1, kMaxPrintMonths);
    m_monthsSpin->setSuffix(u" か月分"_s);
    m_yearRadio = Named(new QRadioButton(u"年のページ (12か月)"_s, pages), u"PrnYearRadio"_s);
    m_weekRadio = Named(new QRadioButton(u"週のページ"_s, pages), u"PrnWeekRadio"_s);
    m_rangeLabel = Named(new QLabel(pages), u"PrnRangeLabel"_s);
    pagesLayout->addWidget(m_monthRadio, 0, 0);
    pagesLayout->addWidget(m_monthsSpin, 0, 1);
    pagesLayout->addWidget(m_yearRadio, 1, 0, 1, 2);
    pagesLayout->addWidget(m_weekRadio, 2, 0, 1, 2);
    pagesLayout->addWidget(m_rangeLabel, 3, 0, 1, 2);

    auto *paper = new QGroupBox(u"用紙の向き (PDF とプレビューの初期値)"_s, this);
    auto *paperLayout = new QHBoxLayout(paper);
    m_portraitRadio = Named(new QRadioButton(u"縦"_s, paper), u"PrnPortraitRadio"_s);
    m_landscapeRadio = Named(new QRadioButton(u"横"_s, paper), u"PrnLandscapeRadio"_s);
    paperLayout->addWidget(m_portraitRadio);
    paperLayout->addWidget(m_landscapeRadio);
    paperLayout->addStretch();

    auto *contents = new QGroupBox(u"印刷する内容"_s, this);
    auto *contentsLayout = new QGridLayout(contents);
    for (int i = 0; i < 4; ++i) {
        // The boxes are labelled with the user's category names as they are at opening. Two go in
        // a row: i = 2 lands in row 1, column 0, and is named PrnCat3CheckBox.
        m_categoryChecks[size_t(i)]
            = Named(new QCheckBox(m_source.Options.CategoryNames[size_t(i)], contents),
                    u"PrnCat%1CheckBox"_s.arg(i + 1));
        contentsLayout->addWidget(m_categoryChecks[size_t(i)], i / 2, i % 2);
    }
    m_oldDateCheck = Named(new QCheckBox(u"旧暦の日付"_s, contents), u"PrnOldDateCheckBox"_s);
    m_termsCheck = Named(new QCheckBox(u"節気・雑節"_s, contents), u"PrnTermsCheckBox"_s);
    m_warekiCheck = Named(new QCheckBox(u"和暦の年"_s, contents), u"PrnWarekiCheckBox"_s);
    contentsLayout->addWidget(m_oldDateCheck, 2, 0);
    contentsLayout->addWidget(m_termsCheck, 2, 1);
    contentsLayout->addWidget(m_warekiCheck, 3, 0);

    auto *print = Named(new QPushButton(u"印刷(&P)..."_s, this), u"PrnPrintBtn"_s);
    auto *preview = Named(new QPushButton(u"プレビュー(&V)..."_s, this), u"PrnPreviewBtn"_s);
    auto *pdf = Named(new QPushButton(u"PDFに保存(&S)..."_s, this), u"PrnPdfBtn"_s);
    auto *close = Named(new QPushButton(u"閉じる"_s, this), u"PrnCloseBtn"_s);
    print->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(preview);
    buttons->addWidget(pdf);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(paper);
    layout->addWidget(contents);
    layout->addLayout(buttons);

    for (QRadioButton *radio : { m_monthRadio, m_yearRadio, m_weekRadio })
        connect(radio, &QRadioButton::toggled, this, &TPrintForm::KindChanged);
    connect(m_monthsSpin, &QSpinBox::valueChanged, this, &TPrintForm::KindChanged);
    connect(print, &QPushButton::clicked, this, &TPrintForm::PrnPrintBtnClick);
    connect(preview, &QPushButton::clicked, this, &TPrintForm::PrnPreviewBtnClick);
    connect(pdf, &QPushButton::clicked, this, &TPrintForm::PrnPdfBtnClick);
    // The close button ends the dialog as accepted, while Escape rejects it.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TPrintForm::ShowChoices(const PrintChoices &choices)
{
    m_monthsSpin->setValue(choices.Months);
    // The order of the three does not matter: checking one button clears the others, and
    // unchecking the checked one of an exclusive group has no effect.
    m_monthRadio->setChecked(choices.Kind == PageKind::Month);
    m_yearRadio->setChecked(choices.Kind == PageKind::Year);
    m_weekRadio->setChecked(choices.Kind == PageKind::Week);
    m_portraitRadio->setChecked(choices.Orientation == QPageLayout::Portrait);
    m_landscapeRadio->setChecked(choices.Orientation == QPageLayout::Landscape);
    for (size_t i = 0; i < m_categoryChecks.size(); ++i)
        m_categoryChecks[i]->setChecked(choices.Categories[i]);
    m_oldDateCheck->setChecked(choices.OldDate);
    m_termsCheck->setChecked(choices.Terms);
    m_warekiCheck->setChecked(choices.Wareki);
    // The setters above signal only real changes, so the label and the months box are brought up
    // to date explicitly.
    KindChanged();
}

// Month and portrait are the fallbacks when no other button is checked. The number of months is
// read even while its box is disabled, so it survives a switch to year or week.
PrintChoices TPrintForm::Choices() const
{
    PrintChoices choices;
    choices.Kind = m_yearRadio->isChecked() ? PageKind::Year
        : m_weekRadio->isChecked()          ? PageKind::Week
                                            : PageKind::Month;
    choices.Months = m_monthsSpin->value();
    choices.Orientation
        = m_landscapeRadio->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    for (size_t i = 0; i < m_categoryChecks.size(); ++i)
        choices.Categories[i] = m_categoryChecks[i]->isChecked();
    choices.OldDate = m_oldDateCheck->isChecked();
    choices.Terms = m_termsCheck->isChecked();
    choices.Wareki = m_warekiCheck->isChecked();
    return choices;
}

void TPrintForm::KindChanged()
{
    m_monthsSpin->setEnabled(m_monthRadio->isChecked());
    const QList<PageRequest> pages = PagesFor(Choices(), m_source.Date);
    // first() needs a list that is not empty, so PagesFor must give at least one page for these
    // choices.
    const QDate first = pages.first().Date;
    QString range;
    if (m_yearRadio->isChecked()) {
        range = u"%1年"_s.arg(first.year());
    } else if (m_weekRadio->isChecked()) {
        const QDate start = WeekStartOf(first, m_source.Options.StartWeekIndex);
        // A week can cross a month or a year, so both ends are written in full: a start on
        // 2025-12-28 ends on 2026-01-03.
        const QDate end = start.addDays(6);
        // Each arg() fills the lowest marker left, so the calls must stay in the order of the
        // numbers.
        range = u"%1年%2月%3日 〜 %4年%5月%6日"_s.arg(start.year())
                    .arg(start.month())
                    .arg(start.day())
                    .arg(end.year())
                    .arg(end.month())
                    .arg(end.day());
    } else {
        const QDate last = pages.last().Date;
        // Several pages show the first and last month with their years, as in 2025年11月 〜 2026年1月;
        // one page shows its month alone.
        range = pages.size() == 1 ? u"%1年%2月"_s.arg(first.year()).arg(first.month())
                                  : u"%1年%2月 〜 %3年%4月"_s.arg(first.year())
                                        .arg(first.month())
                                        .arg(last.year())
                                        .arg(last.month());
    }
    m_rangeLabel->setText(u"印刷する範囲: "_s + range);
}

// Replaces the choices alone; the category names, week start and moon hour stay as the dialog
// received them.
PrintOptions TPrintForm::CurrentOptions() const
{
    PrintOptions options = m_source.Options;
    options.Choices = Choices();
    return options;
}

// Works everything out anew from the controls at each call, so the printer module can call it
// repeatedly and for devices of different page sizes.
bool TPrintForm::PaintOn(QPagedPaintDevice &device) const
{
    const PrintOptions options = CurrentOptions();
    PrintCalendar calendar(m_source.Koyomi, m_source.Entries, m_source.Info, options.MoonHour);
    return PaintPages(device, PagesFor(options.Choices, m_source.Date), options, calendar);
}

void TPrintForm::PrnPrintBtnClick()
{
    const PrinterModule *printer = LoadPrinterModule();
    if (printer == nullptr)
        return;
    // The orientation is only the starting value. Outcomes other than Failed pass without a
    // message.
    const PrintOutcome outcome = printer->PrintWithDialog(
        this, Choices().Orientation, [this](QPagedPaintDevice &device) { return PaintOn(device); });
    if (outcome == PrintOutcome::Failed)
        ShowErrorMessage(u"印刷できませんでした。"_s);
}

void TPrintForm::PrnPreviewBtnClick()
{
    const PrinterModule *printer = LoadPrinterModule();
    if (printer == nullptr)
        return;
    // The callback holds a pointer to this dialog, so it must not be called after the dialog is
    // gone.
    printer->Preview(this, Choices().Orientation,
                     [this](QPagedPaintDevice &device) { return PaintOn(device); });
}

void TPrintForm::PrnPdfBtnClick()
{
    // SavePdfWithDialog writes to the source it gets, so it works on a copy. Only the folder is
    // taken back, for the next save; the options in m_source stay as they were, and after a cancel
    // the folder is unchanged.
    PrintSource source = m_source;
    source.Options = CurrentOptions();
    SavePdfWithDialog(this, source);
    m_source.PdfFolder = source.PdfFolder;
}

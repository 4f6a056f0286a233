#include "Userfunc.h"

#include "Version.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

MessageSink *g_messageSink = nullptr;
std::optional<TDateTime> g_testMoment;

struct MessageForm
{
    ShownMessage::Kind Kind;
    const char16_t *DefaultCaption;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
};

// clang-format off
constexpr MessageForm kMessageForms[] = {
    {ShownMessage::Kind::Error,    u"エラー", QMessageBox::Critical, QMessageBox::Ok},
    {ShownMessage::Kind::Warning,  u"警告",   QMessageBox::Warning,  QMessageBox::Ok},
    {ShownMessage::Kind::Info,     u"確認",   QMessageBox::NoIcon,   QMessageBox::Ok},
    {ShownMessage::Kind::Question, u"確認",   QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
};
// clang-format on

const MessageForm &FormOf(ShownMessage::Kind kind)
{
    for (const MessageForm &form : kMessageForms) {
        if (form.Kind == kind)
            return form;
    }
    return kMessageForms[0];
}

bool Show(ShownMessage::Kind kind, const QString &text, const QString &caption)
{
    const MessageForm &form = FormOf(kind);
    const ShownMessage message { kind, text,
                                 caption.isEmpty() ? QString::fromUtf16(form.DefaultCaption)
                                                   : caption };
    if (g_messageSink)
        return g_messageSink->Show(message);

    QMessageBox box(form.Icon, message.caption, message.text, form.Buttons,
                    QApplication::activeWindow());
    if (kind == ShownMessage::Kind::Question) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    return box.exec() == QMessageBox::Yes;
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000);
}

} // namespace

void ShowErrorMessage(const QString &text, const QString &caption)
{
    Show(ShownMessage::Kind::Error, text, caption);
}

void ShowWarningMessage(const QString &text, const QString &caption)
{
    Show(ShownMessage::Kind::Warning, text, caption);
}

void ShowInfoMessage(const QString &text, const QString &caption)
{
    Show(ShownMessage::Kind::Info, text, caption);
}

bool AskYesNo(const QString &text, const QString &caption)
{
    return Show(ShownMessage::Kind::Question, text, caption);
}

void SetMessageSink(MessageSink *sink)
{
    g_messageSink = sink;
}

void InitCurrentDateTime(const QString &debugTime)
{
    g_testMoment = ParseDateTime(debugTime, QDate::currentDate().year());
}

TDateTime CurrentDateTime()
{
    if (g_testMoment)
        return *g_testMoment;
    return ToDateTime(QDateTime::currentDateTime());
}

void SetTestMoment(std::optional<TDateTime> moment)
{
    g_testMoment = moment;
}

int VersionNumber()
{
    const QString joined = QString::number(LV_VERSION_MAJOR) + QString::number(LV_VERSION_MINOR)
        + QString::number(LV_VERSION_PATCH);
    bool ok = false;
    const int number = joined.toInt(&ok);
    return ok ? number : 0;
}

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

void AddToHistory(QComboBox *comboBox, const QString &text)
{
    if (text.isEmpty())
        return;
    if (comboBox->count() == 0 || comboBox->itemText(0) != text) {
        for (int i = 0; i < comboBox->count(); ++i) {
            if (comboBox->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
                comboBox->removeItem(i);
                break;
            }
        }
        comboBox->insertItem(0, text);
    }
    comboBox->setCurrentIndex(0);
    if (comboBox->isEditable())
        comboBox->setEditText(text);
}

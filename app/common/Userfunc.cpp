/*
 * Sends messages to the user, supplies the program's current time and offers small version and
 * text helpers. The four message functions differ only in the kind they pass to one internal Show,
 * which fills in the caption and picks the receiver. Receiver pointers and the fixed moment are
 * file-wide state, changed through the setters and read again on each call.
 */
#include "Userfunc.h"

#include "Version.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace {

MessageSink *g_messageSink = nullptr;
MessageSink *g_messagePresenter = nullptr;
std::optional<TDateTime> g_testMoment;

struct DefaultCaption
{
    ShownMessage::Kind Kind;
    const char16_t *Caption;
};

constexpr DefaultCaption kDefaultCaptions[] = {
    { ShownMessage::Kind::Error, u"エラー" },
    { ShownMessage::Kind::Warning, u"警告" },
    { ShownMessage::Kind::Info, u"確認" },
    { ShownMessage::Kind::Question, u"確認" },
};

QString DefaultCaptionOf(ShownMessage::Kind kind)
{
    // Error is the first row, so a kind without a row of its own gets the error caption.
    for (const DefaultCaption &row : kDefaultCaptions) {
        if (row.Kind == kind)
            return QString::fromUtf16(row.Caption);
    }
    return QString::fromUtf16(kDefaultCaptions[0].Caption);
}

bool Show(ShownMessage::Kind kind, const QString &text, const QString &caption)
{
    const ShownMessage message { kind, text, caption.isEmpty() ? DefaultCaptionOf(kind) : caption };
    // The sink comes before the presenter, so a test that sets one sees every message and no
    // window opens, even with the presenter installed.
    if (g_messageSink)
        return g_messageSink->Show(message);
    if (g_messagePresenter)
        return g_messagePresenter->Show(message);
    // Without a window layer (tools, headless tests) the message goes to the log.
    qWarning("%s: %s", qUtf8Printable(message.caption), qUtf8Printable(message.text));
    // A question nobody can answer counts as No, so callers must keep No as the harmless choice.
    return false;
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

void SetMessagePresenter(MessageSink *presenter)
{
    g_messagePresenter = presenter;
}

void InitCurrentDateTime(const QString &debugTime)
{
    // The result is assigned even when the text does not parse, which clears a moment set earlier.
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
    // Joined digits too large for an int give 0.
    return ok ? number : 0;
}

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    // Text of blanks alone has already moved begin up to end, so this loop stops at once and the
    // result is empty. For " ab " the bounds become 1 and 3, and mid(1, 2) gives "ab".
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

#include "CommandLine.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

void Write(const QByteArray &bytes, FILE *stream)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void WriteError(const QString &message)
{
    Write((u"lvcal: "_s + message + u'\n').toUtf8(), stderr);
}

int UsageError(const QString &message)
{
    WriteError(message + u"\n詳しくは lvcal --help を見てください。"_s);
    return kExitUsage;
}

std::optional<QDate> ParseDay(const QString &text)
{
    static const QRegularExpression pattern(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> ParseMonth(const QString &text)
{
    static const QRegularExpression pattern(u"^([0-9]{4})-([0-9]{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), 1);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

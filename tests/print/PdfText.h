// What poppler's tools read from a PDF file: its page count and size, and its text.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

struct PdfFacts
{
    int Pages = 0;
    QSizeF PageSize; // points
};

inline QString RunPoppler(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline PdfFacts ReadPdfFacts(const QString &path)
{
    const QString info = RunPoppler(QStringLiteral("pdfinfo"), { path });
    PdfFacts facts;
    const QRegularExpressionMatch pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (pages.hasMatch())
        facts.Pages = pages.captured(1).toInt();
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (size.hasMatch())
        facts.PageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return facts;
}

// The text of the pages (first to last, 1-based; 0 for all), optionally in layout order.
inline QString ReadPdfText(const QString &path, int first = 0, int last = 0, bool layout = false)
{
    QStringList args;
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
             << QString::number(last);
    if (layout)
        args << QStringLiteral("-layout");
    args << path << QStringLiteral("-");
    return RunPoppler(QStringLiteral("pdftotext"), args);
}

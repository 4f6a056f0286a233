// The command line of the PDF mode: lvcal --pdf FILE [YYYY-MM | YYYY] [--from YYYY-MM]
// [--months N] [--week YYYY-MM-DD] [--landscape] [--notes] [--data FILE].
#pragma once

#include "PrintPages.h"

#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <variant>

struct PdfRequest
{
    QString File;
    QList<PageRequest> Pages;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    bool Notes = false;
    QString DataFile; // empty: the program's data file
};

inline constexpr int kMaxPdfMonths = 120;

// The request, or the message that says what is wrong. today gives the default month.
std::variant<PdfRequest, QString> ParsePdfArguments(QStringList args, QDate today);

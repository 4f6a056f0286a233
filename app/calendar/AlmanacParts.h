// The pieces of an almanac line that a printed day shows apart: the lunisolar date, the
// rokuyo and the seasonal text.
#pragma once

#include <QString>

struct AlmanacParts
{
    QString OldDate; // "旧1月14日", "旧閏2月1日"
    QString Rokuyo; // "先勝"
    QString Seasonal; // "立春", "秋分 秋社日"; often empty
};

// Splits a line such as " 2月 6日 戊寅 先勝 春社日" (the form AlmanacText returns); an empty
// or malformed line gives empty parts.
AlmanacParts SplitAlmanacLine(const QString &line);

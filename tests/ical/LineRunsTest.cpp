// The index behind the import's "already in the day" check answers as a scan of the list
// does, for runs that start anywhere, cross the ends of earlier notes, or stand nowhere.
#include "LineRuns.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool ScanFinds(const QStringList &lines, const QStringList &run)
{
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

QStringList RandomLines(QRandomGenerator &random, int count)
{
    // Three distinct lines (one of them empty) make repeats, and so splits, frequent.
    static const QStringList kAlphabet { u"a"_s, u"b"_s, QString() };
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(kAlphabet[random.bounded(static_cast<int>(kAlphabet.size()))]);
    return lines;
}

} // namespace

TEST(LineRunsTest, AnswersAsAScanWhileTheListGrows)
{
    QRandomGenerator random(20261218);
    for (int list = 0; list < 50; ++list) {
        LineRuns runs;
        QStringList lines;
        for (int step = 0; step < 60; ++step) {
            const QString line = RandomLines(random, 1).first();
            runs.Append(line);
            lines.append(line);
            for (int ask = 0; ask < 10; ++ask) {
                const QStringList run = RandomLines(random, 1 + random.bounded(6));
                ASSERT_EQ(runs.Contains(run), ScanFinds(lines, run))
                    << "list " << lines.join(u'|').toStdString() << ", run "
                    << run.join(u'|').toStdString();
            }
        }
    }
}

TEST(LineRunsTest, UnknownLinesAndTheEmptyRun)
{
    LineRuns runs;
    EXPECT_FALSE(runs.Contains({ u"a"_s }));
    for (const QString &line : { u"08:00 会議"_s, u"資料"_s, u"08:00 会議"_s })
        runs.Append(line);
    EXPECT_TRUE(runs.Contains({ u"資料"_s, u"08:00 会議"_s }));
    EXPECT_FALSE(runs.Contains({ u"資料"_s, u"資料"_s }));
    EXPECT_FALSE(runs.Contains({ u"09:00 会議"_s }));
    EXPECT_FALSE(runs.Contains({}));
}

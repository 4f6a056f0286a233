// A kept file never takes the name of one kept before, even within the same second.
#include "BackupPath.h"

#include "TestFolder.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(BackupPathTest, NameBesideTheFileAndNeverOneTakenAlready)
{
    TestFolder folder;
    const QString file = folder.Write(u"LV_DATA.TXT"_s, "0020240101=a\r\n");
    const QRegularExpression shape(
        u"^%1\\.\\d{8}-\\d{6}(-\\d+)?\\.bak$"_s.arg(QRegularExpression::escape(file)));
    QStringList kept;
    for (int i = 0; i < 3; ++i) {
        const QString path = UnusedBackupPath(file);
        EXPECT_TRUE(shape.match(path).hasMatch()) << path.toStdString();
        EXPECT_FALSE(kept.contains(path));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        kept.append(path);
    }
}

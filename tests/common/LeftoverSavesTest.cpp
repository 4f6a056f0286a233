// Temporary files of interrupted saves: which are offered, which go, and what never is
// touched.
#include "LeftoverSaves.h"

#include "TestFolder.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// File times decide which leftover wins, so tests set them explicitly instead of relying on the
// order of writing. ReadWrite keeps the content, where WriteOnly alone would truncate the file.
void SetModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// An entry's key takes ten characters, so the equals sign sits at index 10, as in 0020240101=.
bool FirstLineIsEntry(const QByteArray &bytes)
{
    return bytes.startsWith('0') && bytes.indexOf('=') == 10;
}

} // namespace

TEST(LeftoverSavesTest, WholeSavedText)
{
    // An empty file counts as whole, since no line in it is cut.
    EXPECT_TRUE(IsWholeSavedText(""));
    // The second byte, 0x5C, is a backslash on its own, so the check has to read it as the tail of
    // a two-byte character.
    EXPECT_TRUE(IsWholeSavedText("0020240101=\x95\x5C\r\n")); // Windows-31J 表
    EXPECT_TRUE(IsWholeSavedText("\xEF\xBB\xBF"
                                 "0020240101=\xE8\xA1\xA8\r\n"));
    EXPECT_FALSE(IsWholeSavedText("0020240101=abc")); // cut inside a line
    // The final line break is present, yet the lead byte 0x95 has no valid second byte, so a
    // complete ending is not enough.
    EXPECT_FALSE(IsWholeSavedText("0020240101=\x95\r\n")); // cut inside a character
    EXPECT_FALSE(IsWholeSavedText("\xEF\xBB\xBF"
                                  "0020240101=\xE8\xA1\r\n"));
}

TEST(LeftoverSavesTest, NewestWholeNewerLeftoverIsOfferedOthersGo)
{
    // By age the files run: cut (now), rejected (-5 s), whole (-10 s), the data file (-100 s),
    // older (-500 s). The two newest fail on content, which leaves the third as the offer.
    TestFolder folder;
    const QDateTime now = QDateTime::currentDateTime();
    const QString data = folder.Write(u"LV_DATA.TXT"_s, "0020240101=old\r\n");
    SetModified(data, now.addSecs(-100));
    const QString whole = folder.Write(u"LV_DATA.TXT.aB3dE9"_s, "0020240101=new\r\n");
    SetModified(whole, now.addSecs(-10));
    const QString newerCut = folder.Write(u"LV_DATA.TXT.Zz0000"_s, "0020240101=ne");
    SetModified(newerCut, now);
    const QString older = folder.Write(u"LV_DATA.TXT.qqqqqq"_s, "0020240101=older\r\n");
    SetModified(older, now.addSecs(-500));
    const QString rejected = folder.Write(u"LV_DATA.TXT.R00000"_s, "hello\r\n");
    SetModified(rejected, now.addSecs(-5));
    // Not ours: sync tools' conflict copies, other names, another file's leftover.
    const QStringList foreign = {
        folder.Write(u"LV_DATA.sync-conflict-20261217-120000-ABCDEFG.TXT"_s, "x"),
        folder.Write(u"LV_DATA (conflicted copy 2026-12-17).TXT"_s, "x"),
        folder.Write(u"LV_DATA.TXT.1234567"_s, "x"),
        folder.Write(u"LV_DATA.TXT.bak"_s, "x"),
        folder.Write(u"LV_MEMO.TXT.abcdef"_s, "x"),
    };

    // This call also deletes the leftovers that lose, but leaves the offered file in place for the
    // restore.
    const std::optional<QString> offer = TidyLeftoverSaves(data, FirstLineIsEntry);
    ASSERT_TRUE(offer);
    EXPECT_EQ(*offer, whole);
    for (const QString &gone : { newerCut, older, rejected })
        EXPECT_FALSE(QFile::exists(gone)) << gone.toStdString();
    for (const QString &kept : foreign)
        EXPECT_EQ(folder.Read(QFileInfo(kept).fileName()), "x") << kept.toStdString();

    // Restoring puts the leftover in the data file's place and returns the path where the previous
    // content was kept.
    const std::optional<QString> backup = RestoreLeftoverSave(data, *offer);
    ASSERT_TRUE(backup);
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), "0020240101=new\r\n");
    EXPECT_EQ(folder.Read(QFileInfo(*backup).fileName()), "0020240101=old\r\n");
    EXPECT_TRUE(backup->endsWith(u".bak"_s));
    EXPECT_TRUE(LeftoverSavesOf(data).isEmpty());
}

TEST(LeftoverSavesTest, LeftoverOlderThanTheFileGoesAndAMissingFileTakesAny)
{
    TestFolder folder;
    const QDateTime now = QDateTime::currentDateTime();
    const QString data = folder.Write(u"Lorvane.INI"_s, "\xEF\xBB\xBF[General]\r\n\r\n");
    // The content is whole, so age alone rules this file out.
    const QString stale = folder.Write(u"Lorvane.INI.abcdef"_s, "\xEF\xBB\xBF[General]\r\n\r\n");
    SetModified(stale, now.addSecs(-100));
    // An empty function means no extra test of the content.
    EXPECT_FALSE(TidyLeftoverSaves(data, {}));
    EXPECT_FALSE(QFile::exists(stale));

    QFile::remove(data);
    const QString only = folder.Write(u"Lorvane.INI.ghijkl"_s, "\xEF\xBB\xBF[General]\r\n\r\n");
    SetModified(only, now.addSecs(-100));
    // With no data file there is no time to compare with, so even a leftover 100 seconds old is
    // offered.
    ASSERT_EQ(TidyLeftoverSaves(data, {}), only);
    const std::optional<QString> backup = RestoreLeftoverSave(data, only);
    ASSERT_TRUE(backup);
    // An optional holding an empty path means the restore succeeded with nothing to back up; an
    // empty optional would mean failure.
    EXPECT_TRUE(backup->isEmpty());
    EXPECT_TRUE(QFile::exists(data));
}

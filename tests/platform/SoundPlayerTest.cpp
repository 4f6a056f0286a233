#include "SoundPlayer.h"
#include "MessageRecorder.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

// A file that cannot be played gives the default sound, and Play never blocks on it. The
// file that exists is handed to the sound module, loaded then.
TEST(SoundPlayer, UnplayableFilesFallBackToTheDefaultSoundWithoutWaiting)
{
    MessageRecorder messages;
    TestFolder folder;
    const QString missing = folder.FilePath(u"nothing.wav"_s);
    const QString notWav = folder.Write(u"text.wav"_s, "this is no RIFF file at all");
    for (const QString &file : { missing, notWav }) {
        SoundPlayer player;
        QSignalSpy fallback(&player, &SoundPlayer::DefaultSoundPlayed);
        QElapsedTimer clock;
        clock.start();
        player.Play(file);
        EXPECT_LT(clock.elapsed(), 1000);
        if (fallback.isEmpty()) {
            EXPECT_TRUE(fallback.wait(5000)) << file.toStdString();
        }
        EXPECT_EQ(fallback.count(), 1) << file.toStdString();
    }
    EXPECT_TRUE(messages.Messages.isEmpty());
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("/lorvane-sound.so"));
}

TEST(SoundPlayer, EmptyNamePlaysNothing)
{
    SoundPlayer player;
    QSignalSpy fallback(&player, &SoundPlayer::DefaultSoundPlayed);
    player.Play({});
    EXPECT_EQ(fallback.count(), 0);
}

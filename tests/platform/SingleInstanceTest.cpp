#include "SingleInstance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Each test its own key, so runs in parallel and leftovers never meet.
QString UniqueKey()
{
    return u"Lorvane_test_"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

} // namespace

TEST(SingleInstance, SecondCopyAsksTheFirstToComeForward)
{
    const QString key = UniqueKey();
    SingleInstance first(key);
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::First);
    EXPECT_TRUE(first.IsFirst());
    QSignalSpy activated(&first, &SingleInstance::ActivateRequested);

    SingleInstance second(key);
    EXPECT_EQ(second.Start(), SingleInstance::Outcome::Second);
    EXPECT_FALSE(second.IsFirst());
    EXPECT_TRUE(activated.wait(3000));
    EXPECT_EQ(activated.count(), 1);
}

TEST(SingleInstance, NameCarriesTheUserAndTheFirstCopyFreesItsPlace)
{
    const QString key = UniqueKey();
    EXPECT_TRUE(SingleInstance::ServerName(key).startsWith(key + u'-'));
    EXPECT_GT(SingleInstance::ServerName(key).size(), key.size() + 1);
    {
        SingleInstance first(key);
        ASSERT_EQ(first.Start(), SingleInstance::Outcome::First);
    }
    SingleInstance next(key);
    EXPECT_EQ(next.Start(), SingleInstance::Outcome::First);
}

// A killed copy leaves its socket file behind; the next first copy must still listen.
TEST(SingleInstance, LeftoverSocketFileOfAKilledCopyIsReplaced)
{
    const QString key = UniqueKey();
    const QString leftover = QDir::temp().filePath(SingleInstance::ServerName(key));
    {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SingleInstance first(key);
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::First);
    QSignalSpy activated(&first, &SingleInstance::ActivateRequested);
    SingleInstance second(key);
    EXPECT_EQ(second.Start(), SingleInstance::Outcome::Second);
    EXPECT_TRUE(activated.wait(3000));
}

// The second copy as its own process, so the lock is held by another process id. It runs
// this binary with the key in the environment; the test below is its body.
TEST(SingleInstance, SecondProcessFindsTheFirstAndAsksIt)
{
    const QString key = UniqueKey();
    SingleInstance first(key);
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::First);
    QSignalSpy activated(&first, &SingleInstance::ActivateRequested);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LV_SECOND_INSTANCE_KEY"_s, key);
    second.setProcessEnvironment(environment);
    second.start(QCoreApplication::applicationFilePath(),
                 {u"--gtest_filter=SingleInstanceChild.*"_s});
    ASSERT_TRUE(second.waitForStarted(5000));
    EXPECT_TRUE(activated.wait(10000));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();
}

TEST(SingleInstanceChild, StartsAsSecond)
{
    const QString key = qEnvironmentVariable("LV_SECOND_INSTANCE_KEY");
    if (key.isEmpty())
        GTEST_SKIP() << "runs only as the second process of the test above";
    SingleInstance second(key);
    EXPECT_EQ(second.Start(), SingleInstance::Outcome::Second);
}

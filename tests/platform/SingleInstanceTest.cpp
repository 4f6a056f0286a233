#include "SingleInstance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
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

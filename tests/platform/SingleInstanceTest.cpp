#include "SingleInstance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

#include <unistd.h>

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

TEST(SingleInstance, SocketIsTheUsersOwnBesideTheLockAndTheFirstCopyFreesItsPlace)
{
    const QString key = UniqueKey();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString socket = SingleInstance::SocketPath(key);
    EXPECT_TRUE(QDir::isAbsolutePath(socket));
    EXPECT_EQ(QFileInfo(socket).path(), runtime);
    EXPECT_TRUE(QFileInfo(socket).fileName().startsWith(key + u'-'));
    {
        SingleInstance first(key);
        ASSERT_EQ(first.Start(), SingleInstance::Outcome::First);
        EXPECT_TRUE(QFileInfo::exists(socket + u".lock"_s));
        const QFileInfo info(socket);
        ASSERT_TRUE(info.exists());
        EXPECT_EQ(info.ownerId(), ::getuid());
        EXPECT_EQ(
            info.permissions()
                & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
    }
    EXPECT_FALSE(QFileInfo::exists(socket + u".lock"_s));
    SingleInstance next(key);
    EXPECT_EQ(next.Start(), SingleInstance::Outcome::First);
}

// A killed copy leaves its socket file behind; the next first copy must still listen.
TEST(SingleInstance, LeftoverSocketFileOfAKilledCopyIsReplaced)
{
    const QString key = UniqueKey();
    const QString leftover = SingleInstance::SocketPath(key);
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
// this binary with the key in the environment; SingleInstanceChild is its body.
std::unique_ptr<QProcess> StartChild(const QString &key, const QString &runtimeFolder,
                                     bool expectFirst = false)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LV_SECOND_INSTANCE_KEY"_s, key);
    if (expectFirst)
        environment.insert(u"LV_EXPECT_FIRST"_s, u"1"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder);
    child->setProcessEnvironment(environment);
    child->start(QCoreApplication::applicationFilePath(),
                 { u"--gtest_filter=SingleInstanceChild.*"_s });
    return child;
}

// Generous: a loaded machine may take long to start a sanitised process.
constexpr int kChildDeadlineMs = 120000;

TEST(SingleInstance, SecondProcessFindsTheFirstAndAsksIt)
{
    const QString key = UniqueKey();
    SingleInstance first(key);
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::First);
    QSignalSpy activated(&first, &SingleInstance::ActivateRequested);

    const auto second
        = StartChild(key, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    ASSERT_TRUE(second->waitForStarted(kChildDeadlineMs));
    EXPECT_TRUE(activated.wait(kChildDeadlineMs));
    ASSERT_TRUE(second->waitForFinished(kChildDeadlineMs));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardOutput().toStdString();
}

// A copy with another runtime folder has its own lock; it must leave this copy's socket.
TEST(SingleInstance, CopyWithAnotherRuntimeFolderLeavesTheSocketAlone)
{
    const QString key = UniqueKey();
    SingleInstance first(key);
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::First);
    QSignalSpy activated(&first, &SingleInstance::ActivateRequested);

    QTemporaryDir otherRuntime;
    QFile::setPermissions(otherRuntime.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto other = StartChild(key, otherRuntime.path(), true);
    ASSERT_TRUE(other->waitForFinished(kChildDeadlineMs));
    EXPECT_EQ(other->exitCode(), 0) << other->readAllStandardOutput().toStdString();

    const auto second
        = StartChild(key, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    EXPECT_TRUE(activated.wait(kChildDeadlineMs));
    ASSERT_TRUE(second->waitForFinished(kChildDeadlineMs));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardOutput().toStdString();
}

TEST(SingleInstanceChild, StartsAsSecond)
{
    const QString key = qEnvironmentVariable("LV_SECOND_INSTANCE_KEY");
    if (key.isEmpty())
        GTEST_SKIP() << "runs only as the second process of the test above";
    SingleInstance second(key);
    EXPECT_EQ(second.Start(),
              qEnvironmentVariableIsSet("LV_EXPECT_FIRST") ? SingleInstance::Outcome::First
                                                           : SingleInstance::Outcome::Second);
}

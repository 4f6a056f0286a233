#include "SingleInstance.h"
#include "SingleInstanceSocket.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Each test its own key, so runs in parallel and leftovers never meet.
QString UniqueKey()
{
    return u"Lorvane_test_"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// A new first copy under key listens: the start of a second copy reaches it.
void ExpectNewFirstCopyIsReached(const QString &key)
{
    SingleInstance first(key);
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::First);
    QSignalSpy activated(&first, &SingleInstance::ActivateRequested);
    SingleInstance second(key);
    EXPECT_EQ(second.Start(), SingleInstance::Outcome::Second);
    EXPECT_TRUE(activated.wait(3000));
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
    ExpectNewFirstCopyIsReached(key);
}

// Another copy as its own process, so the lock is held by another process id. It runs
// this binary with the key in the environment; SingleInstanceChild is its body.
enum class ChildRole { Second, First, FirstUntilKilled, Racer };
// Copies started at the same moment by the race test.
constexpr int kRacers = 3;

std::unique_ptr<QProcess> StartChild(const QString &key, const QString &runtimeFolder,
                                     ChildRole role = ChildRole::Second)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LV_SECOND_INSTANCE_KEY"_s, key);
    if (role == ChildRole::First || role == ChildRole::FirstUntilKilled)
        environment.insert(u"LV_EXPECT_FIRST"_s, u"1"_s);
    if (role == ChildRole::FirstUntilKilled)
        environment.insert(u"LV_STAY_UNTIL_KILLED"_s, u"1"_s);
    if (role == ChildRole::Racer)
        environment.insert(u"LV_RACE_OTHERS"_s, QString::number(kRacers - 1));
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
    const auto other = StartChild(key, otherRuntime.path(), ChildRole::First);
    ASSERT_TRUE(other->waitForFinished(kChildDeadlineMs));
    EXPECT_EQ(other->exitCode(), 0) << other->readAllStandardOutput().toStdString();

    const auto second
        = StartChild(key, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    EXPECT_TRUE(activated.wait(kChildDeadlineMs));
    ASSERT_TRUE(second->waitForFinished(kChildDeadlineMs));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardOutput().toStdString();
}

// A first copy killed outright leaves its lock and its socket file behind; the next copy
// takes the lock at once, replaces the socket and hears later copies.
TEST(SingleInstance, NextCopyListensAfterTheFirstWasKilled)
{
    const QString key = UniqueKey();
    const QString socket = SingleInstance::SocketPath(key);
    const auto killed
        = StartChild(key, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                     ChildRole::FirstUntilKilled);
    QByteArray output;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            output += killed->readAllStandardOutput();
            return output.contains("listening\n") || killed->state() == QProcess::NotRunning;
        },
        kChildDeadlineMs));
    ASSERT_TRUE(output.contains("listening\n")) << output.toStdString();
    ::kill(pid_t(killed->processId()), SIGKILL);
    ASSERT_TRUE(killed->waitForFinished(kChildDeadlineMs));
    ASSERT_TRUE(QFileInfo::exists(socket));
    ASSERT_TRUE(QFileInfo::exists(socket + u".lock"_s));
    EXPECT_FALSE(SingleInstanceSocket::Ask(socket, QDeadlineTimer(0)));

    ExpectNewFirstCopyIsReached(key);
}

// Copies started together: the lock lets exactly one be first, and the others reach it
// even while it is still between taking the lock and listening.
TEST(SingleInstance, OfCopiesStartedTogetherExactlyOneIsFirst)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QString key = UniqueKey();
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < kRacers; ++i)
            copies.push_back(StartChild(key, runtime, ChildRole::Racer));
        QByteArray outcomes;
        for (const auto &copy : copies) {
            ASSERT_TRUE(copy->waitForFinished(kChildDeadlineMs));
            const QByteArray output = copy->readAllStandardOutput();
            EXPECT_EQ(copy->exitCode(), 0) << output.toStdString();
            outcomes += output;
        }
        EXPECT_EQ(outcomes.count("outcome: first\n"), 1) << outcomes.toStdString();
        EXPECT_EQ(outcomes.count("outcome: second\n"), kRacers - 1) << outcomes.toStdString();
    }
}

TEST(SingleInstanceChild, StartsAsSecond)
{
    const QString key = qEnvironmentVariable("LV_SECOND_INSTANCE_KEY");
    if (key.isEmpty() || qEnvironmentVariableIsSet("LV_RACE_OTHERS"))
        GTEST_SKIP() << "runs only as the other process of the tests above";
    SingleInstance second(key);
    EXPECT_EQ(second.Start(),
              qEnvironmentVariableIsSet("LV_EXPECT_FIRST") ? SingleInstance::Outcome::First
                                                           : SingleInstance::Outcome::Second);
    if (qEnvironmentVariableIsSet("LV_STAY_UNTIL_KILLED")) {
        std::fputs("listening\n", stdout);
        std::fflush(stdout);
        QThread::msleep(kChildDeadlineMs);
    }
}

// A copy of the race: says what it became; a first copy stays until all others asked it.
TEST(SingleInstanceChild, RacesTheOthers)
{
    const int others = qEnvironmentVariableIntValue("LV_RACE_OTHERS");
    if (others == 0)
        GTEST_SKIP() << "runs only as a copy of the race test above";
    SingleInstance copy(qEnvironmentVariable("LV_SECOND_INSTANCE_KEY"));
    QSignalSpy activated(&copy, &SingleInstance::ActivateRequested);
    const SingleInstance::Outcome outcome = copy.Start();
    std::fputs(outcome == SingleInstance::Outcome::First        ? "outcome: first\n"
                   : outcome == SingleInstance::Outcome::Second ? "outcome: second\n"
                                                                : "outcome: unheard\n",
               stdout);
    std::fflush(stdout);
    if (outcome == SingleInstance::Outcome::First) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return activated.count() >= others; }, kChildDeadlineMs));
    }
}

namespace {

int ConnectTo(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The listener closes its end once it has dealt with the connection.
bool ListenerClosed(int fd)
{
    char byte;
    const ssize_t count = ::recv(fd, &byte, 1, 0);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

} // namespace

// Probes that only connect, other lines, a request in pieces, endless bytes: only a whole
// request line counts, and one connection never holds up the next.
TEST(SingleInstanceSocket, OnlyAWholeRequestLineCounts)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"socket"_s);
    int requests = 0;
    auto listener = SingleInstanceSocket::Listen(path, [&requests] { ++requests; });
    ASSERT_NE(listener, nullptr);

    struct Case
    {
        const char *name;
        std::vector<QByteArray> pieces;
        int requests;
    };
    const Case cases[] = {
        { "only connects", {}, 0 },
        { "request", { "activate\n" }, 1 },
        { "request in pieces", { "acti", "vate\n" }, 1 },
        { "request, then more", { "activate\nactivate\n" }, 1 },
        { "another line", { "show\n" }, 0 },
        { "no line break", { "activate" }, 0 },
        { "endless bytes", { QByteArray(4096, 'a') }, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        requests = 0;
        const int fd = ConnectTo(path);
        ASSERT_GE(fd, 0);
        for (const QByteArray &piece : c.pieces) {
            ASSERT_EQ(::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL),
                      piece.size());
            QTest::qWait(20);
        }
        ::shutdown(fd, SHUT_WR);
        EXPECT_TRUE(QTest::qWaitFor([fd] { return ListenerClosed(fd); }, 5000));
        ::close(fd);
        EXPECT_EQ(requests, c.requests);
    }

    listener.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
}

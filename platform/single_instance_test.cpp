#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace velmar;

namespace {

// When this test program is started with VELMAR_SINGLE_INSTANCE_CHILD set, it is
// a copy of a program that runs the guard as the first thing of the process,
// before main(), and reports on its standard output what the guard did:
// "first" then one "received:<command line>" line per hand-over, or "handed".
const char *const ChildVariable = "VELMAR_SINGLE_INSTANCE_CHILD";

bool runAsGuardedCopy()
{
    const QByteArray folder = qgetenv(ChildVariable);
    if (folder.isEmpty())
        return false;
    SingleInstanceGuard guard(QString::fromLocal8Bit(folder));
    try {
        if (guard.claim(SingleInstanceGuard::processCommandLine()) == SingleInstanceGuard::Result::HandedOver) {
            std::printf("handed\n");
            std::fflush(stdout);
            _exit(3);
        }
    } catch (const SingleInstanceError &e) {
        std::printf("error:%s\n", e.what());
        std::fflush(stdout);
        _exit(4);
    }
    std::printf("first\n");
    std::fflush(stdout);
    // Bounded life: the test kills this copy long before.
    for (int i = 0; i < 6; ++i) {
        if (const auto line = guard.waitForHandOver(5000)) {
            std::printf("received:%s\n", line->constData());
            std::fflush(stdout);
        }
    }
    _exit(0);
}

const bool guardedCopy = runAsGuardedCopy();

class GuardedCopy {
public:
    GuardedCopy(const QString &folder, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(ChildVariable, folder);
        process.setProcessEnvironment(env);
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments(arguments);
        process.start();
    }
    ~GuardedCopy()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // The next line the copy prints, within a few seconds.
    QString nextLine()
    {
        QElapsedTimer timer;
        timer.start();
        while (!process.canReadLine() && timer.elapsed() < 10000)
            process.waitForReadyRead(200);
        return QString::fromLocal8Bit(process.readLine()).trimmed();
    }
    QProcess process;
};

class SingleInstance : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.filePath("guard"); }
};

TEST_F(SingleInstance, SecondCopyHandsOverItsCommandLineAndEnds)
{
    ASSERT_FALSE(guardedCopy);
    SingleInstanceGuard first(folder());
    ASSERT_EQ(first.claim("velmar"), SingleInstanceGuard::Result::First);
    EXPECT_TRUE(first.isOwner());
    first.watch();
    QSignalSpy received(&first, &SingleInstanceGuard::handOverReceived);

    SingleInstanceGuard second(folder());
    EXPECT_EQ(second.claim("/opt/velmar/velmar --second"), SingleInstanceGuard::Result::HandedOver);
    EXPECT_FALSE(second.isOwner());

    ASSERT_TRUE(received.wait(5000));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toByteArray(), QByteArray("/opt/velmar/velmar --second"));
}

TEST_F(SingleInstance, OnlyTheFirst1022CharactersReachTheRunningCopy)
{
    SingleInstanceGuard first(folder());
    ASSERT_EQ(first.claim("velmar"), SingleInstanceGuard::Result::First);
    first.watch();
    QSignalSpy received(&first, &SingleInstanceGuard::handOverReceived);

    QByteArray line;
    for (int i = 0; line.size() < 2000; ++i)
        line += QByteArray::number(i % 10);
    for (const QByteArray &sent : {line, line.left(1022), line.left(1021)}) {
        SingleInstanceGuard second(folder());
        EXPECT_EQ(second.claim(sent), SingleInstanceGuard::Result::HandedOver);
    }
    while (received.count() < 3 && received.wait(5000)) {
    }
    ASSERT_EQ(received.count(), 3);
    EXPECT_EQ(received.at(0).at(0).toByteArray(), line.left(1022));
    EXPECT_EQ(received.at(1).at(0).toByteArray(), line.left(1022));
    EXPECT_EQ(received.at(2).at(0).toByteArray(), line.left(1021));
}

TEST_F(SingleInstance, AStartAfterTheRunningCopyEndedIsFirstAgain)
{
    {
        SingleInstanceGuard first(folder());
        ASSERT_EQ(first.claim("velmar"), SingleInstanceGuard::Result::First);
    }
    // A socket file left behind (as by a copy that was killed) does not block.
    QFile stale(folder() + "/VELMAR.socket");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    SingleInstanceGuard next(folder());
    EXPECT_EQ(next.claim("velmar"), SingleInstanceGuard::Result::First);
    next.watch();
    QSignalSpy received(&next, &SingleInstanceGuard::handOverReceived);
    SingleInstanceGuard later(folder());
    EXPECT_EQ(later.claim("again"), SingleInstanceGuard::Result::HandedOver);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.at(0).at(0).toByteArray(), QByteArray("again"));
}

TEST_F(SingleInstance, AFolderOthersMayEnterIsRefusedWithTheStepAndErrorCode)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadOther | QFile::ExeOther));
    SingleInstanceGuard guard(folder());
    try {
        guard.claim("velmar");
        FAIL() << "a shared folder was accepted";
    } catch (const SingleInstanceError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("OneInstance failed to create file mapping, Error #13"));
        EXPECT_EQ(e.code(), 13);
    }
    EXPECT_FALSE(guard.isOwner());
}

TEST_F(SingleInstance, SeparateProcessesAndAKilledCopyLeavesNothingBehind)
{
    const QString longArgument(1500, QLatin1Char('x'));
    const QString program = QCoreApplication::applicationFilePath();

    auto first = std::make_unique<GuardedCopy>(folder(), QStringList{"one"});
    ASSERT_EQ(first->nextLine(), "first");

    {
        GuardedCopy second(folder(), QStringList{longArgument});
        ASSERT_TRUE(second.process.waitForFinished(5000));
        EXPECT_EQ(second.process.exitCode(), 3);
        EXPECT_EQ(second.nextLine(), "handed");
    }
    const QString expected = (program + " " + longArgument).left(1022);
    EXPECT_EQ(first->nextLine(), "received:" + expected);

    // SIGKILL: the lock goes with the process, the socket file stays behind.
    first->process.kill();
    ASSERT_TRUE(first->process.waitForFinished(5000));
    EXPECT_EQ(first->process.exitStatus(), QProcess::CrashExit);
    first.reset();

    GuardedCopy next(folder(), QStringList{"three"});
    EXPECT_EQ(next.nextLine(), "first");
    GuardedCopy fourth(folder(), QStringList{"four"});
    ASSERT_TRUE(fourth.process.waitForFinished(5000));
    EXPECT_EQ(fourth.process.exitCode(), 3);
    EXPECT_EQ(next.nextLine(), "received:" + program + " four");
}

TEST(SingleInstanceCommandLine, ReadsThisProcess)
{
    const QByteArray line = SingleInstanceGuard::processCommandLine();
    const QStringList args = QCoreApplication::arguments();
    EXPECT_TRUE(line.startsWith(QFile::encodeName(args.first()))) << line.constData();
}

} // namespace

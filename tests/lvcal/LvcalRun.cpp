/*
 * Runs the command-line program as a child process and hands back its exit code and its output
 * decoded as UTF-8. Callers may name a copy to run instead.
 */
#include "LvcalRun.h"

#include "TestFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

LvcalRun Lvcal(const QStringList &args, const QString &program, const QString &timeZone)
{
    QProcess process;
    if (!timeZone.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TZ"_s, timeZone);
        process.setProcessEnvironment(environment);
    }
    process.start(program.isEmpty()
                      ? QDir(QCoreApplication::applicationDirPath()).filePath(u"lvcal"_s)
                      : program,
                  args);
    // False for a failed start as well as after a minute; the default result has exit code -1.
    if (!process.waitForFinished(60'000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromUtf8(process.readAllStandardOutput()),
             QString::fromUtf8(process.readAllStandardError()) };
}

QString CopyLvcal(const TestFolder &folder)
{
    const QString program = folder.FilePath(u"lvcal"_s);
    return QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(u"lvcal"_s), program)
        ? program
        : QString();
}

QStringList Lines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and ""; only that last piece goes, so empty lines inside the
    // output stay and empty output gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

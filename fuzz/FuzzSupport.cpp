/*
 * Sets up the process for a fuzz run and supplies its scratch files and its way of failing. The
 * application, the sink and the folder are function-local statics, so each is built on first use
 * and then serves every later input. A scratch file that cannot be written ends the run through
 * the same check as a broken property.
 */
#include "FuzzSupport.h"

#include "Userfunc.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

class QuietSink final : public MessageSink
{
public:
    bool Show(const ShownMessage &) override { return false; }
};

// In memory where the system offers it: saves sync to disk, which would slow every run.
QTemporaryDir &ScratchFolder()
{
    static const QString base
        = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // Deleted with its contents at a normal exit; std::abort runs no static destructors, so after
    // a broken property the folder stays.
    static QTemporaryDir folder(base + QStringLiteral("/lorvane-fuzz-XXXXXX"));
    return folder;
}

} // namespace

void InitFuzzEnvironment()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Has to come before the application is constructed, because Qt chooses its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so neither may
    // be an ordinary local.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    static QGuiApplication app(argc, argv);
    static QuietSink sink;
    SetMessageSink(&sink);
}

QString WriteScratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = ScratchFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzCheck(false, "scratch file written");
    return path;
}

void FuzzCheck(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property broken: %s\n", property);
    std::abort();
}

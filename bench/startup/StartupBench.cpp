// Start-up of the real program with 100,000 notes against an empty Qt main window: whole
// processes from their start to their first paint (LORVANE_EXIT_AT_FIRST_PAINT), wall time
// and peak resident memory, run in turns, medians of five beside their goals.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

using namespace Qt::StringLiterals;

namespace {

constexpr int kEntries = 100000;
constexpr int kRuns = 5;

struct Sample
{
    double Seconds = 0;
    double PeakMiB = 0;
};

double Now()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Spawn(const QString &program, const QStringList &arguments, pid_t *pid)
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> bytes { path };
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(pid, path.constData(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", path.constData());
        std::exit(1);
    }
}

// Runs the program in its folder until it ends at its first paint. Its peak memory is
// never below this process's: Linux carries the peak over an exec, and a spawned child
// shares its parent's memory until then. So this process stays small (see main).
Sample Run(const QString &program)
{
    const double start = Now();
    pid_t pid = 0;
    Spawn(program, {}, &pid);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    const double seconds = Now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end at its first paint\n", qPrintable(program));
        std::exit(1);
    }
    return { seconds, double(usage.ru_maxrss) / 1024.0 };
}

double PeakMiBOfThisProcess()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A portable copy of the program, its library and its modules, with the notes, in a folder
// of its own: the settings file beside it keeps its settings and data there, out of the
// user's folders.
QString InstallProgram(const QTemporaryDir &dir)
{
    const QFileInfo program(QString::fromUtf8(LV_PROGRAM));
    QStringList files = program.dir().entryList({ u"lorvane-*.so"_s }, QDir::Files);
    files << program.fileName() << u"libkoyomi.so"_s;
    for (const QString &name : std::as_const(files)) {
        const QString source = program.dir().filePath(name);
        if (!QFile::copy(source, dir.filePath(name))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
            std::exit(1);
        }
        QFile::setPermissions(dir.filePath(name), QFile::permissions(source));
    }
    QFile settings(dir.filePath(program.completeBaseName() + u".INI"_s));
    if (!settings.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(settings.fileName()));
        std::exit(1);
    }
    settings.close();
    // Written by another process, which keeps the notes out of this one's memory.
    pid_t pid = 0;
    Spawn(QString::fromUtf8(LV_MAKE_FIXTURE),
          { dir.filePath(u"LV_DATA.TXT"_s), QString::number(kEntries) }, &pid);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::exit(1);
    return dir.filePath(program.fileName());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir programDir;
    QTemporaryDir runtimeDir;
    QFile::setPermissions(runtimeDir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    qputenv("LORVANE_EXIT_AT_FIRST_PAINT", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString program = InstallProgram(programDir);
    const QString empty = QString::fromUtf8(LV_EMPTY_WINDOW);
    std::printf("Lorvane with %d notes (%lld bytes) against an empty Qt main window, %s\n",
                kEntries,
                static_cast<long long>(QFileInfo(programDir.filePath(u"LV_DATA.TXT"_s)).size()),
                qgetenv("QT_QPA_PLATFORM").constData());

    // One start of each first, so that both find their libraries in the page cache.
    Run(program);
    Run(empty);
    std::vector<double> programSeconds, programMiB, emptySeconds, emptyMiB;
    for (int i = 0; i < kRuns; ++i) {
        const Sample a = Run(program);
        const Sample b = Run(empty);
        programSeconds.push_back(a.Seconds);
        programMiB.push_back(a.PeakMiB);
        emptySeconds.push_back(b.Seconds);
        emptyMiB.push_back(b.PeakMiB);
        std::printf("  run %d: Lorvane %6.1f ms %6.1f MiB   empty window %6.1f ms %6.1f MiB\n",
                    i + 1, a.Seconds * 1e3, a.PeakMiB, b.Seconds * 1e3, b.PeakMiB);
    }
    if (PeakMiBOfThisProcess() >= Median(emptyMiB))
        std::printf("  (the peak memory of the empty window is this process's own, %.1f MiB: "
                    "not measured)\n",
                    PeakMiBOfThisProcess());
    std::printf("\nratios of medians of %d, one run                        now    goal\n", kRuns);
    std::printf("  start-up to first paint: Lorvane / empty window   %6.2fx  <= 1.5x\n",
                Median(programSeconds) / Median(emptySeconds));
    std::printf("  peak resident memory:    Lorvane / empty window   %6.2fx  <= 1.5x\n",
                Median(programMiB) / Median(emptyMiB));
    return 0;
}

// Start-up of the real program with 100,000 notes against an empty Qt main window: whole
// processes from their start to their first paint (LORVANE_EXIT_AT_FIRST_PAINT), wall time
// and peak resident memory, run in turns, medians of five beside their goals. The program
// without notes and a window of one line of Japanese text are measured beside them: what
// the window itself costs, and what any window showing Japanese costs.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <iterator>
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

struct Subject
{
    const char *Name;
    QString Program;
};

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

// A portable copy of the program, its library and its modules, with that many notes (none:
// no data file), in a folder of its own: the settings file beside it keeps its settings and
// data there, out of the user's folders.
QString InstallProgram(const QTemporaryDir &dir, int entries)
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
    if (entries == 0)
        return dir.filePath(program.fileName());
    // Written by another process, which keeps the notes out of this one's memory.
    pid_t pid = 0;
    Spawn(QString::fromUtf8(LV_MAKE_FIXTURE),
          { dir.filePath(u"LV_DATA.TXT"_s), QString::number(entries) }, &pid);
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
    QTemporaryDir bareProgramDir;
    QTemporaryDir runtimeDir;
    QFile::setPermissions(runtimeDir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    qputenv("LORVANE_EXIT_AT_FIRST_PAINT", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Subject subjects[] = {
        { "Lorvane, 100,000 notes", InstallProgram(programDir, kEntries) },
        { "Lorvane, no notes", InstallProgram(bareProgramDir, 0) },
        { "window of Japanese text", QString::fromUtf8(LV_JAPANESE_WINDOW) },
        { "empty window", QString::fromUtf8(LV_EMPTY_WINDOW) },
    };
    constexpr std::size_t kProgram = 0, kEmpty = std::size(subjects) - 1;
    std::printf("Lorvane with %d notes (%lld bytes) against an empty Qt main window, %s\n",
                kEntries,
                static_cast<long long>(QFileInfo(programDir.filePath(u"LV_DATA.TXT"_s)).size()),
                qgetenv("QT_QPA_PLATFORM").constData());

    // One start of each first, so that all find their libraries in the page cache.
    for (const Subject &subject : subjects)
        Run(subject.Program);
    std::vector<double> seconds[std::size(subjects)], mebibytes[std::size(subjects)];
    std::printf("  in turns:");
    for (const Subject &subject : subjects)
        std::printf(" %s;", subject.Name);
    std::printf("\n");
    for (int i = 0; i < kRuns; ++i) {
        std::printf("  run %d:", i + 1);
        for (std::size_t s = 0; s < std::size(subjects); ++s) {
            const Sample sample = Run(subjects[s].Program);
            seconds[s].push_back(sample.Seconds);
            mebibytes[s].push_back(sample.PeakMiB);
            std::printf("  %6.1f ms %5.1f MiB", sample.Seconds * 1e3, sample.PeakMiB);
        }
        std::printf("\n");
    }
    if (PeakMiBOfThisProcess() >= Median(mebibytes[kEmpty]))
        std::printf("  (the peak memory of the empty window is this process's own, %.1f MiB: "
                    "not measured)\n",
                    PeakMiBOfThisProcess());

    std::printf("\nmedians of %d, one run             time      memory    / empty window\n", kRuns);
    for (std::size_t s = 0; s < std::size(subjects); ++s)
        std::printf("  %-26s %6.1f ms  %5.1f MiB   %5.2fx  %5.2fx\n", subjects[s].Name,
                    Median(seconds[s]) * 1e3, Median(mebibytes[s]),
                    Median(seconds[s]) / Median(seconds[kEmpty]),
                    Median(mebibytes[s]) / Median(mebibytes[kEmpty]));
    std::printf("\nratios of medians of %d, one run                        now    goal\n", kRuns);
    std::printf("  start-up to first paint: Lorvane / empty window   %6.2fx  <= 1.5x\n",
                Median(seconds[kProgram]) / Median(seconds[kEmpty]));
    std::printf("  peak resident memory:    Lorvane / empty window   %6.2fx  <= 1.5x\n",
                Median(mebibytes[kProgram]) / Median(mebibytes[kEmpty]));
    return 0;
}

// The close-time save of the data file as a process of its own, for the tests that kill it
// or limit its file size: loads the data file, sets one note on each of many days, then
// runs the close-time flush.
//   lv_save_child <data file> <days>
// Prints "saving" when the edits are made and the save begins, then "saved" or "failed"; a
// message box
// becomes a line on stderr. Exit code 0 when saved, 1 when not.
#include "DayText.h"
#include "EntryStore.h"
#include "FileSizeSignal.h"
#include "Userfunc.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

class StderrSink final : public MessageSink
{
public:
    bool Show(const ShownMessage &message) override
    {
        std::fprintf(stderr, "%s\n", message.text.toUtf8().constData());
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // As the program does at start.
    IgnoreFileSizeSignal();
    StderrSink sink;
    SetMessageSink(&sink);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    EntryStore store;
    store.SetDataFile(args[1]);
    if (!store.LoadEntryFile())
        return 1;
    const int days = args[2].toInt();
    QDate date(2020, 1, 1);
    for (int i = 0; i < days; ++i, date = date.addDays(1))
        SetDayText(store.Entries(), i % 2, date.year(), date.month(), date.day(),
                   u"新しい予定 %1 〜 last line"_s.arg(i));
    store.SetEntriesModified();
    std::printf("saving\n");
    std::fflush(stdout);
    const bool saved = store.FlushEntries(SaveOptions {}, {});
    std::printf(saved ? "saved\n" : "failed\n");
    return saved ? 0 : 1;
}

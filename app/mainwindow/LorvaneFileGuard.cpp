// Files changed behind the program's back: what interrupted saves left at start, the
// question before a save would overwrite another program's version, and the data file
// watched while the program runs.
#include "LorvaneForm.h"

#include "DiskChangeQuestion.h"
#include "EntryList.h"
#include "FileDialogs.h"
#include "LeftoverSaves.h"
#include "PaintBox.h"
#include "TextFile.h"
#include "Userfunc.h"
#include "UsrIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Writers (editors, sync tools) write in pieces; the file is looked at when it is quiet.
constexpr int kSettleMilliseconds = 300;

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// What the data file's load would accept: an empty file or a first line of entry shape.
bool IsDataFileContent(const QByteArray &bytes)
{
    const QStringList lines = SplitLines(DecodeText(bytes));
    return lines.isEmpty() || IsEntryLineShape(lines.first());
}

// The settings file as its save writes it: UTF-8 with byte-order mark, each section
// followed by an empty line.
bool IsSettingsContent(const QByteArray &bytes)
{
    return bytes.startsWith(kUtf8Bom) && (bytes.size() == 3 || bytes.endsWith("\r\n\r\n"));
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// Start-up, before the settings are read.
void TLorvaneForm::OfferSettingsLeftover()
{
    OfferLeftoverSave(Location.SettingsPath(), IsSettingsContent);
}

// Start-up, before the data file is loaded.
void TLorvaneForm::OfferDataFileLeftover(const QString &dataFile)
{
    OfferLeftoverSave(dataFile, IsDataFileContent);
}

// A whole leftover newer than the file is offered; the others go without a word.
void TLorvaneForm::OfferLeftoverSave(const QString &path,
                                     const std::function<bool(const QByteArray &)> &accepts)
{
    const std::optional<QString> leftover = TidyLeftoverSaves(path, accepts);
    if (!leftover)
        return;
    const QString question
        = u"前回の [%1] の保存が途中で中断されたため、保存しようとした内容が一時ファイル [%2] "
          u"に残っています。\nこの内容でファイルを元に戻しますか?\n\n"
          u"「はい」: 一時ファイルの内容に戻します(今のファイルはバックアップとして残します)。\n"
          u"「いいえ」: 一時ファイルを削除します。"_s.arg(Native(path), Native(*leftover));
    if (!AskYesNo(question, u"保存の中断"_s)) {
        QFile::remove(*leftover);
        return;
    }
    const std::optional<QString> backup = RestoreLeftoverSave(path, *leftover);
    if (!backup)
        ShowErrorMessage(
            u"[%1] を元に戻せませんでした\n一時ファイル [%2] はそのまま残しています"_s.arg(
                Native(path), Native(*leftover)));
    else if (!backup->isEmpty())
        ShowInfoMessage(u"[%1] を元に戻しました\n以前のファイルは [%2] として残しています"_s.arg(
            Native(path), Native(*backup)));
}

ChooseSaveFile TLorvaneForm::SaveFileChooser()
{
    return [this](const QString &title, const QString &startFolder) {
        return ChooseTextFile(this, TextFileDialogKind::Save, title, startFolder);
    };
}

// Watches the data file's path anew: an editor that saves by replacing the file ends the
// watch on the old one, and the data file itself may have changed.
void TLorvaneForm::WatchDataFile()
{
    if (!DataFileWatcher) {
        DataFileWatcher = new QFileSystemWatcher(this);
        DataFileSettleTimer = new QTimer(this);
        DataFileSettleTimer->setSingleShot(true);
        DataFileSettleTimer->setInterval(kSettleMilliseconds);
        connect(DataFileWatcher, &QFileSystemWatcher::fileChanged, DataFileSettleTimer,
                qOverload<>(&QTimer::start));
        connect(DataFileSettleTimer, &QTimer::timeout, this, &TLorvaneForm::DataFileWatcherChange);
    }
    const QStringList watched = DataFileWatcher->files();
    if (!watched.isEmpty())
        DataFileWatcher->removePaths(watched);
    if (QFileInfo::exists(Store.DataFile()))
        DataFileWatcher->addPath(Store.DataFile());
}

// Another program changed the data file: without unsaved changes it is read again; with
// them the user is asked at once, so that nothing is lost at the next save.
void TLorvaneForm::DataFileWatcherChange()
{
    WatchDataFile();
    if (AnsweringDiskChange || !Store.DataFileChangedOnDisk())
        return;
    if (DeclinedDiskVersion.Exists && TakeFileStamp(Store.DataFile()) == DeclinedDiskVersion)
        return;
    CommitWeek();
    if (Store.EntriesModified()) {
        Store.ResolveDiskChangeNow(CurrentSaveOptions(), SaveFileChooser());
    } else {
        AnsweringDiskChange = true; // the load may warn about the new content
        Store.LoadEntryFile();
        AnsweringDiskChange = false;
    }
    WatchDataFile();
    FillArchiveYears();
    OptDatFileEdit->setText(Store.DataFile());
    DatSavActionUpdate();
    // The views show the entries now held, whichever page is in front.
    View.Invalidate(StartWeekIndex());
    DayChanged(DayRefresh::CellsOnly);
    MemRzTabControlChange();
    CalPaintBox->update();
    WekBtnPaintBox->update();
}

// The store's question before a save to the data file. A version the user declined to
// overwrite is not asked about again by the watcher; the next save asks.
DiskChangeAnswer TLorvaneForm::AskAboutDataFile(const QString &path)
{
    AnsweringDiskChange = true;
    const DiskChangeAnswer answer = AskAboutChangedFile(DiskChangeKind::DataFile, path, this);
    AnsweringDiskChange = false;
    DeclinedDiskVersion = answer == DiskChangeAnswer::Cancel ? TakeFileStamp(path) : FileStamp {};
    return answer;
}

void TLorvaneForm::LoadMemoPage(int page)
{
    const QString &path = MemoFile[page];
    // The stamp first: a change during the read then shows as a change at the save.
    MemoGuard.Remember(path);
    MemoEncoding[page].reset();
    if (const std::optional<MemoFileText> read = LoadMemoFile(path)) {
        ToDoMemos[page]->setPlainText(read->Text);
        MemoEncoding[page] = read->Encoding;
    }
}

// A memo page's file, unless another program changed it since and the user says to keep
// that version.
TLorvaneForm::MemoSave TLorvaneForm::SaveMemoPage(int page, const SaveOptions &options)
{
    if (MemoGuard.ChangedOnDisk(MemoFile[page])) {
        switch (AskAboutChangedFile(DiskChangeKind::MemoFile, MemoFile[page], this)) {
        case DiskChangeAnswer::Overwrite:
            break;
        case DiskChangeAnswer::SaveElsewhere: {
            const QString target
                = ChooseTextFile(this, TextFileDialogKind::Save, u"メモの保存先の選択"_s,
                                 QFileInfo(MemoFile[page]).absolutePath());
            if (target.isEmpty())
                return MemoSave::Cancelled;
            MemoFile[page] = target;
            OptMemFileEdits[page]->setText(target);
            break;
        }
        default:
            return MemoSave::Cancelled;
        }
    }
    const bool saved
        = SaveMemoFile(ToDoMemos[page]->toPlainText(), MemoFile[page], options, MemoEncoding[page]);
    if (!saved)
        return MemoSave::Failed;
    MemoGuard.Remember(MemoFile[page]);
    return MemoSave::Saved;
}

void TLorvaneForm::SaveSettingsFile()
{
    if (!SettingsStore->Save())
        ShowErrorMessage(u" [%1] の保存に失敗しました"_s.arg(Native(SettingsStore->Path())));
}

// EntryStore: the main window's entry store and its data file: loading with the
// first-line check, the close-time flush, switching, merging and archiving.
//
// A data file that failed the first-line check is never written over. Its path stays the
// data file (so the setting is kept), the store starts empty, and notes typed since are
// offered to be saved to another file instead, at close and before switching files.
#pragma once

#include "EntryFileRead.h"
#include "EntryList.h"
#include "FileChangeGuard.h"
#include "SaveTextFile.h"

#include <QString>

#include <functional>
#include <optional>

// Asks the user for a file to save to (a save dialog); empty when cancelled.
using ChooseSaveFile = std::function<QString(const QString &title, const QString &startFolder)>;

// The user's answer when the data file changed on disk since it was loaded or saved.
enum class DiskChangeAnswer {
    Merge, // join the disk's entries into ours (as a merge does), then save
    Overwrite, // save ours over the disk's version
    SaveElsewhere, // save ours to a file the user names, which becomes the data file
    Cancel // save nothing now
};
// Asks the user about the changed data file at this path.
using AskDiskChange = std::function<DiskChangeAnswer(const QString &path)>;

class EntryStore
{
public:
    EntryList &Entries() { return m_entries; }
    const EntryList &Entries() const { return m_entries; }

    // Set by an edit in a day memo, a merge and an archive; cleared by a successful load.
    bool EntriesModified() const { return m_modified; }
    void SetEntriesModified(bool modified = true) { m_modified = modified; }

    const QString &DataFile() const { return m_dataFile; }
    // Start-up: the path from the settings, before LoadEntryFile.
    void SetDataFile(const QString &path);
    // The file at DataFile failed the first-line check or could not be read.
    bool DataFileRejected() const { return m_rejected; }
    // The encoding the data file was read in; none when it did not exist. Saves write it
    // back in that encoding unless the UTF-8 option asks otherwise.
    std::optional<TextEncoding> DataFileEncoding() const { return m_encoding; }
    // The data file (or, while it does not exist, its folder) can be written, so the notes
    // can be saved there at close.
    bool DataFileWritable() const;

    // Replaces the entries by the file's lines (none when it is missing or empty) and
    // clears the modified flag; false, with a warning and nothing changed, when the first
    // line fails the check, the file cannot be read, or it is no regular file (a device or
    // a pipe is never read).
    bool LoadEntryFile();
    // The same with the file already read (at start-up, on another thread).
    bool LoadEntryFile(EntryFileRead read);

    // RefDataBtnClick after the dialog and CommitWeek: sorts and saves the entries to the
    // current file (never to a rejected one: its notes are offered to another file, and a
    // refusal keeps everything as it was), then loads the chosen file. On failure the
    // previous file and entries stay. True when the chosen file is now the data file.
    bool SwitchDataFile(const QString &path, const SaveOptions &options,
                        const ChooseSaveFile &chooser);

    // The close-time step after CommitWeek: when modified, drops empty lines and lines not
    // beginning with "0", sorts and saves. Every save of the entries puts the lines that
    // fail the first-line check after the entries, so that a saved file always loads; with
    // no entry left such lines are moved to a file beside it (NAME.yyyyMMdd-HHmmss.bak)
    // and the user is told. For a rejected data file it tells the user the
    // file was not overwritten and offers to save the notes to another file; declining or
    // cancelling returns false, which keeps the program open unless the user then agrees
    // to close anyway. When the data file cannot be written, the notes are offered to
    // another file the same way. True when nothing needed saving or the save succeeded.
    bool FlushEntries(const SaveOptions &options, const ChooseSaveFile &chooser);

    // Appends the file's mergeable lines, sorts, joins neighbours of one key and sets the
    // modified flag; returns the number of lines taken (0: nothing changed). The caller
    // refills the year list and reports with ShowMergeResult.
    int MergeEntryFile(const QString &path);

    // DatSavExecute after the dialog: moves entries of years before currentYear to the
    // file at path and reports "整理保存が完了しました"; refuses the data file itself
    // ("現データと同名のファイルには保存できません"), and on a failed write reports
    // "データの保存に失敗しました" and keeps the entries. True when entries were moved.
    bool ArchiveOldEntries(const QString &path, int currentYear, const SaveOptions &options);

    // Before any save to the data file, a change made on disk by another program is put
    // to this question; without one, such a file is never overwritten (the save fails).
    void SetDiskChangeQuestion(AskDiskChange ask) { m_askDiskChange = std::move(ask); }
    // The data file differs from what was last loaded or saved here.
    bool DataFileChangedOnDisk() const;
    // The data file changed on disk while the store holds unsaved changes: asks at once and
    // merges and saves, overwrites, or saves elsewhere. False when cancelled or failed.
    bool ResolveDiskChangeNow(const SaveOptions &options, const ChooseSaveFile &chooser);

private:
    enum class DiskChangeOutcome { SaveHere, SavedElsewhere, Stop };
    DiskChangeOutcome ResolveDiskChange(const SaveOptions &options, const ChooseSaveFile &chooser);
    // Sorts for saving, then writes the data file (and its backup copy).
    bool SaveToDataFile(const SaveOptions &options);
    bool SortForSaving(const QString &target, const SaveOptions &options);
    bool SaveNotesElsewhere(const SaveOptions &options, const ChooseSaveFile &chooser);
    bool SaveUnwritableElsewhere(const SaveOptions &options, const ChooseSaveFile &chooser);
    bool SaveToChosenFile(const SaveOptions &options, const ChooseSaveFile &chooser);
    bool IsDataFilePath(const QString &path) const;

    EntryList m_entries;
    QString m_dataFile;
    std::optional<TextEncoding> m_encoding;
    bool m_modified = false;
    bool m_rejected = false;
    FileStamp m_diskStamp; // the data file as last loaded or saved
    AskDiskChange m_askDiskChange;
};

#include "EntryStore.h"

#include "BackupPath.h"
#include "MergeArchive.h"
#include "TextFile.h"
#include "Userfunc.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

void EntryStore::SetDataFile(const QString &path)
{
    m_dataFile = path;
    m_rejected = false;
}

bool EntryStore::LoadEntryFile()
{
    return LoadEntryFile(ReadEntryFile(m_dataFile));
}

bool EntryStore::LoadEntryFile(EntryFileRead read)
{
    // Taking an unreadable file for an empty one would let the next save replace it.
    if (read.Result == TextFileContent::NotAFile) {
        ShowErrorMessage(
            u"[%1] は通常のファイルではないため読み込めません\nファイルを選択し直してください"_s
                .arg(QDir::toNativeSeparators(m_dataFile)));
        m_rejected = true;
        return false;
    }
    if (read.Result == TextFileContent::CannotRead) {
        ShowErrorMessage(u"[%1] を読み込めませんでした\nファイルを選択し直してください"_s.arg(
            QDir::toNativeSeparators(m_dataFile)));
        m_rejected = true;
        return false;
    }
    if (!read.Entries.IsEmpty() && !IsEntryLineShape(read.Entries.At(0))) {
        ShowWarningMessage(u"不正なデータ内容です\nファイルを選択し直してください"_s);
        m_rejected = true;
        return false;
    }
    m_entries = std::move(read.Entries);
    m_encoding = read.Exists ? std::optional(read.Encoding) : std::nullopt;
    m_modified = false;
    m_rejected = false;
    m_diskStamp = read.Stamp;
    return true;
}

bool EntryStore::SwitchDataFile(const QString &path, const SaveOptions &options,
                                const ChooseSaveFile &chooser)
{
    if (!m_dataFile.isEmpty()) {
        if (m_rejected) {
            if (m_modified && !m_entries.IsEmpty() && !SaveNotesElsewhere(options, chooser))
                return false;
        } else {
            const DiskChangeOutcome outcome = ResolveDiskChange(options, chooser);
            if (outcome == DiskChangeOutcome::Stop)
                return false;
            // The old file is written even when unchanged, as the user expects of a switch.
            if (outcome == DiskChangeOutcome::SaveHere)
                SaveToDataFile(options);
        }
    }
    const QString previous = m_dataFile;
    const bool previousRejected = m_rejected;
    m_dataFile = path;
    if (LoadEntryFile())
        return true;
    m_dataFile = previous;
    m_rejected = previousRejected;
    return false;
}

bool EntryStore::FlushEntries(const SaveOptions &options, const ChooseSaveFile &chooser)
{
    if (!m_modified)
        return true;
    m_entries.RemoveIf([](const QString &line) { return line.isEmpty() || line.at(0) != u'0'; });
    if (m_rejected) {
        if (m_entries.IsEmpty())
            return true; // nothing typed survives, so nothing can be lost
        return SaveNotesElsewhere(options, chooser);
    }
    const DiskChangeOutcome outcome = ResolveDiskChange(options, chooser);
    if (outcome != DiskChangeOutcome::SaveHere)
        return outcome == DiskChangeOutcome::SavedElsewhere;
    // The flag stays set: only a load clears it, so a close refused after this save
    // writes the file (and its backup) again.
    const FileStamp before = m_diskStamp;
    if (SaveToDataFile(options))
        return true;
    // Only the backup failed (the file itself was written), or there is no file at all.
    if (m_diskStamp != before || m_dataFile.isEmpty())
        return false;
    return SaveUnwritableElsewhere(options, chooser);
}

// A folder that cannot be written (read-only, another user's, gone) must not cost the
// notes: they can go to a file the user names, as for a rejected file.
bool EntryStore::SaveUnwritableElsewhere(const SaveOptions &options, const ChooseSaveFile &chooser)
{
    const QString question
        = u"データファイル [%1] に保存できませんでした。\n"
          u"入力した予定を別のファイルに保存しますか?"_s.arg(QDir::toNativeSeparators(m_dataFile));
    return AskYesNo(question) && SaveToChosenFile(options, chooser);
}

bool EntryStore::DataFileWritable() const
{
    const QFileInfo file(m_dataFile);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return false;
    return !file.exists() || file.isWritable();
}

// Sorted, a hand-edited line such as "00000" or "001x" would come first and make the next
// start reject the whole file, so such lines go after the entries. With no entry left they
// cannot stay in a file that loads: they are moved to a file of their own beside the
// target, and the user is told where. False when that file cannot be written.
bool EntryStore::SortForSaving(const QString &target, const SaveOptions &options)
{
    m_entries.Sort();
    const QStringList &lines = m_entries.Lines();
    const auto firstBad = std::find_if_not(lines.cbegin(), lines.cend(), IsEntryLineShape);
    if (firstBad == lines.cend())
        return true;
    QStringList entries;
    QStringList others;
    entries.reserve(lines.size());
    for (const QString &line : lines)
        (IsEntryLineShape(line) ? entries : others).append(line);
    if (entries.isEmpty()) {
        const QString aside = UnusedBackupPath(target);
        if (!WriteTextFile(others, aside, options, m_encoding)) {
            ShowErrorMessage(u" [%1] の保存に失敗しました"_s.arg(QDir::toNativeSeparators(aside)));
            return false;
        }
        ShowWarningMessage(
            u"データの形式でない %1 行は保存できないため、[%2] に移しました"_s.arg(others.size())
                .arg(QDir::toNativeSeparators(aside)));
    } else {
        entries.append(others);
    }
    m_entries.Assign(std::move(entries));
    return true;
}

// The rejected file keeps its content; the notes go to a file the user names, which then
// becomes the data file.
bool EntryStore::SaveNotesElsewhere(const SaveOptions &options, const ChooseSaveFile &chooser)
{
    const QString question = u"データファイル [%1] は読み込めなかったため、上書きしていません。\n"
                             u"読み込み後に入力した予定を別のファイルに保存しますか?"_s.arg(
                                 QDir::toNativeSeparators(m_dataFile));
    return AskYesNo(question) && SaveToChosenFile(options, chooser);
}

// The user names a file for the notes, which then becomes the data file.
bool EntryStore::SaveToChosenFile(const SaveOptions &options, const ChooseSaveFile &chooser)
{
    if (!chooser)
        return false;
    const QString target
        = chooser(u"予定データの保存先の選択"_s, QFileInfo(m_dataFile).absolutePath());
    if (target.isEmpty())
        return false;
    if (IsDataFilePath(target)) {
        ShowWarningMessage(u"現データと同名のファイルには保存できません"_s);
        return false;
    }
    if (!SortForSaving(target, options) || !SaveTextFile(m_entries.Lines(), target, options))
        return false;
    m_dataFile = target;
    m_encoding = SaveEncoding(options, std::nullopt);
    m_rejected = false;
    m_modified = false;
    m_diskStamp = TakeFileStamp(target);
    return true;
}

int EntryStore::MergeEntryFile(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return 0;
    const std::optional<QStringList> lines = ReadTextLines(path);
    if (!lines)
        return 0;
    QStringList merged = m_entries.Lines();
    int taken = 0;
    for (const QString &line : *lines) {
        if (IsMergeLine(line)) {
            merged.append(line);
            ++taken;
        }
    }
    if (taken == 0)
        return 0;
    KeyedLines::SortLines(merged);
    JoinNeighbours(merged);
    m_entries.Assign(std::move(merged));
    m_modified = true;
    return taken;
}

bool EntryStore::ArchiveOldEntries(const QString &path, int currentYear, const SaveOptions &options)
{
    if (IsDataFilePath(path)) {
        ShowWarningMessage(u"現データと同名のファイルには保存できません"_s);
        return false;
    }
    ArchiveSplit split = SplitArchive(m_entries.Lines(), currentYear);
    if (!WriteTextFile(split.Archive, path, options)) {
        ShowErrorMessage(u"データの保存に失敗しました"_s);
        return false;
    }
    m_entries.Assign(std::move(split.Keep));
    m_modified = true;
    ShowInfoMessage(u"整理保存が完了しました"_s);
    return true;
}

// Besides the same text, any other spelling of the data file's path counts: writing the
// archive over the data file would lose the archived years at the next save.
bool EntryStore::IsDataFilePath(const QString &path) const
{
    if (path == m_dataFile)
        return true;
    if (path.isEmpty() || m_dataFile.isEmpty())
        return false;
    const QFileInfo a(path);
    const QFileInfo b(m_dataFile);
    if (QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath()))
        return true;
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

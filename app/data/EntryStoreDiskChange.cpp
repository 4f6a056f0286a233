// EntryStore: the data file changed on disk by another program (a sync tool, an editor,
// a second machine) is never overwritten without the user's answer.
#include "EntryStore.h"

#include "Userfunc.h"

#include <QDir>

using namespace Qt::StringLiterals;

bool EntryStore::DataFileChangedOnDisk() const
{
    if (m_dataFile.isEmpty() || m_rejected)
        return false;
    const FileStamp now = TakeFileStamp(m_dataFile);
    return now.Exists && now != m_diskStamp;
}

EntryStore::DiskChangeOutcome EntryStore::ResolveDiskChange(const SaveOptions &options,
                                                            const ChooseSaveFile &chooser)
{
    if (!DataFileChangedOnDisk())
        return DiskChangeOutcome::SaveHere;
    const DiskChangeAnswer answer
        = m_askDiskChange ? m_askDiskChange(m_dataFile) : DiskChangeAnswer::Cancel;
    switch (answer) {
    case DiskChangeAnswer::Merge:
        MergeEntryFile(m_dataFile);
        return DiskChangeOutcome::SaveHere;
    case DiskChangeAnswer::Overwrite:
        return DiskChangeOutcome::SaveHere;
    case DiskChangeAnswer::SaveElsewhere:
        return SaveToChosenFile(options, chooser) ? DiskChangeOutcome::SavedElsewhere
                                                  : DiskChangeOutcome::Stop;
    case DiskChangeAnswer::Cancel:
        break;
    }
    if (!m_askDiskChange)
        ShowErrorMessage(
            u"[%1] は他のプログラムによって変更されているため、上書きしませんでした"_s.arg(
                QDir::toNativeSeparators(m_dataFile)));
    return DiskChangeOutcome::Stop;
}

bool EntryStore::ResolveDiskChangeNow(const SaveOptions &options, const ChooseSaveFile &chooser)
{
    const DiskChangeOutcome outcome = ResolveDiskChange(options, chooser);
    if (outcome != DiskChangeOutcome::SaveHere)
        return outcome == DiskChangeOutcome::SavedElsewhere;
    return SaveToDataFile(options);
}

bool EntryStore::SaveToDataFile(const SaveOptions &options)
{
    if (!SortForSaving(m_dataFile, options))
        return false;
    const FileStamp before = TakeFileStamp(m_dataFile);
    const bool saved = SaveTextFile(m_entries.Lines(), m_dataFile, options, m_encoding);
    // Our own write must not look like another program's at the next save. A failed
    // write leaves the stamp as it was, so another program's version is never taken for
    // ours; a failed backup copy still wrote the file.
    const FileStamp after = TakeFileStamp(m_dataFile);
    if (saved || after != before)
        m_diskStamp = after;
    return saved;
}

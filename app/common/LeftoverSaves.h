// Temporary files that an interrupted save left beside its target. The atomic save writes
// NAME.XXXXXX (six letters or digits) in the target's folder and renames it over NAME; a
// save killed after the temporary file got its name and before the rename leaves it
// behind, possibly complete and newer than NAME.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Full paths of the NAME.XXXXXX siblings of the file. Conflict copies of sync tools
// ("LV_DATA.sync-conflict-….TXT", "LV_DATA (conflicted copy ….).TXT") never match.
QStringList LeftoverSavesOf(const QString &path);

// Whether the bytes are a whole file as the save writes it: empty, or ended by CR LF and
// decoding without damage (valid UTF-8 after a UTF-8 byte-order mark; otherwise no
// undecodable Windows-31J byte). A save cut short ends anywhere, and ends at a line end
// only by chance: this is why a leftover is offered, never restored without asking.
bool IsWholeSavedText(const QByteArray &bytes);

// Looks at the leftovers of the file at start: the newest one that is whole, accepted by
// the caller's own check of the content, and newer than the file (or the file is missing)
// is returned to be offered; every other leftover is removed.
std::optional<QString> TidyLeftoverSaves(const QString &path,
                                         const std::function<bool(const QByteArray &)> &accepts);

// Puts the leftover in the file's place. The file, when there is one, is first renamed to
// NAME.yyyyMMdd-HHmmss.bak beside it; returns that path (empty without a file), or
// nullopt when a rename failed (then nothing was lost: both files stay).
std::optional<QString> RestoreLeftoverSave(const QString &path, const QString &leftover);

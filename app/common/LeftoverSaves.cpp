/*
 * Finds the temporary siblings of a file by their name pattern, judges their content, and either
 * offers one of them or deletes it. TidyLeftoverSaves lists and sorts them, reads only those that
 * could be offered, and returns at most one path. RestoreLeftoverSave can then swap that path in
 * by renames. Nothing is kept between the two calls but the returned path.
 */
#include "LeftoverSaves.h"

#include "BackupPath.h"
#include "TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QDateTime ModifiedOf(const QString &path)
{
    return QFileInfo(path).lastModified();
}

} // namespace

QStringList LeftoverSavesOf(const QString &path)
{
    const QFileInfo target(path);
    // The name is escaped so that its dots match only dots: for NOTE.TXT, NOTE.TXT.a1B2c3 matches
    // and NOTE.TXT.bak does not, its suffix being too short.
    const QRegularExpression pattern(
        u"^%1\\.[A-Za-z0-9]{6}$"_s.arg(QRegularExpression::escape(target.fileName())));
    QStringList found;
    const QDir folder = target.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (pattern.match(name).hasMatch())
            found.append(folder.filePath(name));
    }
    return found;
}

bool IsWholeSavedText(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return true;
    if (!bytes.endsWith("\r\n"))
        return false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // The decoder's call operator returns a lazy proxy; turning it into a QString runs the
        // decoding, so hasError must come after this line.
        const QString decoded = utf8(bytes);
        return !utf8.hasError();
    }
    // A Windows-31J save holds no U+FFFD (it has no Windows-31J form), so one here is
    // damage.
    return !DecodeText(bytes).contains(QChar(0xFFFD));
}

std::optional<QString> TidyLeftoverSaves(const QString &path,
                                         const std::function<bool(const QByteArray &)> &accepts)
{
    QStringList leftovers = LeftoverSavesOf(path);
    // Newest first, so that the first leftover to pass the checks below is the one to offer.
    std::sort(leftovers.begin(), leftovers.end(),
              [](const QString &a, const QString &b) { return ModifiedOf(a) > ModifiedOf(b); });
    const bool haveFile = QFileInfo(path).isFile();
    const QDateTime fileModified = ModifiedOf(path);
    std::optional<QString> offer;
    for (const QString &leftover : leftovers) {
        // Once there is an offer, the older leftovers go to the removal unread. One with the same
        // time as the file does not count as newer.
        if (!offer && (!haveFile || ModifiedOf(leftover) > fileModified)) {
            const QByteArray bytes = ReadAll(leftover);
            if (IsWholeSavedText(bytes) && (!accepts || accepts(bytes))) {
                offer = leftover;
                continue;
            }
        }
        QFile::remove(leftover);
    }
    return offer;
}

std::optional<QString> RestoreLeftoverSave(const QString &path, const QString &leftover)
{
    QString backup;
    if (QFileInfo::exists(path)) {
        // The file has to move aside first, because QFile::rename never overwrites an existing
        // file.
        backup = UnusedBackupPath(path);
        if (!QFile::rename(path, backup))
            return std::nullopt;
    }
    if (!QFile::rename(leftover, path)) {
        if (!backup.isEmpty())
            QFile::rename(backup, path);
        return std::nullopt;
    }
    return backup;
}

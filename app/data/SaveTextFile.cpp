/*
 * Encodes lines and writes them to disk, with or without the checks and messages around it. Both
 * save functions encode first, through the same helper, and touch the disk only with finished
 * bytes. The full save then goes on from folder test to main file, to the fallback notice, to the
 * backup, and stops at the first step that fails.
 */
#include "SaveTextFile.h"

#include "TextFile.h"
#include "Userfunc.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

struct EncodedFile
{
    // Kept so that the main file and its backup come from a single encoding pass.
    QByteArray Bytes;
    bool FellBackToUtf8 = false;
};

EncodedFile Encode(const QStringList &lines, const SaveOptions &options,
                   std::optional<TextEncoding> readIn)
{
    EncodedFile file;
    file.Bytes = EncodeLines(lines, SaveEncoding(options, readIn), &file.FellBackToUtf8);
    return file;
}

// Said after the write, so that the user learns why the file is no longer Shift_JIS.
void TellSavedAsUtf8(const QString &path)
{
    ShowInfoMessage(u"[%1] には Shift_JIS で表せない文字（または Shift_JIS では正しく"
                    u"読み戻せない並び）があるため、"
                    u"文字が失われないよう Unicode(UTF-8) で保存しました。\n"
                    u"「データファイルをUnicode(UTF-8)で保存」をオンにすると、"
                    u"この確認は表示されません。"_s.arg(QDir::toNativeSeparators(path)));
}

} // namespace

TextEncoding SaveEncoding(const SaveOptions &options, std::optional<TextEncoding> readIn)
{
    // With the option on, only a file read as UTF-8 without BOM keeps its form; a new file and one
    // read as Ansi both get the BOM.
    if (options.SaveUtf8)
        return readIn == TextEncoding::Utf8 ? TextEncoding::Utf8 : TextEncoding::Utf8Bom;
    return readIn.value_or(TextEncoding::Ansi);
}

bool SaveTextFile(const QStringList &lines, const QString &path, const SaveOptions &options,
                  std::optional<TextEncoding> readIn)
{
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    // Tested before encoding, so that a missing folder gets its own message instead of the general
    // one for a failed write.
    if (!QFileInfo(folder).isDir()) {
        ShowErrorMessage(u"ディレクトリ [%1] が存在しません\n設定を確認してください"_s.arg(
            QDir::toNativeSeparators(folder)));
        return false;
    }
    const EncodedFile file = Encode(lines, options, readIn);
    if (!WriteFileAtomically(path, file.Bytes)) {
        ShowErrorMessage(u" [%1] の保存に失敗しました"_s.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Told before the backup is tried, since the main file has already changed encoding even if
    // the backup then fails.
    if (file.FellBackToUtf8)
        TellSavedAsUtf8(path);
    if (options.BackupDir.isEmpty())
        return true;
    if (!QFileInfo(options.BackupDir).isDir()) {
        ShowErrorMessage(u"バックアップ先が存在しません\n設定を確認してください"_s);
        // False from here on concerns the backup alone: the main file has been written by now.
        return false;
    }
    const QString fileName = target.fileName();
    if (!WriteFileAtomically(QDir(options.BackupDir).filePath(fileName), file.Bytes)) {
        ShowErrorMessage(u" [%1] のバックアップに失敗しました"_s.arg(fileName));
        return false;
    }
    return true;
}

bool WriteTextFile(const QStringList &lines, const QString &path, const SaveOptions &options,
                   std::optional<TextEncoding> readIn)
{
    if (path.isEmpty())
        return false;
    const EncodedFile file = Encode(lines, options, readIn);
    if (!WriteFileAtomically(path, file.Bytes))
        return false;
    if (file.FellBackToUtf8)
        TellSavedAsUtf8(path);
    return true;
}

/*
 * Turns a memo file into one string for the page and the page back into lines for saving; the
 * caller keeps the encoding found on loading and hands it in again when saving.
 */
#include "MemoFile.h"

#include <QFileInfo>

std::optional<MemoFileText> LoadMemoFile(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return MemoFileText {};
    const TextFileContent content = ReadTextFile(path);
    if (content.Result != TextFileContent::Read)
        return std::nullopt;
    return MemoFileText { content.Lines.join(u'\n'), content.Encoding };
}

bool SaveMemoFile(const QString &text, const QString &path, const SaveOptions &options,
                  std::optional<TextEncoding> readIn)
{
    return SaveTextFile(SplitLines(text), path, options, readIn);
}

// A memo page's file: the page shows the file's lines joined by line feeds, and a save
// writes the page back in the encoding the file was read in.
#pragma once

#include "SaveTextFile.h"
#include "TextFile.h"

#include <QString>

#include <optional>

struct MemoFileText
{
    QString Text;
    std::optional<TextEncoding> Encoding; // none: no file yet
};

// The file's text for the page; an empty text without encoding when the file does not
// exist; nullopt when it exists but cannot be read (the page must then never be saved
// over it).
std::optional<MemoFileText> LoadMemoFile(const QString &path);

// Saves the page's text through SaveTextFile (messages, backup copy), in the encoding it
// was read in unless the UTF-8 option asks otherwise.
bool SaveMemoFile(const QString &text, const QString &path, const SaveOptions &options,
                  std::optional<TextEncoding> readIn);

// A temporary folder that tests use as the program's folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TestFolder
{
public:
    TestFolder();
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString &name) const { return m_dir.filePath(name); }
    // Writes raw bytes; returns the full path.
    QString Write(const QString &name, const QByteArray &bytes) const;
    QByteArray Read(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

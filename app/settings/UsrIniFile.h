// The program's reader and writer of INI settings files.
// The whole file is read at construction and kept as raw lines per section; reads and
// writes work on that copy, and Save writes it back (UTF-8 with BOM, CR LF, atomically)
// only when something changed or when forced. Section and key names match without regard
// to case and the first match wins, so duplicate sections and keys are kept but only the
// first one is ever read or written.
#pragma once

#include "TColor.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

// A top-level window's placement as the settings keep it: the normal (restored) bounds
// and the state. Callers copy it from and back to the window, so this stays headless.
struct WindowPlacement
{
    enum State : int { Normal = 0, Minimized = 1, Maximized = 2 };

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int WindowState = Normal; // as stored; a file edited by hand may hold anything
};

struct IniSection
{
    QString Name;
    QStringList Lines; // raw lines in file order, key lines as key=value
};

class UsrIniFile
{
public:
    // Reads the file at once; a missing or unreadable file gives an empty store.
    explicit UsrIniFile(const QString &path);
    // Never writes the file.
    ~UsrIniFile() = default;

    UsrIniFile(const UsrIniFile &) = delete;
    UsrIniFile &operator=(const UsrIniFile &) = delete;

    bool Modified() const { return m_modified; }
    const QString &Path() const { return m_path; }
    const QList<IniSection> &Sections() const { return m_sections; }

    // Re-reads the file; clears Modified.
    void Load();
    void Clear();
    // Writes when modified or forced; false only when writing failed (store unchanged).
    bool Save(bool forced = false);

    // The value with one pair of enclosing double quotes removed; the default when the
    // section or key is missing or the value is empty.
    QString ReadString(QStringView section, QStringView key, const QString &defaultValue) const;
    // Decimal, or hexadecimal after "$" (up to 32 bits, so "$FF00000F" is a system
    // colour); the default when the value is empty or no integer.
    int ReadInteger(QStringView section, QStringView key, int defaultValue) const;
    bool ReadBool(QStringView section, QStringView key, bool defaultValue) const;
    TColor ReadColor(QStringView section, QStringView key, TColor defaultValue) const;

    // Appends or replaces the first line of the key; Modified only when the line changed
    // (exact comparison). A missing section is created at the end.
    void WriteString(QStringView section, QStringView key, const QString &value);
    void WriteInteger(QStringView section, QStringView key, int value);
    void WriteBool(QStringView section, QStringView key, bool value);

    // A new font from FontName, FontSize (points), FontBold and FontItalic, each falling
    // back to the default font's value (or empty, 11, false, false without one). Family
    // names are kept as stored; the program maps Windows names onto installed fonts.
    // FontCharset is read too (default 128 whatever the default font) and reported
    // through charset when asked, since QFont has no character set.
    QFont ReadFont(QStringView section, const QFont *defaultFont, int *charset = nullptr) const;
    // Writes FontName, FontSize, FontBold, FontItalic in this order; never FontCharset.
    void WriteFont(QStringView section, const QFont &font);

    // Section "General". A default width or height of 0 or less keeps the window's own.
    // Left and top default to centred on the screen; with exactly one monitor the window
    // is then moved inside the screen (left, top, right, bottom in this order). The screen
    // is the primary screen's geometry.
    void ReadWindowPlacement(WindowPlacement &window, int defaultWidth, int defaultHeight,
                             const QRect &screen, int monitorCount) const;
    // Writes WinState (0 or 2) and the normal bounds; leaves the window in normal state
    // (the caller shows it normal afterwards).
    void WriteWindowPlacement(WindowPlacement &window);

    // The items Item1..Item<count> of a history list, stopping at the first empty one and
    // skipping items equal (without regard to case) to an earlier one. An empty section
    // name means the list's own name. The caller clears its combo box and adds these.
    QStringList ReadItems(const QString &listName, const QString &section, int count) const;
    // Writes all count keys, empty ones for missing items.
    void WriteItems(const QString &listName, const QString &section, const QStringList &items,
                    int count);

private:
    const IniSection *FindSection(QStringView name) const;
    IniSection *FindSection(QStringView name);

    bool m_modified = false;
    QString m_path;
    QList<IniSection> m_sections;
};

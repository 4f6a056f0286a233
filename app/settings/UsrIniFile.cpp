/*
 * Holds an INI file in memory as sections of raw lines and gives typed access to them. Load fills
 * m_sections, the typed readers go through ReadString and the typed writers through WriteString,
 * and Save turns the sections back into lines. WriteString sets m_modified when a line really
 * changes; Load and a successful Save clear it. Values are parsed anew on each read, so a
 * malformed one affects only the reads of its own key. Blank lines, lines starting with ";" and
 * lines before the first section are not kept by Load, so a later Save does not write them back.
 */
#include "UsrIniFile.h"

#include "TextFile.h"

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The key of a key line, or nullopt for a line without "=".
std::optional<QStringView> LineKey(const QString &line)
{
    // The first "=" ends the key, so "a=b=c" has the key "a" and the value "b=c". Blanks are not
    // trimmed: "a =1" has the key "a " with its blank.
    const qsizetype equals = line.indexOf(u'=');
    // Kept apart from an empty key, which a line such as "=x" has.
    if (equals < 0)
        return std::nullopt;
    return QStringView(line).left(equals);
}

qsizetype FindKeyLine(const QStringList &lines, QStringView key)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto lineKey = LineKey(lines[i]);
        if (lineKey && lineKey->compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Optional sign, then decimal digits or "$" and up to eight hexadecimal digits (taken as
// 32 bits, so "$FFFFFFFF" is -1). Nothing else, not even blanks; only ASCII digits count
// (QChar::isDigit would take full-width and other scripts' digits).
std::optional<int> ParseInteger(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.startsWith(u'$')) {
        text = text.mid(1);
        // Eight digits fill exactly 32 bits, so the sum below cannot overflow. "$FF00000F" becomes
        // -16777201.
        if (text.isEmpty() || text.size() > 8)
            return std::nullopt;
        quint32 value = 0;
        for (QChar c : text) {
            const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0'
                : (c >= u'a' && c <= u'f')             ? c.unicode() - u'a' + 10
                : (c >= u'A' && c <= u'F')             ? c.unicode() - u'A' + 10
                                                       : -1;
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<quint32>(digit);
        }
        const qint32 result = static_cast<qint32>(value);
        // Negating as unsigned avoids signed overflow for "-$80000000", which stays the smallest
        // int.
        return negative ? static_cast<int>(0u - static_cast<quint32>(result)) : result;
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after each digit, so a long run of digits cannot overflow 64 bits. The extra 1
        // lets "-2147483648" pass; without the minus sign the same digits are refused by the range
        // check below.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// Window arithmetic on values from the file is done in 64 bits and saturated back, so no
// stored value can overflow it.
int SaturatedInt(qint64 value)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), value,
                      qint64(std::numeric_limits<int>::max())));
}

// A line break inside a value would split it into a stray line of its own (or even a new
// section header) when the file is written and read again, so it becomes a blank.
QString OneLine(QString text)
{
    // The pair goes first, so that CR LF becomes one blank and not two.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

UsrIniFile::UsrIniFile(const QString &path)
    : m_path(path)
{
    Load();
}

void UsrIniFile::Load()
{
    Clear();
    m_modified = false;
    const std::optional<QStringList> lines = ReadTextLines(m_path);
    if (!lines)
        return;
    IniSection *current = nullptr;
    for (const QString &line : *lines) {
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            m_sections.append(IniSection { line.mid(1, line.size() - 2), {} });
            // Taken again after each append, since growing the list may move its elements and
            // leave an older pointer dangling.
            current = &m_sections.last();
            continue;
        }
        if (current)
            current->Lines.append(line);
    }
}

// Leaves m_modified as it is, which is why Load resets the flag itself.
void UsrIniFile::Clear()
{
    m_sections.clear();
}

bool UsrIniFile::Save(bool forced)
{
    if (!m_modified && !forced)
        return true;
    QStringList lines;
    for (const IniSection &section : std::as_const(m_sections)) {
        lines.append(u'[' + section.Name + u']');
        lines.append(section.Lines);
        // The blank line after each section is skipped by Load, so blank lines do not pile up over
        // repeated saves.
        lines.append(QString());
    }
    // On failure m_modified keeps its value, so changes still pending are tried again by the next
    // Save.
    if (WriteTextLines(m_path, lines, TextEncoding::Utf8Bom) == SaveResult::Failed)
        return false;
    m_modified = false;
    return true;
}

// The pointer leads into m_sections and holds only until that list changes.
const IniSection *UsrIniFile::FindSection(QStringView name) const
{
    for (const IniSection &section : m_sections) {
        if (QStringView(section.Name).compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

IniSection *UsrIniFile::FindSection(QStringView name)
{
    return const_cast<IniSection *>(std::as_const(*this).FindSection(name));
}

QString UsrIniFile::ReadString(QStringView section, QStringView key,
                               const QString &defaultValue) const
{
    const IniSection *found = FindSection(section);
    if (!found)
        return defaultValue;
    const qsizetype index = FindKeyLine(found->Lines, key);
    if (index < 0)
        return defaultValue;
    const QString &line = found->Lines[index];
    QStringView value = QStringView(line).mid(line.indexOf(u'=') + 1);
    // The length check keeps a value of one lone quote, which is both front and back, from
    // counting as a pair. A value of two quotes becomes empty and so gives the default.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    return value.isEmpty() ? defaultValue : value.toString();
}

int UsrIniFile::ReadInteger(QStringView section, QStringView key, int defaultValue) const
{
    // The empty default makes a missing key, an empty value and a malformed number all end in
    // ParseInteger's nullopt, and so in defaultValue.
    return ParseInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

bool UsrIniFile::ReadBool(QStringView section, QStringView key, bool defaultValue) const
{
    // Any integer other than 0 is true; a word such as "true" is no integer and gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

TColor UsrIniFile::ReadColor(QStringView section, QStringView key, TColor defaultValue) const
{
    return ReadInteger(section, key, defaultValue);
}

void UsrIniFile::WriteString(QStringView section, QStringView key, const QString &value)
{
    IniSection *target = FindSection(section);
    if (!target) {
        m_sections.append(IniSection { OneLine(section.toString()), {} });
        target = &m_sections.last();
    }
    const QString line = OneLine(key.toString()) + u'=' + OneLine(value);
    const qsizetype index = FindKeyLine(target->Lines, key);
    if (index < 0) {
        target->Lines.append(line);
        m_modified = true;
    } else if (target->Lines[index] != line) {
        target->Lines[index] = line;
        m_modified = true;
    }
}

void UsrIniFile::WriteInteger(QStringView section, QStringView key, int value)
{
    WriteString(section, key, QString::number(value));
}

void UsrIniFile::WriteBool(QStringView section, QStringView key, bool value)
{
    WriteString(section, key, value ? u"1"_s : u"0"_s);
}

void UsrIniFile::ReadWindowPlacement(WindowPlacement &window, int defaultWidth, int defaultHeight,
                                     const QRect &screen, int monitorCount) const
{
    const auto general = u"General";
    // The size is settled before the position, because the centred defaults below depend on it:
    // 800 wide on a 1920 wide screen starting at 0 gives a left of 560.
    if (defaultWidth > 0)
        window.Width = ReadInteger(general, u"WinWidth", defaultWidth);
    if (defaultHeight > 0)
        window.Height = ReadInteger(general, u"WinHeight", defaultHeight);
    // Integer halves truncate toward zero, also for a window wider than the screen.
    const qint64 width = window.Width;
    const qint64 height = window.Height;
    window.Left = ReadInteger(general, u"WinLeft",
                              SaturatedInt(screen.left() + (screen.width() - width) / 2));
    window.Top = ReadInteger(general, u"WinTop",
                             SaturatedInt(screen.top() + (screen.height() - height) / 2));
    // With several monitors a position outside this screen may lie on another one, so it is kept
    // as stored.
    if (monitorCount == 1) {
        // One past the last column, unlike QRect::right(), which is one less.
        const qint64 right = qint64(screen.left()) + screen.width();
        const qint64 bottom = qint64(screen.top()) + screen.height();
        if (window.Left < screen.left())
            window.Left = screen.left();
        if (window.Top < screen.top())
            window.Top = screen.top();
        // Coming after the left edge, this wins for a window wider than the screen: 2000 on 1920
        // from 0 ends at a left of -80.
        if (window.Left + width > right)
            window.Left = SaturatedInt(right - width);
        if (window.Top + height > bottom)
            window.Top = SaturatedInt(bottom - height);
    }
    window.WindowState = ReadInteger(general, u"WinState", WindowPlacement::Normal);
}

void UsrIniFile::WriteWindowPlacement(WindowPlacement &window)
{
    const auto general = u"General";
    if (window.WindowState == WindowPlacement::Minimized)
        window.WindowState = WindowPlacement::Normal;
    WriteInteger(general, u"WinState", window.WindowState);
    // Must follow the write above, or a maximized window would be stored as normal.
    if (window.WindowState == WindowPlacement::Maximized)
        window.WindowState = WindowPlacement::Normal;
    WriteInteger(general, u"WinLeft", window.Left);
    WriteInteger(general, u"WinTop", window.Top);
    WriteInteger(general, u"WinWidth", window.Width);
    WriteInteger(general, u"WinHeight", window.Height);
}

QStringList UsrIniFile::ReadItems(const QString &listName, const QString &section, int count) const
{
    const QString name = section.isEmpty() ? listName : section;
    QStringList items;
    for (int i = 1; i <= count; ++i) {
        const QString item = ReadString(name, u"Item"_s + QString::number(i), QString());
        // Ends the list, while a repeat is only passed over: "a", "A", "b" and then an empty item
        // give "a" and "b".
        if (item.isEmpty())
            break;
        if (!items.contains(item, Qt::CaseInsensitive))
            items.append(item);
    }
    return items;
}

void UsrIniFile::WriteItems(const QString &listName, const QString &section,
                            const QStringList &items, int count)
{
    const QString name = section.isEmpty() ? listName : section;
    // value() gives an empty text past the end of items. Emptying those keys keeps entries of a
    // longer earlier list from being read again; items beyond count are not written.
    for (int i = 1; i <= count; ++i)
        WriteString(name, u"Item"_s + QString::number(i), items.value(i - 1));
}

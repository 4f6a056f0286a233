/*
 * Reads and writes typed settings through their SettingKey rows and computes what a row cannot
 * hold, such as file paths and the key for a page or tab. The plain readers and writers pass
 * section and key on to the UsrIniFile; those for the moon hour and the count dates build on them
 * and replace unusable values. No state is kept here.
 */
#include "SettingsKeys.h"

#include "DateTime.h"
#include "Userfunc.h"

using namespace Qt::StringLiterals;

QString ReadText(const UsrIniFile &ini, const SettingKey &key)
{
    return ini.ReadString(key.Section, key.Key, key.Default.toString());
}

QString ReadText(const UsrIniFile &ini, const SettingKey &key, const QString &defaultValue)
{
    return ini.ReadString(key.Section, key.Key, defaultValue);
}

int ReadInt(const UsrIniFile &ini, const SettingKey &key)
{
    return ini.ReadInteger(key.Section, key.Key, key.Default.toInt());
}

int ReadInt(const UsrIniFile &ini, const SettingKey &key, int defaultValue)
{
    return ini.ReadInteger(key.Section, key.Key, defaultValue);
}

bool ReadFlag(const UsrIniFile &ini, const SettingKey &key)
{
    // The row holds its default as text, so "1" becomes true, while "0" or an empty default
    // becomes false.
    return ini.ReadBool(key.Section, key.Key, key.Default.toInt() != 0);
}

void WriteText(UsrIniFile &ini, const SettingKey &key, const QString &value)
{
    ini.WriteString(key.Section, key.Key, value);
}

void WriteInt(UsrIniFile &ini, const SettingKey &key, int value)
{
    ini.WriteInteger(key.Section, key.Key, value);
}

void WriteFlag(UsrIniFile &ini, const SettingKey &key, bool value)
{
    ini.WriteBool(key.Section, key.Key, value);
}

QString DefaultDataFile(const QString &programDir)
{
    return programDir + u"/LV_DATA.TXT"_s;
}

// Cuts at the last slash: "/data/cal/LV_DATA.TXT" gives "/data/cal", and a bare file name gives an
// empty string.
QString DefaultDataDir(const QString &dataFile)
{
    const qsizetype slash = dataFile.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    // A file directly in the root keeps the slash, since cutting at 0 would leave an empty path.
    return slash == 0 ? u"/"_s : dataFile.left(slash);
}

QString DefaultMemoFile(const QString &programDir, int page)
{
    if (page == 1)
        return programDir + u"/LV_MEMO.TXT"_s;
    return programDir + u"/LV_MEMO"_s + QString::number(page) + u".TXT"_s;
}

const SettingKey &MemoFileKey(int page)
{
    // The rows are constants that live as long as the program, so the returned reference stays
    // valid.
    static constexpr const SettingKey *kKeys[]
        = { &Setting::MemoFile, &Setting::MemoFile2, &Setting::MemoFile3 };
    // Pages count from 1 and the array from 0; the index is not checked, so callers must keep to
    // the range.
    return *kKeys[page - 1];
}

const SettingKey &MemoTitleKey(int page)
{
    static constexpr const SettingKey *kKeys[]
        = { &Setting::MemoTitle, &Setting::MemoTitle2, &Setting::MemoTitle3 };
    return *kKeys[page - 1];
}

const SettingKey &TabStrKey(int tab)
{
    static constexpr const SettingKey *kKeys[]
        = { &Setting::TabStr1, &Setting::TabStr2, &Setting::TabStr3, &Setting::TabStr4 };
    return *kKeys[tab - 1];
}

int ReadCalMoonTime(const UsrIniFile &ini)
{
    const int hour = ReadInt(ini, Setting::CalMoonTime);
    // Both ends are valid hours: 0 and 23 are kept, while 24 or -1 gives 21.
    return hour < 0 || hour > 23 ? 21 : hour;
}

QDate ReadCountDate(const UsrIniFile &ini, const SettingKey &key)
{
    const QString text = ReadText(ini, key);
    // Empty is what WriteCountDate stores for an unset date, so it needs no parsing.
    if (text.isEmpty())
        return QDate();
    const int thisYear = DateTimeToDate(CurrentDateTime()).year();
    const std::optional<TDateTime> moment = ParseDateTime(text, thisYear);
    return moment ? DateTimeToDate(*moment) : QDate();
}

void WriteCountDate(UsrIniFile &ini, const SettingKey &key, QDate date)
{
    WriteText(ini, key, date.isValid() ? FormatShortDate(DateToDateTime(date)) : QString());
}

int CompleteCountYear(int year)
{
    // So 49 gives 2049, 50 gives 1950 and 99 gives 1999, while 100 and above stay as typed.
    if (year < 50)
        return 2000 + year;
    if (year < 100)
        return 1900 + year;
    return year;
}

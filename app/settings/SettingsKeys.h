// Every setting of the program's settings file: section, key, value form and default.
// Start-up reads these and the close writes them back (every key on every close, also
// when it equals its default); the option widgets hold the live values in between.
#pragma once

#include "UsrIniFile.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>

enum class ValueForm {
    Text, // as typed; an empty value reads as the default
    Integer, // decimal
    Bool, // "1" or "0"
    Date, // the short date "yyyy/MM/dd", or empty for unset
};

struct SettingKey
{
    QStringView Section;
    QStringView Key;
    ValueForm Form;
    QStringView Default; // in written form; empty when DerivedDefault
    bool DerivedDefault; // the default is computed at start (file paths, window position)
    QStringView Holder; // objectName of the widget holding the live value, if any
};

namespace Section {
inline constexpr QStringView General = u"General";
inline constexpr QStringView Option = u"Option";
inline constexpr QStringView Color = u"Color";
inline constexpr QStringView ShortCut = u"ShortCut";
inline constexpr QStringView FindHistory = u"FindHistory";
inline constexpr QStringView TodayMsg = u"TodayMsg";
inline constexpr QStringView Log = u"Log";
inline constexpr QStringView Test = u"Test";
} // namespace Section

namespace Setting {
using enum ValueForm;
// clang-format off
// Section "General": the main window and the files.
inline constexpr SettingKey WinWidth    {Section::General, u"WinWidth",    Integer, u"720", false, {}};
inline constexpr SettingKey WinHeight   {Section::General, u"WinHeight",   Integer, u"540", false, {}};
inline constexpr SettingKey WinLeft     {Section::General, u"WinLeft",     Integer, {}, true, {}};
inline constexpr SettingKey WinTop      {Section::General, u"WinTop",      Integer, {}, true, {}};
inline constexpr SettingKey WinState    {Section::General, u"WinState",    Integer, u"0", false, {}};
inline constexpr SettingKey CalWidth    {Section::General, u"CalWidth",    Integer, u"240", false, u"CalPanel"};
inline constexpr SettingKey WekBtnWidth {Section::General, u"WekBtnWidth", Integer, u"120", false, u"WekBtnPaintBox"};
inline constexpr SettingKey DataFile    {Section::General, u"DataFile",    Text, {}, true, u"OptDatFileEdit"};
inline constexpr SettingKey DataDir     {Section::General, u"DataDir",     Text, {}, true, {}};
inline constexpr SettingKey BackupDir   {Section::General, u"BackupDir",   Text, u"", false, u"OptBackupDirEdit"};
inline constexpr SettingKey ExtInfFile  {Section::General, u"ExtInfFile",  Text, u"", false, u"OptInfFileEdit"};
inline constexpr SettingKey TabStr1     {Section::General, u"TabStr1",     Text, u"予定1", false, u"TabStr1Edit"};
inline constexpr SettingKey TabStr2     {Section::General, u"TabStr2",     Text, u"予定2", false, u"TabStr2Edit"};
inline constexpr SettingKey TabStr3     {Section::General, u"TabStr3",     Text, u"記念日", false, u"TabStr3Edit"};
inline constexpr SettingKey TabStr4     {Section::General, u"TabStr4",     Text, u"暦情報", false, u"TabStr4Edit"};
inline constexpr SettingKey MemoFile    {Section::General, u"MemoFile",    Text, {}, true, u"OptMemFile1Edit"};
inline constexpr SettingKey MemoFile2   {Section::General, u"MemoFile2",   Text, {}, true, u"OptMemFile2Edit"};
inline constexpr SettingKey MemoFile3   {Section::General, u"MemoFile3",   Text, {}, true, u"OptMemFile3Edit"};
inline constexpr SettingKey MemoTitle   {Section::General, u"MemoTitle",   Text, u"メモ", false, u"OptMemTit1Edit"};
inline constexpr SettingKey MemoTitle2  {Section::General, u"MemoTitle2",  Text, u"", false, u"OptMemTit2Edit"};
inline constexpr SettingKey MemoTitle3  {Section::General, u"MemoTitle3",  Text, u"", false, u"OptMemTit3Edit"};

// Section "Option": the option pages.
inline constexpr SettingKey SaveUTF8      {Section::Option, u"SaveUTF8",      Bool,    u"0",   false, u"SaveUtf8CheckBox"};
inline constexpr SettingKey MsgShow       {Section::Option, u"MsgShow",       Bool,    u"0",   false, u"MsgShowCheckBox"};
inline constexpr SettingKey MsgOnce       {Section::Option, u"MsgOnce",       Bool,    u"0",   false, u"OnceCheckBox"};
inline constexpr SettingKey MsgCheck1     {Section::Option, u"MsgCheck1",     Bool,    u"1",   false, u"Chk1CheckBox"};
inline constexpr SettingKey MsgCheck2     {Section::Option, u"MsgCheck2",     Bool,    u"1",   false, u"Chk2CheckBox"};
inline constexpr SettingKey MsgCheck3     {Section::Option, u"MsgCheck3",     Bool,    u"1",   false, u"Chk3CheckBox"};
inline constexpr SettingKey MsgCheck4     {Section::Option, u"MsgCheck4",     Bool,    u"1",   false, u"Chk4CheckBox"};
inline constexpr SettingKey MsgNoCheck    {Section::Option, u"MsgNoCheck",    Bool,    u"0",   false, u"NoChkCheckBox"};
inline constexpr SettingKey MsgSound      {Section::Option, u"MsgSound",      Text,    u"",    false, u"MsgSoundEdit"};
inline constexpr SettingKey FitMsgToCal   {Section::Option, u"FitMsgToCal",   Bool,    u"0",   false, u"FitMsgCheckBox"};
inline constexpr SettingKey MsgModalScr   {Section::Option, u"MsgModalScr",   Bool,    u"0",   false, u"ModalScrCheckBox"};
inline constexpr SettingKey MsgModalAlpha {Section::Option, u"MsgModalAlpha", Text,    u"128", false, u"ModalAlphaEdit"};
inline constexpr SettingKey WeekStart     {Section::Option, u"WeekStart",     Integer, u"1",   false, u"StrWkComboBox"};
inline constexpr SettingKey IME_AutoOn    {Section::Option, u"IME_AutoOn",    Bool,    u"0",   false, u"IMECheckBox"};
inline constexpr SettingKey ShowKoyomi    {Section::Option, u"ShowKoyomi",    Bool,    u"1",   false, u"KoyomiCheckBox"};
inline constexpr SettingKey CountDate     {Section::Option, u"CountDate",     Date,    u"",    false, {}};
inline constexpr SettingKey CountDate2    {Section::Option, u"CountDate2",    Date,    u"",    false, {}};
inline constexpr SettingKey CountCurPos   {Section::Option, u"CountCurPos",   Bool,    u"0",   false, u"CntCurPosCheckBox"};
inline constexpr SettingKey CalMoonTime   {Section::Option, u"CalMoonTime",   Integer, u"21",  false, u"MonTimComboBox"};
inline constexpr SettingKey MarkStr1      {Section::Option, u"MarkStr1",      Text,    u"●",  false, u"Mark1Edit"};
inline constexpr SettingKey MarkStr2      {Section::Option, u"MarkStr2",      Text,    u"●",  false, u"Mark2Edit"};
inline constexpr SettingKey MarkStr3      {Section::Option, u"MarkStr3",      Text,    u"★",  false, u"Mark3Edit"};
inline constexpr SettingKey TabStyle1     {Section::Option, u"TabStyle1",     Integer, u"4",   false, u"TabStyle1ComboBox"};
inline constexpr SettingKey TabStyle2     {Section::Option, u"TabStyle2",     Integer, u"0",   false, u"TabStyle2ComboBox"};

// Section "TodayMsg": the notice window, kept only while FitMsgToCal is off. Left and
// top default to the main window's.
inline constexpr SettingKey MsgWinLeft   {Section::TodayMsg, u"WinLeft",   Integer, {},    true,  {}};
inline constexpr SettingKey MsgWinTop    {Section::TodayMsg, u"WinTop",    Integer, {},    true,  {}};
inline constexpr SettingKey MsgWinWidth  {Section::TodayMsg, u"WinWidth",  Integer, u"320", false, {}};
inline constexpr SettingKey MsgWinHeight {Section::TodayMsg, u"WinHeight", Integer, u"320", false, {}};

// Section "Log": the moment of the last start-up notice (short date and long time).
inline constexpr SettingKey LastMsgAction {Section::Log, u"LastMsgAction", Text, u"", false, {}};
// Section "Test": a fixed "now", read once at start, never written.
inline constexpr SettingKey DebugTime     {Section::Test, u"DebugTime",    Text, u"", false, {}};
// clang-format on
} // namespace Setting

// The keys of "General" that the close writes after the window placement, in order.
inline constexpr const SettingKey *kGeneralCloseKeys[] = {
    &Setting::CalWidth,  &Setting::WekBtnWidth, &Setting::DataFile,   &Setting::DataDir,
    &Setting::BackupDir, &Setting::ExtInfFile,  &Setting::TabStr1,    &Setting::TabStr2,
    &Setting::TabStr3,   &Setting::TabStr4,     &Setting::MemoFile,   &Setting::MemoFile2,
    &Setting::MemoFile3, &Setting::MemoTitle,   &Setting::MemoTitle2, &Setting::MemoTitle3,
};
static_assert(std::size(kGeneralCloseKeys) == 16);
// The keys of "Option", in the order the close writes them.
inline constexpr const SettingKey *kOptionKeys[] = {
    &Setting::SaveUTF8,   &Setting::MsgShow,     &Setting::MsgOnce,     &Setting::MsgCheck1,
    &Setting::MsgCheck2,  &Setting::MsgCheck3,   &Setting::MsgCheck4,   &Setting::MsgNoCheck,
    &Setting::MsgSound,   &Setting::FitMsgToCal, &Setting::MsgModalScr, &Setting::MsgModalAlpha,
    &Setting::WeekStart,  &Setting::IME_AutoOn,  &Setting::ShowKoyomi,  &Setting::CountDate,
    &Setting::CountDate2, &Setting::CountCurPos, &Setting::CalMoonTime, &Setting::MarkStr1,
    &Setting::MarkStr2,   &Setting::MarkStr3,    &Setting::TabStyle1,   &Setting::TabStyle2,
};
static_assert(std::size(kOptionKeys) == 24);

// Reads with the row's default (a derived default reads as empty or 0: pass it instead).
QString ReadText(const UsrIniFile &ini, const SettingKey &key);
QString ReadText(const UsrIniFile &ini, const SettingKey &key, const QString &defaultValue);
int ReadInt(const UsrIniFile &ini, const SettingKey &key);
int ReadInt(const UsrIniFile &ini, const SettingKey &key, int defaultValue);
bool ReadFlag(const UsrIniFile &ini, const SettingKey &key);
void WriteText(UsrIniFile &ini, const SettingKey &key, const QString &value);
void WriteInt(UsrIniFile &ini, const SettingKey &key, int value);
void WriteFlag(UsrIniFile &ini, const SettingKey &key, bool value);

// Derived defaults. programDir has no trailing separator.
QString DefaultDataFile(const QString &programDir); // <dir>/LV_DATA.TXT
QString DefaultDataDir(const QString &dataFile); // the folder of the data file
QString DefaultMemoFile(const QString &programDir, int page); // LV_MEMO.TXT, LV_MEMO2.TXT, ...
const SettingKey &MemoFileKey(int page); // page 1..3
const SettingKey &MemoTitleKey(int page); // page 1..3
const SettingKey &TabStrKey(int tab); // tab 1..4

// CalMoonTime: a stored hour that is negative or above 23 reads as 21.
int ReadCalMoonTime(const UsrIniFile &ini);

// Count dates: the short date, or empty for unset. A text that does not parse as an
// existing date reads as unset (an invalid QDate) rather than stopping the start-up.
QDate ReadCountDate(const UsrIniFile &ini, const SettingKey &key);
// An invalid date writes the empty text.
void WriteCountDate(UsrIniFile &ini, const SettingKey &key, QDate date);
// A year typed with one or two digits: below 50 is 2000 + year, 50 to 99 is 1900 + year.
int CompleteCountYear(int year);

// Items of the week-start box ("日" … "土", value 1..7 = index + 1), of the moon-hour box
// ("0" … "23") and of the two tab-style boxes (value = index).
inline constexpr std::array<QStringView, 7> kWeekStartItems
    = { u"日", u"月", u"火", u"水", u"木", u"金", u"土" };
inline constexpr std::array<QStringView, 6> kTabStyleNames = {
    u"BackSlant", u"CutCorner", u"DoubleSlant", u"RoundCorners", u"SingleSlant", u"SquareCorners",
};

// The history of the search box: "Item1".."Item20" of section "FindHistory".
inline constexpr int kFindHistoryCount = 20;

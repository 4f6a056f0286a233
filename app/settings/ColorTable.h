// The main window's 36 colours: their keys in section "Color", defaults and list captions.
#pragma once

#include "TColor.h"
#include "UsrIniFile.h"

#include <QString>
#include <QStringView>

#include <array>

// Index into ColorTable; the names are the setting keys.
enum class ColorIndex : int {
    BackGr,
    ForeGr,
    Moon,
    Shadow,
    WeekBg,
    TodayBtn,
    SelectBtn,
    NormalBtn,
    BlankBtn,
    HoliDay,
    Week0,
    Week1,
    Week2,
    Week3,
    Week4,
    Week5,
    Week6,
    Mark1,
    Mark2,
    Mark3,
    MemoBg1,
    MemoFg1,
    MemoBg2,
    MemoFg2,
    MemoBg3,
    MemoFg3,
    MemoBg4,
    MemoFg4,
    MemoBgX,
    MemoFgX,
    MemoBgY,
    MemoFgY,
    MemoBgZ,
    MemoFgZ,
    FindBg,
    FindFg,
};

inline constexpr int kColorCount = 36;

struct ColorDef
{
    QStringView Key;
    TColor Default;
    QStringView Caption; // a leading "|" starts a new group in the colour list
};

// clang-format off
inline constexpr ColorDef kColorDefs[] = {
    {u"BackGr",    kClBtnFace,    u"画面背景"},
    {u"ForeGr",    0,             u"画面の文字"},
    {u"Moon",      12632256,      u"|月の輝面"},
    {u"Shadow",    8388608,       u"月の影"},
    {u"WeekBg",    0,             u"曜日表示の背景"},
    {u"TodayBtn",  32896,         u"本日のボタン背景"},
    {u"SelectBtn", 8421376,       u"選択中のボタン背景"},
    {u"NormalBtn", 0,             u"その他のボタン背景"},
    {u"BlankBtn",  12632256,      u"空白ボタン背景"},
    {u"HoliDay",   255,           u"|祝日の文字"},
    {u"Week0",     255,           u"日曜日の文字"},
    {u"Week1",     16777215,      u"月曜日の文字"},
    {u"Week2",     16777215,      u"火曜日の文字"},
    {u"Week3",     16777215,      u"水曜日の文字"},
    {u"Week4",     16777215,      u"木曜日の文字"},
    {u"Week5",     16777215,      u"金曜日の文字"},
    {u"Week6",     16777215,      u"土曜日の文字"},
    {u"Mark1",     255,           u"|予定1のマーク"},
    {u"Mark2",     32768,         u"予定2のマーク"},
    {u"Mark3",     65535,         u"記念日のマーク"},
    {u"MemoBg1",   kClWindow,     u"|予定1の背景"},
    {u"MemoFg1",   kClWindowText, u"予定1の文字"},
    {u"MemoBg2",   kClWindow,     u"予定2の背景"},
    {u"MemoFg2",   kClWindowText, u"予定2の文字"},
    {u"MemoBg3",   kClWindow,     u"記念日の背景"},
    {u"MemoFg3",   kClWindowText, u"記念日の文字"},
    {u"MemoBg4",   kClWindow,     u"暦情報の背景"},
    {u"MemoFg4",   kClWindowText, u"暦情報の文字"},
    {u"MemoBgX",   kClWindow,     u"|メモの背景"},
    {u"MemoFgX",   kClWindowText, u"メモの文字"},
    {u"MemoBgY",   kClWindow,     u"メモ2の背景"},
    {u"MemoFgY",   kClWindowText, u"メモ2の文字"},
    {u"MemoBgZ",   kClWindow,     u"メモ3の背景"},
    {u"MemoFgZ",   kClWindowText, u"メモ3の文字"},
    {u"FindBg",    kClWindow,     u"検索リストの背景"},
    {u"FindFg",    kClWindowText, u"検索リストの文字"},
};
// clang-format on
static_assert(std::size(kColorDefs) == kColorCount);

// The caption without its group mark, and whether the item starts a group.
QString ColorCaption(int index);
bool StartsColorGroup(int index);

// The colour values of the running window, indexable by number or by name.
struct ColorTable
{
    std::array<TColor, kColorCount> Values {};

    TColor &operator[](int index) { return Values[static_cast<size_t>(index)]; }
    TColor operator[](int index) const { return Values[static_cast<size_t>(index)]; }
    TColor &operator[](ColorIndex index) { return (*this)[static_cast<int>(index)]; }
    TColor operator[](ColorIndex index) const { return (*this)[static_cast<int>(index)]; }
    // The colour to paint with (system colours through the current palette).
    QColor Paint(ColorIndex index) const { return ToQColor((*this)[index]); }

    friend bool operator==(const ColorTable &, const ColorTable &) = default;
};

ColorTable DefaultColors();

// Reads the 36 keys of section "Color" into the table, each missing or unreadable one
// taking its default.
void ReadColors(const UsrIniFile &ini, ColorTable &colors);
// Writes the 36 keys of section "Color" in table order.
void WriteColors(UsrIniFile &ini, const ColorTable &colors);

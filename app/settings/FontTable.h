// The main window's seven fonts: their settings sections and list captions.
#pragma once

#include "UsrIniFile.h"

#include <QFont>
#include <QStringView>

#include <array>

enum class FontIndex : int {
    BaseFont,
    DateFont,
    MemoFont,
    MarkFont,
    FindFont,
    SttBarFont,
    OptionFont
};

inline constexpr int kFontCount = 7;

struct FontDef
{
    QStringView Section;
    QStringView Caption;
};

// clang-format off
inline constexpr FontDef kFontDefs[] = {
    {u"BaseFont",   u"画面の文字"},
    {u"DateFont",   u"日付"},
    {u"MemoFont",   u"予定／メモのテキスト"},
    {u"MarkFont",   u"マーク"},
    {u"FindFont",   u"検索リスト"},
    {u"SttBarFont", u"ステータスバー"},
    {u"OptionFont", u"設定ページ"},
};
// clang-format on
static_assert(std::size(kFontDefs) == kFontCount);

// The font of the option pages is never larger than this, in points.
inline constexpr int kOptionFontMaxPoints = 10;

struct FontTable
{
    std::array<QFont, kFontCount> Fonts;

    QFont &operator[](int index) { return Fonts[static_cast<size_t>(index)]; }
    const QFont &operator[](int index) const { return Fonts[static_cast<size_t>(index)]; }
    QFont &operator[](FontIndex index) { return (*this)[static_cast<int>(index)]; }
    const QFont &operator[](FontIndex index) const { return (*this)[static_cast<int>(index)]; }
};

// Reads the seven sections in table order with ReadFont, defaultFont as each default.
void ReadFonts(const UsrIniFile &ini, FontTable &fonts, const QFont &defaultFont);
// Writes the seven sections in table order with WriteFont.
void WriteFonts(UsrIniFile &ini, const FontTable &fonts);

/*
 * Registers substitutes for Windows font names with Qt and builds the default font from one of
 * those names.
 */
#include "ProgramFonts.h"

#include <QFont>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

struct FontSubstitute
{
    const char16_t *WindowsName;
    const char16_t *Installed;
};

// clang-format off
constexpr FontSubstitute kFontSubstitutes[] = {
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    {u"MS PGothic",     u"IPAPGothic"},
    {u"MS UI Gothic",   u"IPAPGothic"},
    {u"メイリオ",        u"IPAPGothic"},
    {u"Meiryo",         u"IPAPGothic"},
    {u"Meiryo UI",      u"IPAPGothic"},
    {u"ＭＳ ゴシック",   u"IPAGothic"},
    {u"MS Gothic",      u"IPAGothic"},
    {u"ＭＳ 明朝",       u"IPAMincho"},
    {u"MS Mincho",      u"IPAMincho"},
    {u"ＭＳ Ｐ明朝",     u"IPAPMincho"},
    {u"MS PMincho",     u"IPAPMincho"},
};
// clang-format on

} // namespace

void InstallFontSubstitutes()
{
    // Qt turns to a substitute only when the requested family is missing, so a system that has the
    // real Windows font still uses it.
    for (const FontSubstitute &row : kFontSubstitutes)
        QFont::insertSubstitution(QString::fromUtf16(row.WindowsName),
                                  QString::fromUtf16(row.Installed));
}

QFont DefaultApplicationFont()
{
    // The family is a name from the table above, so it relies on the substitutes where that font
    // is missing; 9 is in points.
    return QFont(u"ＭＳ Ｐゴシック"_s, 9);
}

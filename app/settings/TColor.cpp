#include "TColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct SystemColorRole
{
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Where each system colour lives in a Qt palette. Index 25 names no colour.
// clang-format off
constexpr SystemColorRole kSystemColorRoles[] = {
    {QPalette::Active,   QPalette::Button},          //  0 scroll bar
    {QPalette::Active,   QPalette::Dark},            //  1 desktop background
    {QPalette::Active,   QPalette::Highlight},       //  2 active caption
    {QPalette::Inactive, QPalette::Mid},             //  3 inactive caption
    {QPalette::Active,   QPalette::Window},          //  4 menu
    {QPalette::Active,   QPalette::Base},            //  5 window
    {QPalette::Active,   QPalette::Shadow},          //  6 window frame
    {QPalette::Active,   QPalette::WindowText},      //  7 menu text
    {QPalette::Active,   QPalette::Text},            //  8 window text
    {QPalette::Active,   QPalette::HighlightedText}, //  9 caption text
    {QPalette::Active,   QPalette::Button},          // 10 active border
    {QPalette::Inactive, QPalette::Button},          // 11 inactive border
    {QPalette::Active,   QPalette::Dark},            // 12 application work space
    {QPalette::Active,   QPalette::Highlight},       // 13 highlight
    {QPalette::Active,   QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active,   QPalette::Button},          // 15 button face
    {QPalette::Active,   QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::WindowText},      // 17 gray text
    {QPalette::Active,   QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},      // 19 inactive caption text
    {QPalette::Active,   QPalette::Light},           // 20 button highlight
    {QPalette::Active,   QPalette::Shadow},          // 21 3-D dark shadow
    {QPalette::Active,   QPalette::Midlight},        // 22 3-D light
    {QPalette::Active,   QPalette::ToolTipText},     // 23 tooltip text
    {QPalette::Active,   QPalette::ToolTipBase},     // 24 tooltip background
    {QPalette::Active,   QPalette::NoRole},          // 25 (none)
    {QPalette::Active,   QPalette::Link},            // 26 hot-tracked item
    {QPalette::Active,   QPalette::Highlight},       // 27 active caption gradient
    {QPalette::Inactive, QPalette::Mid},             // 28 inactive caption gradient
    {QPalette::Active,   QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active,   QPalette::Window},          // 30 menu bar
};
// clang-format on
static_assert(std::size(kSystemColorRoles) == 31);

} // namespace

QColor ToQColor(TColor color)
{
    const auto bits = static_cast<quint32>(color);
    if (IsSystemColor(color)) {
        const quint32 index = bits & 0xFFu;
        if (index >= std::size(kSystemColorRoles)
            || kSystemColorRoles[index].Role == QPalette::NoRole)
            return QColor(Qt::black);
        const SystemColorRole &entry = kSystemColorRoles[index];
        return QGuiApplication::palette().color(entry.Group, entry.Role);
    }
    return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}

TColor ToTColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(quint32(rgb.red()) | (quint32(rgb.green()) << 8)
                               | (quint32(rgb.blue()) << 16));
}

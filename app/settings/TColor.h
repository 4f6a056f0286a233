// Colour values as the settings file stores them.
// A TColor is 0x00BBGGRR for a plain colour; a value whose top byte is 0xFF (so negative
// as a signed 32-bit number) is a system colour whose index is the low byte. System
// colours follow the running palette, so they change with the desktop theme.
#pragma once

#include <QColor>
#include <QtGlobal>

using TColor = qint32;

// Indices of the system colours, in the Windows numbering the stored files use.
enum class SystemColor : int {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkSpace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
    DarkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBk = 24,
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHilight = 29,
    MenuBar = 30,
};

// The stored value of a system colour: BtnFace gives -16777201.
constexpr TColor SystemColorValue(SystemColor color)
{
    return static_cast<TColor>(0xFF000000u | static_cast<quint32>(color));
}

constexpr TColor kClBtnFace = SystemColorValue(SystemColor::BtnFace); // -16777201
constexpr TColor kClWindow = SystemColorValue(SystemColor::Window); // -16777211
constexpr TColor kClWindowText = SystemColorValue(SystemColor::WindowText); // -16777208
constexpr TColor kClHighlight = SystemColorValue(SystemColor::Highlight);
constexpr TColor kClHighlightText = SystemColorValue(SystemColor::HighlightText);
constexpr TColor kClGrayText = SystemColorValue(SystemColor::GrayText);

constexpr bool IsSystemColor(TColor color)
{
    return (static_cast<quint32>(color) & 0xFF000000u) == 0xFF000000u;
}

// The colour to paint with: a plain colour from its low three bytes, a system colour
// from the application's current palette (QGuiApplication::palette()). An index that
// names no system colour gives black, as the system answers for it.
QColor ToQColor(TColor color);

// The plain colour value of a QColor (alpha dropped); never a system colour.
TColor ToTColor(const QColor &color);

#include "PaperColors.h"

#include <cmath>

namespace {

// Text needs this much contrast against white to read comfortably in print.
constexpr double kMinTextContrast = 3.0;

double Linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor OnPaper(const ColorTable &colors, ColorIndex index, const QColor &printDefault)
{
    const QColor color = colors.Paint(index);
    return ContrastOnWhite(color) >= kMinTextContrast ? color : printDefault;
}

} // namespace

double ContrastOnWhite(const QColor &color)
{
    const double luminance = 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF())
        + 0.0722 * Linear(color.blueF());
    return 1.05 / (luminance + 0.05);
}

QColor PaperColors::DayColor(int weekday, bool holiday) const
{
    if (holiday || weekday == 1)
        return Holiday;
    return weekday == 7 ? Saturday : Text;
}

PaperColors MakePaperColors(const ColorTable &colors)
{
    const QColor black(0, 0, 0);
    const QColor red(200, 0, 0);
    PaperColors paper;
    paper.Text = OnPaper(colors, ColorIndex::Week1, black);
    paper.Holiday = OnPaper(colors, ColorIndex::HoliDay, red);
    paper.Saturday = OnPaper(colors, ColorIndex::Week6, QColor(20, 70, 190));
    paper.Faint = QColor(90, 90, 90);
    paper.Grid = QColor(150, 150, 150);
    // Opaque rather than translucent, so the moon's corners can take the same colour.
    const double tint = 0.16;
    paper.HolidayTint = QColor::fromRgbF(1 - tint * (1 - paper.Holiday.redF()),
                                         1 - tint * (1 - paper.Holiday.greenF()),
                                         1 - tint * (1 - paper.Holiday.blueF()));
    // The moon is a picture on white, not text: only a lit part that would vanish into the
    // paper gives way.
    paper.MoonLit = ContrastOnWhite(colors.Paint(ColorIndex::Moon)) >= 1.5
        ? colors.Paint(ColorIndex::Moon)
        : QColor(192, 192, 192);
    paper.MoonShadow = colors.Paint(ColorIndex::Shadow);
    paper.Marks = { OnPaper(colors, ColorIndex::Mark1, red),
                    OnPaper(colors, ColorIndex::Mark2, QColor(0, 128, 0)),
                    OnPaper(colors, ColorIndex::Mark3, QColor(210, 120, 0)), paper.Faint };
    paper.Notes = { OnPaper(colors, ColorIndex::MemoFg1, black),
                    OnPaper(colors, ColorIndex::MemoFg2, black),
                    OnPaper(colors, ColorIndex::MemoFg3, black),
                    OnPaper(colors, ColorIndex::MemoFg4, black) };
    return paper;
}

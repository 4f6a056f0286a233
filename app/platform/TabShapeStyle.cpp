/*
 * Measures and paints tabs in six outlines on top of the Fusion style. sizeFromContents widens
 * each tab by the reach of its slants, and drawControl lets the outline run past the tab's
 * rectangle by that same reach, so both depend on ReachOf. TabShapePolygon supplies the outline
 * for tabs on top and at the bottom. Colours that are not valid fall back to the widget's palette,
 * and elements that carry no tab option go to the base style.
 */
#include "TabShapeStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTab>

#include <array>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCaptionMargin = 6;

// Indexed by the numeric value of TabStyle, so the order must match the enum.
constexpr std::array<const char16_t *, kTabStyleCount> kTabStyleNames = {
    u"BackSlant", u"CutCorner", u"DoubleSlant", u"RoundCorners", u"SingleSlant", u"SquareCorners",
};

bool IsBottom(const QStyleOptionTab &tab)
{
    return tab.shape == QTabBar::RoundedSouth || tab.shape == QTabBar::TriangularSouth;
}

// How far a slanted side reaches beyond the tab's own rectangle, so that neighbours
// overlap the way the slants suggest and the caption keeps its room.
struct SlantReach
{
    int Left;
    int Right;
};

// Gives half the tab's height for each slanted side: a DoubleSlant tab 24 pixels high reaches 12
// to the left and 12 to the right.
SlantReach ReachOf(TabStyle style, int height)
{
    const int half = height / 2;
    switch (style) {
    case TabStyle::BackSlant:
        return { half, 0 };
    case TabStyle::DoubleSlant:
        return { half, half };
    case TabStyle::SingleSlant:
        return { 0, half };
    default:
        return { 0, 0 };
    }
}

} // namespace

QString TabStyleName(TabStyle style)
{
    return QString::fromUtf16(kTabStyleNames[static_cast<std::size_t>(style)]);
}

std::optional<TabStyle> TabStyleFromIndex(int index)
{
    // The cast below does not check its value, so anything outside 0 to 5, such as the -1 of an
    // empty selection, has to stop here.
    if (index < 0 || index >= kTabStyleCount)
        return std::nullopt;
    return static_cast<TabStyle>(index);
}

// Lists the points from the left base corner around the outer edge to the right base corner.
// Drawing them as a polyline therefore leaves the base open, and drawControl relies on that.
// SingleSlant with left 0, right 100, outer 0 and base 20 gives (0,20), (0,2), (2,0), (80,0),
// (100,20).
QPolygon TabShapePolygon(TabStyle style, int left, int right, int outer, int base)
{
    const int l = left;
    const int r = right;
    const int t = outer;
    const int b = base;
    const int h = std::abs(base - outer);
    // Points from the outer edge towards the base, which mirrors the small corner cuts: with outer
    // 20 and base 0 the cut of two pixels lands at 18 instead of 2.
    const int d = base >= outer ? 1 : -1;
    switch (style) {
    case TabStyle::BackSlant:
        return QPolygon({ { l, b }, { l + h, t }, { r - 2, t }, { r, t + 2 * d }, { r, b } });
    case TabStyle::CutCorner:
        return QPolygon({ { l, b }, { l, t }, { r - 4, t }, { r, t + 4 * d }, { r, b } });
    case TabStyle::DoubleSlant:
        return QPolygon({ { l, b }, { l + h, t }, { r - h, t }, { r, b } });
    case TabStyle::RoundCorners:
        return QPolygon(
            { { l, b }, { l, t + 2 * d }, { l + 2, t }, { r - 2, t }, { r, t + 2 * d }, { r, b } });
    case TabStyle::SingleSlant:
        return QPolygon({ { l, b }, { l, t + 2 * d }, { l + 2, t }, { r - h, t }, { r, b } });
    case TabStyle::SquareCorners:
        break;
    }
    return QPolygon({ { l, b }, { l, t }, { r, t }, { r, b } });
}

// The proxy takes ownership of the Fusion style it is given.
TabShapeStyle::TabShapeStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
{
    setParent(parent);
}

void TabShapeStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (tab == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const bool selected = (tab->state & State_Selected) != 0;
    const QPalette &palette = tab->palette;
    switch (element) {
    case CE_TabBarTab:
        // The shape comes first because its filled face would cover the caption.
        drawControl(CE_TabBarTabShape, option, painter, widget);
        drawControl(CE_TabBarTabLabel, option, painter, widget);
        return;
    case CE_TabBarTabShape: {
        const QRect r = tab->rect;
        const bool bottom = IsBottom(*tab);
        const SlantReach reach = ReachOf(CurrentShape, r.height());
        // The first tab has no neighbour to lean on: its slant stays inside the bar.
        const bool first = tab->position == QStyleOptionTab::Beginning
            || tab->position == QStyleOptionTab::OnlyOneTab;
        const int left = r.left() - (first ? 0 : reach.Left);
        // With a SingleSlant tab 24 pixels high, the outline ends 12 pixels past the rectangle.
        // Its slant is 23 deep, so it starts 11 pixels before the rectangle's right edge and
        // crosses that edge about halfway down.
        const int right = r.right() + reach.Right;
        const int outer = bottom ? r.bottom() : r.top();
        const int base = bottom ? r.top() : r.bottom();
        const QPolygon shape = TabShapePolygon(CurrentShape, left, right, outer, base);

        QColor face = selected ? CurrentColors.Selected : CurrentColors.Unselected;
        if (!face.isValid())
            face = selected ? palette.color(QPalette::Window)
                            : palette.color(QPalette::Window).darker(110);
        const QColor edge = CurrentColors.Outline.isValid() ? CurrentColors.Outline
                                                            : palette.color(QPalette::Dark);

        painter->save();
        // Without antialiasing the one-pixel edges stay sharp.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(face);
        painter->drawPolygon(shape);
        painter->setPen(edge);
        // The edge along the base stays open on the current tab, so it joins its page.
        painter->drawPolyline(shape);
        // First and last are the two base corners, so this line closes the outline of the tabs
        // that are not current.
        if (!selected)
            painter->drawLine(shape.first(), shape.last());
        painter->restore();
        return;
    }
    case CE_TabBarTabLabel: {
        QFont font = painter->font();
        if (widget != nullptr)
            font = widget->font();
        font.setBold(selected && Bold);
        QColor text = selected ? CurrentColors.SelectedText : CurrentColors.UnselectedText;
        if (!text.isValid())
            text = palette.color(QPalette::WindowText);
        painter->save();
        painter->setFont(font);
        painter->setPen(text);
        painter->drawText(tab->rect, Qt::AlignCenter | Qt::TextShowMnemonic, tab->text);
        painter->restore();
        return;
    }
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

QSize TabShapeStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                      const QSize &size, const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (type != CT_TabBarTab || tab == nullptr)
        return result;
    // The bold caption of the current tab is wider than the plain one the bar measured.
    if (Bold && widget != nullptr) {
        // Every tab gets the extra width, not just the current one, so the row keeps its widths
        // when the selection moves. A caption of 60 pixels that needs 66 in bold adds 6; a bold
        // font that is no wider adds nothing.
        QFont bold = widget->font();
        bold.setBold(true);
        const int extra = QFontMetrics(bold).horizontalAdvance(tab->text)
            - QFontMetrics(widget->font()).horizontalAdvance(tab->text);
        result.rwidth() += qMax(0, extra);
    }
    // Must use the same reach as drawControl, or the slants would eat into the caption's room.
    const SlantReach reach = ReachOf(CurrentShape, result.height());
    result.rwidth() += reach.Left + reach.Right;
    return result;
}

int TabShapeStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                               const QWidget *widget) const
{
    // No shift and no overlap from the metrics: the current tab stays in line with the others, and
    // neighbours overlap only through the outlines that drawControl extends.
    switch (metric) {
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarTabOverlap:
        return 0;
    case PM_TabBarTabHSpace:
        // The slants already keep captions apart: a narrow margin lets a row of long
        // captions fit the default window.
        return kCaptionMargin;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

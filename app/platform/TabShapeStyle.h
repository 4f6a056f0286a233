// The six tab shapes of the page and tab controls, painted by one proxy style.
#pragma once

#include <QColor>
#include <QPolygon>
#include <QProxyStyle>

#include <optional>

// In the order of the tab-style combo boxes and of the stored setting.
enum class TabStyle { BackSlant, CutCorner, DoubleSlant, RoundCorners, SingleSlant, SquareCorners };

inline constexpr int kTabStyleCount = 6;

// The names the combo boxes list, "BackSlant" … "SquareCorners".
QString TabStyleName(TabStyle style);
// Combo-box index 0..5 to a style; nullopt for no selection or an index out of range.
std::optional<TabStyle> TabStyleFromIndex(int index);

// Outline of one tab between the columns left and right. outer is the tab's free edge and
// base the edge that joins the page: outer < base for tabs on top, outer > base for tabs
// at the bottom (the same outline mirrored). Slants are as deep as the tab is high.
QPolygon TabShapePolygon(TabStyle style, int left, int right, int outer, int base);

struct TabColors
{
    QColor Selected; // face of the current tab
    QColor Unselected; // face of the other tabs
    QColor SelectedText;
    QColor UnselectedText;
    QColor Outline; // the flat colour of the tab edges
};

class TabShapeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit TabShapeStyle(QObject *parent = nullptr);

    TabStyle Shape() const { return CurrentShape; }
    void SetShape(TabStyle shape) { CurrentShape = shape; }
    const TabColors &Colors() const { return CurrentColors; }
    void SetColors(const TabColors &colors) { CurrentColors = colors; }
    bool BoldCurrentTab() const { return Bold; }
    void SetBoldCurrentTab(bool bold) { Bold = bold; }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    TabStyle CurrentShape = TabStyle::SingleSlant;
    TabColors CurrentColors;
    bool Bold = true;
};

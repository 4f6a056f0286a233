#include "LazyPage.h"

#include <utility>

LazyPage::LazyPage(const QString &name, std::function<void(QWidget *page)> build, QWidget *parent)
    : QWidget(parent)
    , Builder(std::move(build))
{
    setObjectName(name);
}

void LazyPage::Build()
{
    if (!Builder)
        return;
    // Cleared first: what the builder calls may ask for the page again.
    const auto build = std::exchange(Builder, nullptr);
    build(this);
}

void LazyPage::setVisible(bool visible)
{
    if (visible)
        Build();
    QWidget::setVisible(visible);
}

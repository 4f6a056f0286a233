// A page of a stack whose controls are built the first time it is shown, or when code needs
// them first: a window then starts without building the pages it does not show.
#pragma once

#include <QWidget>

#include <functional>

class LazyPage : public QWidget
{
    Q_OBJECT

public:
    // build fills the page (its layout and controls); it runs once.
    LazyPage(const QString &name, std::function<void(QWidget *page)> build,
             QWidget *parent = nullptr);

    // Builds the controls now if they are not built yet.
    void Build();
    bool IsBuilt() const { return !Builder; }

    // A stack shows its pages through show(), so the controls are there before it shows.
    void setVisible(bool visible) override;

private:
    std::function<void(QWidget *page)> Builder;
};

// A plain container whose resize goes to the form's named handler (CalPanelResize,
// WekMemPanelResize).
#pragma once

#include <QFrame>

#include <functional>

class Panel : public QFrame
{
    Q_OBJECT

public:
    explicit Panel(const QString &name, QWidget *parent = nullptr);

    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

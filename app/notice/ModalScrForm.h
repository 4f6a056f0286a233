// The black cover laid over the main window while the notice is up. It takes no mouse or
// keyboard input. Where a compositor honours window opacity the cover is this frameless
// window itself, spread over the main window's bounds; elsewhere (no compositor, Wayland,
// the offscreen test platform) an in-window overlay on the main window stands in for it.
#pragma once

#include <QWidget>

class CoverOverlay;

class TModalScrForm : public QWidget
{
    Q_OBJECT

public:
    explicit TModalScrForm(QWidget *mainWindow);

    // The notice that activating the cover hands the focus back to.
    void SetNotice(QWidget *notice) { Notice = notice; }

    // 0 transparent to 255 opaque; only the low 8 bits are used.
    void SetCover(const QColor &colour, int alpha);
    int Alpha() const { return CoverAlphaValue; }

    void ShowCover();
    void HideCover();
    // Whether the cover lies over the main window now, in either form.
    bool Covering() const;
    // Whether this window (and not the overlay) serves as the cover.
    bool UsesWindowOpacity() const { return WindowOpacity; }
    CoverOverlay *Overlay() const { return InWindowCover; }

    void FormShow();
    void FormActivate();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *MainWindow = nullptr;
    QWidget *Notice = nullptr;
    CoverOverlay *InWindowCover = nullptr;
    int CoverAlphaValue = 0;
    bool WindowOpacity = false;
};

// Whether a running compositor blends top-level windows by their opacity: on X11 a
// compositing manager owns the selection _NET_WM_CM_S<screen>.
bool CompositorHonoursOpacity();

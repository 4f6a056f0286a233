// The least a Japanese window costs: the empty main window with the program's fonts and one
// line of Japanese text, so that Qt's font machinery (fontconfig, FreeType, HarfBuzz, a
// Japanese font) is loaded as in the program. Ended at its first paint like the others.
#include "FirstPaintExit.h"
#include "ProgramFonts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    // The offscreen platform warns of every size constraint the label gives the window.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    QApplication::setFont(DefaultApplicationFont());
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("2024年5月 週間予定 大安 立夏 甲子")));
    window.resize(720, 540);
    ExitAtFirstPaintIfAsked(&window);
    window.show();
    return QApplication::exec();
}

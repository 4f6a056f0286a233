// Process entry of Lorvane.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lorvane"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ロルヴァン"));
    window.resize(720, 540);
    window.show();
    return app.exec();
}

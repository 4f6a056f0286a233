// Process entry of Lorvane: one copy per user, the three windows in their order, the
// event loop.
#include "AppSetup.h"
#include "CloseOnTermination.h"
#include "LorvaneForm.h"
#include "MessageBoxes.h"
#include "ModalScrForm.h"
#include "ProgramLocation.h"
#include "SingleInstance.h"
#include "TodayMsgForm.h"
#include "Userfunc.h"

#include <QApplication>
#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Lorvane"_s);
    QGuiApplication::setDesktopFileName(u"lorvane"_s);

    // From here on SIGTERM and SIGHUP close the window through its close query.
    CloseOnTermination terminator;
    // A second copy brings the first one forward and ends without a word.
    SingleInstance instance;
    if (instance.Start() != SingleInstance::Outcome::First)
        return -1;

    InstallMessageBoxes();
    LoadQtTranslation(app);
    InstallFontSubstitutes();
    QApplication::setFont(DefaultApplicationFont());
    QApplication::setWindowIcon(QIcon(u":/icons/lorvane.png"_s));

    const ProgramLocation location = ProgramLocation::FromApplication();
    // Without its folders the program still shows the calendar; each save then says it failed.
    if (!location.MakeUserDirs())
        ShowErrorMessage(u"設定とデータを保存するフォルダーを作成できません\n%1\n%2"_s.arg(
            QFileInfo(location.SettingsPath()).absolutePath(), location.UserDir()));
    try {
        TLorvaneForm lorvaneForm(location);
        TTodayMsgForm todayMsgForm(lorvaneForm.NoticeSource(), &lorvaneForm);
        TModalScrForm modalScrForm(&lorvaneForm);
        lorvaneForm.SetNoticeWindows(&todayMsgForm, &modalScrForm);
        QObject::connect(&instance, &SingleInstance::ActivateRequested, &lorvaneForm,
                         [&lorvaneForm] { SingleInstance::BringToFront(&lorvaneForm); });
        terminator.SetWindow(&lorvaneForm);
        lorvaneForm.show();
        const int exitCode = app.exec();
        terminator.SetWindow(nullptr);
        return exitCode;
    } catch (const std::exception &error) {
        ShowErrorMessage(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorMessage(QString());
    }
    return 0;
}

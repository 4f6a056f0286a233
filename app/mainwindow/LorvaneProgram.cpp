#include "LorvaneProgram.h"

#include "AppSetup.h"
#include "CloseOnTermination.h"
#include "DataFilePrefetch.h"
#include "FirstPaintExit.h"
#include "LorvaneForm.h"
#include "MessageBoxes.h"
#include "ProgramIcon.h"
#include "ProgramLocation.h"
#include "SettingsKeys.h"
#include "SingleInstance.h"
#include "Userfunc.h"
#include "UsrIniFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

int RunLorvane(QApplication &app, const ProgramLocation &location)
{
    QApplication::setApplicationName(u"Lorvane"_s);
    QGuiApplication::setDesktopFileName(u"lorvane"_s);

    // From here on SIGTERM and SIGHUP close the window through its close query.
    CloseOnTermination terminator;
    // A second copy brings the first one forward and ends without a word.
    auto instance = std::make_unique<SingleInstance>();
    if (instance->Start() != SingleInstance::Outcome::First)
        return -1;

    // The notes are read while Qt's texts, the fonts and the windows are set up: with many
    // notes the reading is the longest part of the start.
    DataFilePrefetch prefetch;
    {
        const QString dataFile = ReadText(UsrIniFile(location.SettingsPath()), Setting::DataFile,
                                          DefaultDataFile(location.UserDir()));
        if (!dataFile.isEmpty())
            prefetch.Start(QDir(location.UserDir()).absoluteFilePath(dataFile));
    }

    InstallMessageBoxes();
    LoadQtTranslation(app);
    InstallFontSubstitutes();
    QApplication::setFont(DefaultApplicationFont());
    ProgramIcon icon;

    // Without its folders the program still shows the calendar; each save then says it failed.
    if (!location.MakeUserDirs())
        ShowErrorMessage(u"設定とデータを保存するフォルダーを作成できません\n%1\n%2"_s.arg(
            QFileInfo(location.SettingsPath()).absolutePath(), location.UserDir()));
    try {
        TLorvaneForm lorvaneForm(location, prefetch);
        lorvaneForm.MakeNoticeWindowsWhenNeeded();
        icon.FollowMainWindow(&lorvaneForm);
        QObject::connect(instance.get(), &SingleInstance::ActivateRequested, &lorvaneForm,
                         [&lorvaneForm] { SingleInstance::BringToFront(&lorvaneForm); });
        terminator.SetWindow(&lorvaneForm);
        // A termination during start-up (a message box of the data file, the start-up
        // notice) lets the showing finish, dialogs returning at once, so that the close
        // query has the settings to save; then no event loop starts.
        ExitAtFirstPaintIfAsked(&lorvaneForm, [&instance] { instance.reset(); });
        lorvaneForm.show();
        if (terminator.Requested()) {
            if (lorvaneForm.isVisible())
                lorvaneForm.close();
            terminator.SetWindow(nullptr);
            return 0;
        }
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

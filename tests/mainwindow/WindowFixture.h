// The real main window on a temporary program folder, with message boxes recorded.
#pragma once

#include "AppSetup.h"
#include "LorvaneForm.h"
#include "MessageRecorder.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

class WindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallFontSubstitutes();
        QApplication::setFont(DefaultApplicationFont());
    }

    void TearDown() override { SetTestMoment(std::nullopt); }

    // The settings file, written as the program writes it (UTF-8 with byte-order mark).
    void WriteSettings(const QString &text)
    {
        Folder.Write(QStringLiteral("Lorvane.INI"), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    }

    // A window on the folder, shown and active; koyomi comes from the test's own folder.
    std::unique_ptr<TLorvaneForm> Start()
    {
        auto form = std::make_unique<TLorvaneForm>(ProgramLocation(
            Folder.FilePath(QStringLiteral("Lorvane")), QCoreApplication::applicationDirPath()));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
        return form;
    }

    // Types text into a memo as a user would, one key event per character.
    static void Type(QPlainTextEdit *memo, const QString &text)
    {
        memo->setFocus();
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QCoreApplication::processEvents();
    }

    // Pixels of a plain, strong red (the default colour of the first category's mark).
    static int RedPixels(const QImage &image, const QRect &area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    ++count;
            }
        }
        return count;
    }

    TestFolder Folder;
    MessageRecorder Messages;
};

// The program's icon waits for the main window's first paint, unless another window shows
// first: that one must not appear without it.
#include "ProgramIcon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QTest>
#include <QWidget>

// Checks when ProgramIcon sets the application's window icon: after the main window's paint when
// that window is alone, but by the time show() returns for a dialog that comes earlier. The icon
// belongs to the whole application, so the fixture empties it around each test; one left over
// would spoil the isNull checks.
class ProgramIconTest : public ::testing::Test
{
protected:
    void SetUp() override { QApplication::setWindowIcon(QIcon()); }
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }
};

TEST_F(ProgramIconTest, SetOnceTheMainWindowIsPainted)
{
    ProgramIcon icon;
    QWidget main;
    icon.FollowMainWindow(&main);
    main.show();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "not before the first paint";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::windowIcon().isNull(), 60000);
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize> { QSize(256, 256) });
    // Equal cache keys mean that the window uses the application's icon itself.
    EXPECT_EQ(main.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

TEST_F(ProgramIconTest, AWindowShownBeforeTheMainWindowHasItAtOnce)
{
    ProgramIcon icon;
    QWidget main;
    icon.FollowMainWindow(&main);
    QDialog message;
    message.show();
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(message.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

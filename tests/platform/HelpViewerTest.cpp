/*
 * Checks the way from a widget to its help page: the context number comes from the widget or a
 * parent, the number selects a page, and the viewer shows it. The first test compares the page
 * names with the help sources and the resource list, and the others need no source tree.
 */
#include "HelpViewer.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

// The help pages as they are compiled into the program.
QString HelpSource()
{
    return QDir::cleanPath(qEnvironmentVariable("LV_TEST_DATA")
                           + u"/../../../app/resources/help"_s);
}

// 2 is left out on purpose: the test below expects it to have no page.
constexpr int kContexts[] = { 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };

} // namespace

// Every help context the windows carry has a page, and every page is in the resource list.
TEST(HelpViewer, EveryContextHasAPageInTheResources)
{
    // The help folder is found relative to this variable, so without it there is nothing to
    // compare with.
    if (qEnvironmentVariableIsEmpty("LV_TEST_DATA"))
        GTEST_SKIP() << "run through ctest";
    QFile list(QDir(HelpSource()).filePath(u"../help.qrc"_s));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QString resources = QString::fromUtf8(list.readAll());
    QStringList pages { HelpViewer::ContentsPage() };
    for (int context : kContexts)
        pages << HelpViewer::TopicPage(context);
    for (const QString &page : pages) {
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(QFile::exists(QDir(HelpSource()).filePath(page))) << page.toStdString();
        EXPECT_TRUE(resources.contains(u"help/"_s + page)) << page.toStdString();
    }
    // A number without a page gives an empty name here; falling back to the contents is left to
    // ShowTopic.
    EXPECT_TRUE(HelpViewer::TopicPage(2).isEmpty());
}

TEST(HelpViewer, OpensATopicAndFallsBackToTheContents)
{
    TestFolder folder;
    folder.Write(u"index.html"_s, "<html><head><title>目次</title></head><body>目次</body></html>");
    // The name must be the one TopicPage gives for context 5, or ShowTopic(5) would not find it.
    folder.Write(u"week.html"_s,
                 "<html><head><title>週間予定</title></head><body>週</body></html>");
    HelpViewer viewer(folder.Path());
    viewer.ShowTopic(5);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.Browser()->documentTitle(), u"週間予定"_s);
    viewer.ShowTopic(99);
    EXPECT_EQ(viewer.Browser()->documentTitle(), u"目次"_s);
}

TEST(HelpViewer, ContextComesFromTheNearestParentThatHasOne)
{
    QWidget window;
    window.setProperty("HelpContext", 1);
    auto *page = new QWidget(&window);
    page->setProperty("HelpContext", 5);
    auto *memo = new QWidget(page);
    auto *other = new QWidget(&window);
    // The memo has no number itself; its parent's 5 is met before the window's 1.
    EXPECT_EQ(HelpViewer::ContextOf(memo), 5);
    EXPECT_EQ(HelpViewer::ContextOf(other), 1);
    EXPECT_EQ(HelpViewer::ContextOf(nullptr), 0);
}

/*
 * Turns a help context number into a page's file name and shows that page in a text browser with
 * contents, back and forward buttons. ShowContents and ShowTopic both end in Open, which builds
 * the address from the root folder, loads the page and brings the window to the front. ContextOf
 * supplies the number for a widget by climbing its parents.
 */
#include "HelpViewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct HelpTopic
{
    int Context;
    const char16_t *Page;
};

// The help contexts the windows and pages carry, and the page that explains each.
constexpr HelpTopic kHelpTopics[] = {
    { 1, u"main.html" },        { 4, u"calendar.html" },    { 5, u"week.html" },
    { 6, u"memo.html" },        { 7, u"find.html" },        { 8, u"options.html" },
    { 9, u"opt-data.html" },    { 10, u"opt-colors.html" }, { 11, u"opt-fonts.html" },
    { 12, u"opt-notice.html" }, { 13, u"opt-other.html" },  { 14, u"opt-shortcuts.html" },
    { 15, u"version.html" },
};

} // namespace

HelpViewer::HelpViewer(const QString &root, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , Root(root)
    , View(new QTextBrowser(this))
{
    setObjectName(u"HelpViewer"_s);
    setWindowTitle(u"ロルヴァン ヘルプ"_s);
    resize(640, 520);
    View->setObjectName(u"HelpBrowser"_s);
    View->setOpenExternalLinks(true);

    auto *contents = new QPushButton(u"目次"_s, this);
    auto *back = new QPushButton(u"戻る"_s, this);
    auto *forward = new QPushButton(u"進む"_s, this);
    // A new browser has no history to move through; from here on its availability signals switch
    // these two buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &HelpViewer::ShowContents);
    connect(back, &QPushButton::clicked, View, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, View, &QTextBrowser::forward);
    connect(View, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(View, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(View, 1);
}

QString HelpViewer::ContentsPage()
{
    return u"index.html"_s;
}

QString HelpViewer::TopicPage(int topic)
{
    // Context 6 gives "memo.html"; 2 and 3 have no entry, so they fall through to the empty string
    // that ShowTopic replaces with the contents page.
    for (const HelpTopic &entry : kHelpTopics) {
        if (entry.Context == topic)
            return QString::fromUtf16(entry.Page);
    }
    return {};
}

int HelpViewer::ContextOf(const QWidget *widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        // An unset property reads as 0, so the climb goes on to the parent; 0 and negative numbers
        // therefore count as no context.
        const int context = widget->property("HelpContext").toInt();
        if (context > 0)
            return context;
    }
    return 0;
}

void HelpViewer::ShowContents()
{
    Open(ContentsPage());
}

void HelpViewer::ShowTopic(int topic)
{
    const QString page = TopicPage(topic);
    Open(page.isEmpty() ? ContentsPage() : page);
}

void HelpViewer::Open(const QString &page)
{
    // Root ":/help" with "week.html" gives ":/help/week.html" and then "qrc:/help/week.html"; a
    // root without the leading colon is taken as a folder on disk.
    const QString path = Root + u'/' + page;
    // Resource paths (":/help") become qrc: addresses, so links between pages resolve.
    const QUrl url = path.startsWith(u':') ? QUrl(u"qrc"_s + path) : QUrl::fromLocalFile(path);
    View->setSource(url);
    show();
    raise();
    activateWindow();
}

// The help window: help pages from the resources shown in a text browser, opened by
// topic number (the help contexts of the windows and pages).
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    // root: the folder of the pages, ":/help" for the built-in ones.
    explicit HelpViewer(const QString &root = QStringLiteral(":/help"), QWidget *parent = nullptr);

    // Shows the table of contents.
    void ShowContents();
    // Shows the page of a topic; an unknown topic shows the table of contents.
    void ShowTopic(int topic);

    // File name of a topic's page inside the root, empty for an unknown topic.
    static QString TopicPage(int topic);
    static QString ContentsPage();
    // The help context of a widget or of its nearest parent that has one (the dynamic
    // property "HelpContext"); 0 when none has.
    static int ContextOf(const QWidget *widget);

    QTextBrowser *Browser() const { return View; }

private:
    void Open(const QString &page);

    QString Root;
    QTextBrowser *View;
};

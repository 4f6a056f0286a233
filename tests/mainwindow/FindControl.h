// Finds a window's controls by their objectName, as the user-facing parts of the window
// are named; a missing control fails the test.
#pragma once

#include "LazyPage.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QPlainTextEdit>
#include <QString>

template<typename Control = QWidget>
Control *FindControl(const QObject &window, const QString &name)
{
    auto *control = window.findChild<Control *>(name);
    if (control == nullptr)
        ADD_FAILURE() << "no control " << name.toStdString();
    return control;
}

// The week view's day memo at a row, 0-6.
inline QPlainTextEdit *DayMemo(const QObject &window, int row)
{
    return FindControl<QPlainTextEdit>(window, QStringLiteral("DayMemo%1").arg(row));
}

// The memo page's memo and its sheet, page 0-2.
inline QPlainTextEdit *ToDoMemo(const QObject &window, int page)
{
    return FindControl<QPlainTextEdit>(window, QStringLiteral("ToDoMemo%1").arg(page + 1));
}

inline QWidget *MemoSheet(const QObject &window, int page)
{
    return FindControl(window, QStringLiteral("Memo%1Sheet").arg(page + 1));
}

// A page the window builds when it is first shown, built as showing it would build it.
inline void BuildPage(const QObject &window, const QString &name)
{
    if (auto *page = FindControl<LazyPage>(window, name))
        page->Build();
}

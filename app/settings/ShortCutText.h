// Shortcut keys as text: the written form kept in section "ShortCut" and shown in the
// shortcut editor, and its read form.
// Written: "Shift+", "Ctrl+", "Alt+" (those present, in this order) and the key's name.
// Read: the prefixes "Shift+", "Ctrl+", "^" (Ctrl) and "Alt+" in any order and case, then
// a key name in any case. A text whose key name matches no key is no shortcut.
// Numeric-pad digits are written as plain digits and read back as main-keyboard digits.
#pragma once

#include "UsrIniFile.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

inline constexpr int kKeyNameCount = 63;

// The 63 names the editor's key list offers, in its order: A..Z, 0..9, F1..F12, Del, Ins,
// BkSp, PgUp, PgDn, Home, End, Left, Up, Right, Down, Tab, Esc, Enter, Space.
QStringList ShortCutKeyNames();

// The name of a key without modifiers ("A", "F13", "PgUp"); keys outside the editor's
// list take Qt's portable name; an empty text for no key.
QString KeyName(Qt::Key key);

// Written form of the first key of the sequence; empty for an empty sequence.
QString ShortCutToText(const QKeySequence &shortCut);
QString ShortCutToText(QKeyCombination key);
// Read form; an empty sequence for no shortcut.
QKeySequence TextToShortCut(QStringView text);

// The editor's composition: the written prefixes of the ticked boxes and the key name.
QString ComposeShortCutText(bool shift, bool ctrl, bool alt, const QString &keyName);

// The editor's split of a written form into its boxes and the rest (the key name).
struct ShortCutTextParts
{
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    QString KeyName;
};
ShortCutTextParts SplitShortCutText(const QString &text);

// A line of the editor's list: the action's hint, a tab, the written form.
QString ShortCutListLine(const QString &hint, const QKeySequence &shortCut);
// The line up to and including its last tab (the whole line without one).
QString ShortCutLinePrefix(const QString &line);

// The editor page: one line per action from the first up to, not including, the first
// action of category "内部", and those actions' categories without case-insensitive
// repeats, in order. The three lists run in parallel over all actions.
inline constexpr QStringView kInternalCategory = u"内部";
struct ShortCutPage
{
    QStringList Lines;
    QStringList Categories;
};
ShortCutPage BuildShortCutPage(const QStringList &hints, const QStringList &categories,
                               const QList<QKeySequence> &shortCuts);

// The first action other than except that has this shortcut, or -1. Shortcuts are
// compared, not texts, so no shortcut equals no shortcut.
qsizetype FindShortCutOwner(const QList<QKeySequence> &shortCuts, qsizetype except,
                            const QKeySequence &shortCut);
inline constexpr QStringView kDuplicateShortCutMessage = u"ショートカットキーが重複しています";

// Section "ShortCut", one key per action named as the action. An empty stored value takes
// the action's present shortcut.
QKeySequence ReadShortCut(const UsrIniFile &ini, QStringView actionName,
                          const QKeySequence &present = {});
void WriteShortCut(UsrIniFile &ini, QStringView actionName, const QKeySequence &shortCut);

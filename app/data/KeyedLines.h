// KeyedLines: a list of "key=text" lines, in the order the user's file gives them, with an
// index for lookups by key. A lookup sees the first line whose part before its first "="
// equals the key, as if the list were scanned from the top; the index keeps that true
// through every change, so no lookup walks the list. The list also knows how long its
// sorted beginning is (all of a saved file, until lines are added), so lines by prefix
// are found by a binary search there.
#pragma once

#include "KeyTable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class KeyedLines
{
public:
    KeyedLines() = default;
    explicit KeyedLines(QStringList lines);

    const QStringList &Lines() const { return m_lines; }
    qsizetype Count() const { return m_lines.size(); }
    bool IsEmpty() const { return m_lines.isEmpty(); }
    const QString &At(qsizetype index) const { return m_lines.at(index); }

    // Position of the first line with this key, or -1. Keys compare exactly: the keys the
    // program looks up are digits (and "/"), for which the file's case-insensitive match
    // is the same.
    qsizetype IndexOfKey(const QString &key) const;
    // The same for the key made of `number` written with exactly `digits` decimal digits
    // (at most 17): the entry lookups, without building the key's text.
    qsizetype IndexOfDigitsKey(quint64 number, int digits) const;
    // The text after the first "=" of that line; empty when there is none.
    QString ValueOf(const QString &key) const;
    QString ValueAt(qsizetype index) const
    {
        return index < 0 ? QString() : ValueOfLine(At(index));
    }

    // The lines beginning with the prefix (case-sensitive), in list order.
    QStringList LinesStartingWith(QStringView prefix) const;

    // What the index needs of each line, worked out where the lines are made (on the
    // threads that decode a file) while they are at hand, so that Assign only files
    // numbers.
    class Prepared
    {
    public:
        // Room for what Note will fill in, each line's part exactly once.
        void Resize(qsizetype lines);
        // Lines [first, first + count) of the list to be assigned; safe from several
        // threads for runs that do not overlap.
        void Note(qsizetype first, const QString *lines, qsizetype count);

    private:
        friend class KeyedLines;
        qsizetype m_lines = 0;
        std::unique_ptr<quint64[]> m_keys; // KeyCodeOf each line
        // Whether the line does not sort before the one above; kUnknown where that one
        // was not at hand.
        std::unique_ptr<quint8[]> m_afterPrevious;
        // Lines whose key group differs from the line above's: no fewer than the groups.
        std::atomic<qsizetype> m_groupStarts = 0;
    };

    void Assign(QStringList lines);
    // The same, with what was prepared for exactly these lines.
    void Assign(QStringList lines, const Prepared &prepared);
    void Clear();
    void Append(const QString &line);
    void Append(const QStringList &lines);
    void Replace(qsizetype index, const QString &line);
    void RemoveAt(qsizetype index);
    // Removes every line for which the predicate holds; the others keep their order.
    void RemoveIf(const std::function<bool(const QString &)> &predicate);
    // Ascending over whole lines, ignoring letter case; lines equal but for case are
    // ordered case-sensitively, so identical lines always end up next to each other.
    void Sort();
    // The same order on a plain list; false when it was already in order.
    static bool SortLines(QStringList &lines);

    // The part of a line before its first "="; a null view when the line has no "=".
    static QStringView KeyOf(QStringView line);
    // The part after the first "="; empty when the line has no "=".
    static QString ValueOfLine(const QString &line);

private:
    static quint64 KeyCodeOf(QStringView line);
    void Rebuild(const Prepared *prepared = nullptr);
    KeySlot *SlotOfKey(QStringView key);
    const KeySlot *SlotOfKey(QStringView key) const;
    void AddToIndex(qsizetype index) { AddToIndex(index, KeyCodeOf(m_lines.at(index))); }
    void AddToIndex(qsizetype index, quint64 keyCode);
    void RemoveFromIndex(QStringView key, qsizetype index);
    qsizetype NextWithKey(QStringView key, qsizetype from) const;
    void KeepSortedPrefixAfterChangeAt(qsizetype index);

    QStringList m_lines;
    // Keys of digits and "/" (every key the program writes) by their packed number; any
    // other key, a rare line typed by hand, by a copy of its text.
    KeyTable m_index;
    QHash<QString, KeySlot> m_otherKeys;
    // Lines [0, m_sortedPrefix) are in Sort's order.
    qsizetype m_sortedPrefix = 0;
};

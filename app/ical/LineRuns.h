// Whether a run of lines stands, one after another, in a list of lines that only grows at
// its end: the check an import makes before adding a note to a day that may already hold
// thousands of lines.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// A suffix automaton over the lines, each distinct line one symbol: appending a line costs
// amortised constant time and asking for a run of k lines k steps, however long the list.
class LineRuns
{
public:
    LineRuns();

    void Append(const QString &line);
    // True when the lines (at least one) stand in a row somewhere in the list.
    bool Contains(const QStringList &run) const;

private:
    struct State
    {
        qsizetype Length; // of the longest run that ends in this state
        int Link; // the state of its longest suffix that ends elsewhere too; -1 for the root
        std::vector<int> Symbols; // of the edges that leave it, to copy them at a split
    };

    int Target(int state, int symbol) const;
    void SetTarget(int state, int symbol, int target);

    QHash<QString, int> m_symbols;
    std::vector<State> m_states;
    QHash<quint64, int> m_edges; // state << 32 | symbol → state
    int m_last = 0; // the state of the whole list
};

/*
 * Indexes a growing sequence of lines so that a run of consecutive lines can be looked up without
 * scanning the sequence. It is a suffix automaton: Append numbers each distinct line as a symbol
 * and extends the states, and Contains follows edges from state 0.
 */
#include "LineRuns.h"

namespace {

quint64 EdgeKey(int state, int symbol)
{
    // The unsigned cast keeps a negative symbol from spilling into the state's half.
    return (static_cast<quint64>(state) << 32) | static_cast<quint32>(symbol);
}

} // namespace

LineRuns::LineRuns()
    : m_states { State { 0, -1, {} } }
{ }

int LineRuns::Target(int state, int symbol) const
{
    return m_edges.value(EdgeKey(state, symbol), -1);
}

void LineRuns::SetTarget(int state, int symbol, int target)
{
    auto edge = m_edges.find(EdgeKey(state, symbol));
    if (edge == m_edges.end()) {
        m_edges.insert(EdgeKey(state, symbol), target);
        // Recorded for new edges only, so a split copies each edge once.
        m_states[state].Symbols.push_back(symbol);
    } else {
        *edge = target;
    }
}

// The standard online construction (one new state, at most one split per line).
void LineRuns::Append(const QString &line)
{
    auto known = m_symbols.constFind(line);
    if (known == m_symbols.cend())
        known = m_symbols.insert(line, static_cast<int>(m_symbols.size()));
    const int symbol = *known;
    const int added = static_cast<int>(m_states.size());
    m_states.push_back({ m_states[m_last].Length + 1, 0, {} });
    int state = m_last;
    m_last = added;
    for (; state != -1 && Target(state, symbol) == -1; state = m_states[state].Link)
        SetTarget(state, symbol, added);
    // No earlier state had this symbol, so the link stays at the root.
    if (state == -1)
        return;
    const int next = Target(state, symbol);
    if (m_states[state].Length + 1 == m_states[next].Length) {
        m_states[added].Link = next;
        return;
    }
    // The run that reaches next through state is shorter than next's longest run: split it.
    const int split = static_cast<int>(m_states.size());
    // For lines a, b, b the second b splits state 2 (length 2): state 4, of length 1, takes over
    // the root's edge.
    m_states.push_back({ m_states[state].Length + 1, m_states[next].Link, {} });
    for (const int s : m_states[next].Symbols)
        SetTarget(split, s, Target(next, s));
    for (; state != -1 && Target(state, symbol) == next; state = m_states[state].Link)
        SetTarget(state, symbol, split);
    m_states[next].Link = split;
    m_states[added].Link = split;
}

bool LineRuns::Contains(const QStringList &run) const
{
    int state = 0;
    for (const QString &line : run) {
        const auto symbol = m_symbols.constFind(line);
        if (symbol == m_symbols.cend())
            return false;
        state = Target(state, *symbol);
        if (state == -1)
            return false;
    }
    // An empty run counts as not contained.
    return !run.isEmpty();
}

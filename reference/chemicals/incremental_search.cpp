#include "reference/chemicals/incremental_search.h"

namespace velmar::chemicals {

void IncrementalSearch::setEntries(const QStringList &entries)
{
    m_entries = entries;
    m_search.clear();
}

int IncrementalSearch::firstRowStartingWith(const QString &prefix) const
{
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        if (m_entries.at(row).startsWith(prefix, Qt::CaseInsensitive))
            return int(row);
    return -1;
}

void IncrementalSearch::forgetIfStale(std::int64_t nowMs)
{
    if (!m_search.isEmpty() && (nowMs - m_lastKeyMs >= ForgetAfterMs || nowMs < m_lastKeyMs))
        m_search.clear();
}

IncrementalSearch::Result IncrementalSearch::type(QChar c, std::int64_t nowMs)
{
    if (c.unicode() < 32 || c.unicode() > 255)
        return {};
    forgetIfStale(nowMs);
    m_lastKeyMs = nowMs;
    const QString longer = m_search + c;
    const int row = firstRowStartingWith(longer);
    if (row < 0)
        return {Outcome::NoMatch, -1};
    m_search = longer;
    return {Outcome::Matched, row};
}

IncrementalSearch::Result IncrementalSearch::backspace(std::int64_t nowMs)
{
    forgetIfStale(nowMs);
    if (m_search.isEmpty())
        return {};
    m_lastKeyMs = nowMs;
    m_search.chop(1);
    if (m_search.isEmpty())
        return {Outcome::Emptied, m_entries.isEmpty() ? -1 : 0};
    return {Outcome::Matched, firstRowStartingWith(m_search)};
}

} // namespace velmar::chemicals

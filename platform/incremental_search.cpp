#include "platform/incremental_search.h"

namespace velmar {

int IncrementalSearch::firstRowStartingWith(const QStringList &entries, const QString &prefix)
{
    for (qsizetype row = 0; row < entries.size(); ++row)
        if (entries.at(row).startsWith(prefix, Qt::CaseInsensitive))
            return int(row);
    return -1;
}

void IncrementalSearch::forgetIfStale(std::int64_t nowMs)
{
    if (!m_search.isEmpty() && (nowMs - m_lastKeyMs >= m_timeoutMs || nowMs < m_lastKeyMs))
        m_search.clear();
}

IncrementalSearch::Result IncrementalSearch::type(QChar c, const QStringList &entries, std::int64_t nowMs)
{
    if (!c.isPrint())
        return {};
    forgetIfStale(nowMs);
    m_lastKeyMs = nowMs;
    const QString longer = m_search + c;
    const int row = firstRowStartingWith(entries, longer);
    if (row < 0)
        return {Outcome::NoMatch, -1};
    m_search = longer;
    return {Outcome::Matched, row};
}

IncrementalSearch::Result IncrementalSearch::backspace(const QStringList &entries, std::int64_t nowMs)
{
    forgetIfStale(nowMs);
    if (m_search.isEmpty())
        return {};
    m_lastKeyMs = nowMs;
    m_search.chop(1);
    if (m_search.isEmpty())
        return {Outcome::Emptied, entries.isEmpty() ? -1 : 0};
    return {Outcome::Matched, firstRowStartingWith(entries, m_search)};
}

} // namespace velmar

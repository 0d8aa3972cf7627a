#include "app/find_dialog_search.h"

namespace velmar {

int firstRowBeginningWith(const QStringList &items, const QString &prefix)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

std::optional<int> IncrementalSearch::type(QChar c, const QStringList &items, qint64 nowMs)
{
    if (!m_text.isEmpty() && nowMs - m_lastTyped > m_timeoutMs)
        m_text.clear();
    const QString candidate = m_text + c;
    const int row = firstRowBeginningWith(items, candidate);
    if (row < 0)
        return std::nullopt;
    m_text = candidate;
    m_lastTyped = nowMs;
    return row;
}

std::optional<int> IncrementalSearch::backspace(const QStringList &items)
{
    if (m_text.isEmpty())
        return std::nullopt;
    m_text.chop(1);
    if (m_text.isEmpty())
        return items.isEmpty() ? -1 : 0;
    return firstRowBeginningWith(items, m_text);
}

} // namespace velmar

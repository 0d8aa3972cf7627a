#pragma once
// The incremental search of the Find and Go to lists: typed letters build a search
// string, and the first item that begins with it, ignoring case, is highlighted.
// A letter that matches nothing is dropped (the list beeps); Backspace takes the
// last letter back; Esc, the navigation keys, a click and a pause of three seconds
// empty the string.

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// The first row whose text begins with `prefix`, ignoring case; -1 when none.
int firstRowBeginningWith(const QStringList &items, const QString &prefix);

class IncrementalSearch {
public:
    static constexpr int DefaultTimeoutMs = 3000;

    explicit IncrementalSearch(int timeoutMs = DefaultTimeoutMs)
        : m_timeoutMs(timeoutMs)
    {
    }

    const QString &text() const { return m_text; }
    void clear() { m_text.clear(); }

    // A printable character typed at `nowMs` (a steady clock in milliseconds):
    // the row to highlight when the longer string matches, else nothing (the
    // string stays as it was). After the pause the string starts afresh.
    std::optional<int> type(QChar c, const QStringList &items, qint64 nowMs);

    // Backspace: the row of the shorter string, the first row when it became
    // empty; nothing when the string was empty already.
    std::optional<int> backspace(const QStringList &items);

private:
    QString m_text;
    int m_timeoutMs;
    qint64 m_lastTyped = 0;
};

} // namespace velmar

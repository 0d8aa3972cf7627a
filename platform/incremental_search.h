#pragma once
// Type-ahead search in a list: typed characters build a search string, and the
// list selects the first entry, from the top, whose text begins with it, without
// regard to letter case.
//
//   - A printable character is appended; when some entry begins with the longer
//     string, that entry is selected and the string keeps the character;
//     otherwise the character is dropped and nothing changes (the list beeps).
//   - Backspace drops the last character and searches again; an empty string
//     selects the first entry.
//   - The string is forgotten once the pause after the last typed character
//     reaches the timeout (3 seconds), when the clock has gone back, and at once
//     when the user clicks in the list or presses Esc, Page Up, Page Down, End,
//     Home or an arrow key (forget()).
//
// Plain logic: the caller passes the entries and the time of each key in
// milliseconds, so tests need no clock.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace velmar {

class IncrementalSearch {
public:
    static constexpr int DefaultTimeoutMs = 3000;

    enum class Outcome {
        Matched,    // the string grew (or shrank) and `row` is the entry to select
        NoMatch,    // the character was dropped; nothing changes
        Emptied,    // Backspace emptied the string: select the first entry (-1 in an empty list)
        Ignored,    // not a character the search takes, or Backspace with no string
    };
    struct Result {
        Outcome outcome = Outcome::Ignored;
        int row = -1;
    };

    explicit IncrementalSearch(int timeoutMs = DefaultTimeoutMs) : m_timeoutMs(timeoutMs) {}

    const QString &searchString() const { return m_search; }
    void forget() { m_search.clear(); }

    // A typed character at time `nowMs`.
    Result type(QChar c, const QStringList &entries, std::int64_t nowMs);
    // Backspace at time `nowMs`.
    Result backspace(const QStringList &entries, std::int64_t nowMs);

    // The first row, from the top, whose text begins with `prefix` in any letter
    // case; -1 when none.
    static int firstRowStartingWith(const QStringList &entries, const QString &prefix);

private:
    void forgetIfStale(std::int64_t nowMs);

    QString m_search;
    int m_timeoutMs;
    std::int64_t m_lastKeyMs = 0;
};

} // namespace velmar

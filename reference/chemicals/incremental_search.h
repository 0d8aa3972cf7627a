#pragma once
// Type-ahead search in a list, as the reference lists offer it: typed characters
// build a search string, and the list selects the first entry, from the top, whose
// text begins with it, without regard to letter case.
//
//   - A typed character (code 32 to 255) is appended; when some entry begins with
//     the longer string, that entry is selected and the string keeps the character;
//     otherwise the character is dropped and nothing changes (the list may beep).
//   - Backspace drops the last character and searches again; an empty string
//     selects the first entry.
//   - The string is forgotten 3 seconds after the last typed character, and at
//     once when the user clicks in the list or presses Esc, Page Up, Page Down,
//     End, Home or an arrow key (forget()).
//
// Plain logic: the caller passes the time of each key in milliseconds, so tests
// need no clock.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace velmar::chemicals {

class IncrementalSearch {
public:
    static constexpr std::int64_t ForgetAfterMs = 3000;

    enum class Outcome {
        Matched,    // the string grew (or shrank) and `row` is the entry to select
        NoMatch,    // the character was dropped; nothing changes
        Emptied,    // Backspace emptied the string: select the first entry
        Ignored,    // not a character the search takes, or Backspace with no string
    };
    struct Result {
        Outcome outcome = Outcome::Ignored;
        int row = -1;
    };

    explicit IncrementalSearch(QStringList entries = {}) : m_entries(std::move(entries)) {}

    void setEntries(const QStringList &entries);
    const QString &searchString() const { return m_search; }

    // A typed character at time `nowMs`.
    Result type(QChar c, std::int64_t nowMs);
    // Backspace at time `nowMs`.
    Result backspace(std::int64_t nowMs);
    void forget() { m_search.clear(); }

    // The first row, from the top, whose text begins with `prefix` in any letter
    // case; -1 when none.
    int firstRowStartingWith(const QString &prefix) const;

private:
    void forgetIfStale(std::int64_t nowMs);

    QStringList m_entries;
    QString m_search;
    std::int64_t m_lastKeyMs = 0;
};

} // namespace velmar::chemicals

#pragma once
// A list box with type-ahead search (incremental_search.h), as the Find and Go to
// dialogs and the reference lists use it. Esc forgets the search string and leaves
// no entry selected; Page Up, Page Down, End, Home, the arrow keys and a click
// forget it and act as usual. The list tells its window after each key it took
// (searchStringChanged) and on each key release (keyReleased), so the window can
// show the string and follow the selection.

#include "platform/incremental_search.h"

#include <QListWidget>

#include <cstdint>

namespace velmar {

class IncrementalListBox : public QListWidget {
    Q_OBJECT
public:
    explicit IncrementalListBox(QWidget *parent = nullptr);

    // Fills the list with `entries`.
    void setEntries(const QStringList &entries);
    QStringList itemTexts() const;

    // A character that matches nothing beeps (the default) or passes quietly.
    void setBeepOnNoMatch(bool beep) { m_beep = beep; }
    bool beepsOnNoMatch() const { return m_beep; }
    // Esc leaves no entry selected and stays in the list (the default), or only
    // forgets the string and goes on to the window (whose cancel button it presses).
    void setEscapeClearsSelection(bool clears) { m_escapeClears = clears; }
    // Where a found entry is scrolled to: into view (the default) or to the top.
    void setScrollHint(QAbstractItemView::ScrollHint hint) { m_scrollHint = hint; }

    const QString &searchString() const { return m_search.searchString(); }
    void forgetSearch() { m_search.forget(); }

    // The clock of the pause rule, in milliseconds (tests set their own; null
    // restores the steady clock).
    using Clock = std::int64_t (*)();
    static void setClock(Clock clock);

signals:
    void searchStringChanged(const QString &search);
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void apply(const IncrementalSearch::Result &result);

    IncrementalSearch m_search;
    bool m_beep = true;
    bool m_escapeClears = true;
    QAbstractItemView::ScrollHint m_scrollHint = QAbstractItemView::EnsureVisible;
};

} // namespace velmar

#pragma once
// A list box with the incremental search of find_dialog_search.h, as the Find and
// Go to dialogs use it.

#include "app/find_dialog_search.h"

#include <QElapsedTimer>
#include <QListWidget>

namespace velmar {

class SearchListBox : public QListWidget {
    Q_OBJECT
public:
    explicit SearchListBox(QWidget *parent = nullptr);

    const QString &searchText() const { return m_search.text(); }
    void clearSearch() { m_search.clear(); }
    QStringList itemTexts() const;

    // The pause after which typing starts a new string (tests shorten it).
    void setSearchTimeout(int milliseconds);

signals:
    // A typed character was accepted into the search string.
    void searchKeyPressed(const QString &searchText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    IncrementalSearch m_search;
    QElapsedTimer m_clock;
};

} // namespace velmar

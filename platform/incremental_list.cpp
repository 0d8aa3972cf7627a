#include "platform/incremental_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

namespace velmar {

namespace {

std::int64_t steadyMilliseconds()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

IncrementalListBox::Clock currentClock = steadyMilliseconds;

} // namespace

void IncrementalListBox::setClock(Clock clock)
{
    currentClock = clock ? clock : steadyMilliseconds;
}

IncrementalListBox::IncrementalListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void IncrementalListBox::setEntries(const QStringList &entries)
{
    clear();
    addItems(entries);
    m_search.forget();
}

QStringList IncrementalListBox::itemTexts() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

void IncrementalListBox::apply(const IncrementalSearch::Result &result)
{
    switch (result.outcome) {
    case IncrementalSearch::Outcome::Matched:
    case IncrementalSearch::Outcome::Emptied:
        if (result.row >= 0 && result.row < count()) {
            setCurrentRow(result.row);
            scrollToItem(item(result.row), m_scrollHint);
        }
        emit searchStringChanged(m_search.searchString());
        break;
    case IncrementalSearch::Outcome::NoMatch:
        if (m_beep)
            QApplication::beep();
        break;
    case IncrementalSearch::Outcome::Ignored:
        break;
    }
}

void IncrementalListBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (key == Qt::Key_Escape) {
        m_search.forget();
        if (!m_escapeClears) {
            event->ignore();
            return;
        }
        setCurrentRow(-1);
        clearSelection();
        event->accept();
        return;
    }
    if (key == Qt::Key_Backspace && mods == Qt::NoModifier) {
        apply(m_search.backspace(itemTexts(), currentClock()));
        event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_search.forget();
        QListWidget::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (mods == Qt::NoModifier && text.size() == 1 && text.at(0).isPrint()) {
        apply(m_search.type(text.at(0), itemTexts(), currentClock()));
        event->accept();
        return;
    }
    // Enter and the rest go their usual way (Enter to the window's default button).
    QListWidget::keyPressEvent(event);
}

void IncrementalListBox::keyReleaseEvent(QKeyEvent *event)
{
    QListWidget::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyReleased(event->key());
}

void IncrementalListBox::mousePressEvent(QMouseEvent *event)
{
    m_search.forget();
    QListWidget::mousePressEvent(event);
}

} // namespace velmar

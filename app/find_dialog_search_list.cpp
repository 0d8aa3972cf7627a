#include "app/find_dialog_search_list.h"

#include <QApplication>
#include <QKeyEvent>

namespace velmar {

SearchListBox::SearchListBox(QWidget *parent)
    : QListWidget(parent)
{
    m_clock.start();
}

QStringList SearchListBox::itemTexts() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

void SearchListBox::setSearchTimeout(int milliseconds)
{
    m_search = IncrementalSearch(milliseconds);
}

void SearchListBox::keyPressEvent(QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    switch (e->key()) {
    case Qt::Key_Escape:
        // Esc empties the string and takes the highlight away; the dialog stays.
        m_search.clear();
        setCurrentRow(-1);
        clearSelection();
        e->accept();
        return;
    case Qt::Key_Backspace:
        if (const auto row = m_search.backspace(itemTexts()); row && *row >= 0)
            setCurrentRow(*row);
        e->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_search.clear();
        QListWidget::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString text = e->text();
    if (mods == Qt::NoModifier && text.size() == 1 && text[0].isPrint()) {
        if (const auto row = m_search.type(text[0], itemTexts(), m_clock.elapsed())) {
            setCurrentRow(*row);
            scrollToItem(item(*row));
            emit searchKeyPressed(m_search.text());
        } else {
            QApplication::beep();
        }
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

void SearchListBox::mousePressEvent(QMouseEvent *e)
{
    m_search.clear();
    QListWidget::mousePressEvent(e);
}

} // namespace velmar

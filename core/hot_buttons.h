#pragma once
// Hot buttons: while the setting HotButtons is on, the large button under the
// mouse shows its caption in MainButtonTextHilite, bold and italic, and every
// other large button in MainButtonText, bold. Moving the mouse over the window's
// background or the button panel sets every caption back to normal. At most one
// change happens per tick of the owner's 250 ms timer: a change sets the shared
// busy flag, and only the timer (KillTimeTimer) clears it.
//
// The main window and both menu windows each install one highlighter on their
// buttons; they share the busy flag (HotButtonBusy).

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QAction;
class QWidget;

namespace velmar {

class HotButtonHighlighter : public QObject {
    Q_OBJECT
public:
    static constexpr int TickMilliseconds = 250;

    // `buttons` in their numbered order (number 1 first); `busy` is the shared
    // flag. Mouse tracking is switched on for the window and the buttons.
    HotButtonHighlighter(QWidget *window, QList<QAbstractButton *> buttons, bool &busy);

    // A mouse movement over this widget (the window itself, its button panel)
    // counts as over no button.
    void addBackground(QWidget *widget);

    // ShiftBtnColor: `number` is the button under the mouse, 1 to the count, or 0
    // for none.
    void shiftBtnColor(int number);

    // The button shown highlighted now (0 for none).
    int highlighted() const { return m_highlighted; }
    const QList<QAbstractButton *> &buttons() const { return m_buttons; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    QList<QAbstractButton *> m_buttons;
    QList<QWidget *> m_backgrounds;
    bool &m_busy;
    int m_highlighted = 0;
};

// HotButtonsClick: the switch is turned over; both items take the new tick and
// HotButtons stores it. A highlighted button stays highlighted.
void HotButtonsClick(QAction *menuItem, QAction *popupItem);

} // namespace velmar

#pragma once
// Building blocks the conversion windows share: their push buttons and their
// placing in the middle of the screen.

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace velmar {

// A push button at its design place, with its component name and hint. It is not
// an auto-default button: Enter presses it only where it is made the default.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                        const QRect &geometry);

// Moves a window, frame included, to the middle of the free area of its screen.
void centreOnScreen(QWidget *window);

} // namespace velmar

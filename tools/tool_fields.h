#pragma once
// Controls the tools' windows add to their calculator frame beside the design
// table: plain one-line text fields, small white counter labels, and the
// take-back of a typed character.

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace velmar::tools {

struct LineFieldLayout {
    const char *name;
    QRect rect;            // design coordinates in the parent
    int maxLength = 0;     // 0: no limit
    const char *hint = nullptr;
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
    bool readOnly = false;
};

// A white one-line text field in Arial (the window's font).
QLineEdit *makeLineField(QWidget *parent, const LineFieldLayout &layout);

// A white label showing `text`, centred, with a hint.
QLabel *makeCounterLabel(QWidget *parent, const char *name, const QRect &rect, const QString &text, const char *hint);

// Removes the one character just before the caret (nothing at the start).
void takeBackBeforeCaret(QLineEdit *edit);

// Sets a field's text only when it differs, so its caret stays where it is.
void setTextKeepingCaret(QLineEdit *edit, const QString &text);

// Shows a plain message box with an OK button (the program's title as caption).
void showPlainMessage(QWidget *parent, const QString &text);

} // namespace velmar::tools

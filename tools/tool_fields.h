#pragma once
// What the tools' windows not on the field sheet add to their calculator frame
// beside the design table: plain one-line text fields, a text set without
// moving the caret, and the plain message box.

#include <QRect>
#include <QString>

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

// Sets a field's text only when it differs, so its caret stays where it is.
void setTextKeepingCaret(QLineEdit *edit, const QString &text);

// Shows a plain message box with an OK button (the program's title as caption).
void showPlainMessage(QWidget *parent, const QString &text);

} // namespace velmar::tools

#include "tools/tool_fields.h"

#include "platform/message_service.h"

#include <QLineEdit>

namespace velmar::tools {

namespace {

void paintWhite(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

} // namespace

QLineEdit *makeLineField(QWidget *parent, const LineFieldLayout &layout)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(layout.name));
    edit->setGeometry(layout.rect);
    edit->setAlignment(layout.alignment);
    if (layout.maxLength > 0)
        edit->setMaxLength(layout.maxLength);
    if (layout.hint)
        edit->setToolTip(QString::fromUtf8(layout.hint));
    if (layout.readOnly) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
    }
    paintWhite(edit);
    return edit;
}

void setTextKeepingCaret(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    const int caret = edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(std::min<int>(caret, int(text.size())));
}

void showPlainMessage(QWidget *parent, const QString &text)
{
    messages().show(parent, {MessageKind::Information, QStringLiteral("Velmar"), text, QMessageBox::Ok});
}

} // namespace velmar::tools

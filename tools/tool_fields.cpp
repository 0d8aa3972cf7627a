#include "tools/tool_fields.h"

#include "platform/message_service.h"

namespace velmar::tools {

bool keyEditsText(int key)
{
    return key == 0 || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace
           || key == Qt::Key_Delete || (key >= 0x20 && key < 0x01000000);
}

void showPlainMessage(QWidget *parent, const QString &text)
{
    messages().show(parent, {MessageKind::Information, QStringLiteral("Velmar"), text, QMessageBox::Ok});
}

} // namespace velmar::tools

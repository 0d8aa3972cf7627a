#include "tools/numbers/number_tool_support.h"

#include "core/calculator_frame.h"
#include "platform/message_service.h"

#include <QWidget>

namespace velmar::numbers {

void placeButtonRow(CalculatorFrame *window, const QList<QWidget *> &row)
{
    const int n = int(row.size());
    if (n == 0)
        return;
    const int gap = (window->designSize().width() - n * CalculatorFrame::ButtonWidth) / (n + 1);
    const int top = window->designSize().height() - CalculatorFrame::ButtonHeight - CalculatorFrame::ButtonBottomMargin;
    for (int i = 0; i < n; ++i)
        row[i]->setGeometry(gap + i * (CalculatorFrame::ButtonWidth + gap), top, CalculatorFrame::ButtonWidth,
                            CalculatorFrame::ButtonHeight);
}

void paintWhite(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

void showToolError(QWidget *parent, const QString &text, int helpContext)
{
    messages().ask(parent, {.kind = MessageKind::Error, .title = QStringLiteral("Error"), .text = text,
                            .buttons = QMessageBox::Ok, .helpContext = helpContext});
}

} // namespace velmar::numbers

#include "calculators/financial/financial_window_support.h"

#include "platform/message_service.h"
#include "popup_calculator/calculator_link.h"

#include <QPushButton>

namespace velmar::financial {

void arrangeMoneyButtons(CalculatorFrame &window, const QString &closeHint, const QList<QStringList> &rows,
                         const QString &clearHint)
{
    if (QPushButton *home = window.button(FrameButton::Home)) {
        home->hide();
        home->setEnabled(false);
    }
    QPushButton *close = window.button(FrameButton::Cancel);
    close->setText(QStringLiteral("&Close"));
    close->setToolTip(closeHint);
    if (QPushButton *clear = window.button(FrameButton::Clear); clear && !clearHint.isEmpty())
        clear->setToolTip(clearHint);

    constexpr int height = 26, gap = 6, margin = 8;
    const QSize size = window.designSize();
    int top = size.height() - margin - int(rows.size()) * height - (int(rows.size()) - 1) * gap;
    for (const QStringList &row : rows) {
        const int n = int(row.size());
        const int width = (size.width() - 2 * margin - (n - 1) * gap) / n;
        for (int i = 0; i < n; ++i)
            if (auto *b = window.findChild<QPushButton *>(row[i]))
                b->setGeometry(margin + i * (width + gap), top, width, height);
        top += height + gap;
    }
}

void sendToTape(const TapeCalls &calls)
{
    for (const QStringList &call : calls) {
        auto line = [&call](int i) { return i < call.size() ? call[i] : QString(); };
        SendLinesToTape(line(0), line(1), line(2), line(3), line(4));
    }
}

void solveOnSheet(QWidget *window, Sheet &s, std::initializer_list<const char *> inputs,
                  std::initializer_list<const char *> results, const std::function<Solution()> &solve,
                  const std::function<TapeCalls(const FieldTexts &)> &tape)
{
    if (holdsNonsense(s, inputs)) {
        s.clear(results);
        return;
    }
    // A refused Solve may still write a box (a rate search sets the rate to 0),
    // in no more characters than the box takes typed.
    const Solution solution = solve();
    writeSolution(s, solution);
    if (solution.failed()) {
        messages().error(window, solution.message, solution.title);
        return;
    }
    if (solution.tape)
        sendToTape(tape(s.reportTexts()));
}

} // namespace velmar::financial

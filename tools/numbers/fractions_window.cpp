#include "tools/numbers/fractions_window.h"

#include "tools/numbers/fractions.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace velmar::numbers {

namespace {

const FrameOptions FractionFrame{
    .className = "TFraction",
    .caption = QStringLiteral("Fractions"),
    .helpButton = QStringLiteral("RomanHelpBtn"),
    .cancelButton = QStringLiteral("FractionCloseBtn"),
    .copyButton = QStringLiteral("FractionCopyBtn"),
    .printButton = QStringLiteral("FractionPrintBtn"),
    .clearButton = QStringLiteral("FractionClearBtn"),
    .exitItem = QStringLiteral("FractionPopExit"),
    .design = fractionDesign(),
    .firstFocus = "DecimalEdit",
};

} // namespace

TFraction::TFraction(QWidget *owner)
    : CalculatorFrame(owner, FractionFrame)
{
    onReport(fractionReport);
    // A denominator chosen stands selected.
    choice("FracSelect").onChange([this](Sheet &) { choice("FracSelect").selectText(); });
    // Clear puts the focus back on the decimal value.
    onClear([this](Sheet &) { focusControl("DecimalEdit"); });

    onKeyUp("DecimalEdit", fractionOfDecimal);
    choice("FracSelect").onChange(fractionOfDecimal);
    onKeyUp("FractionEdit", [this](Sheet &s, const KeyUp &up) {
        if (const QString error = decimalOfFraction(s, up.key); !error.isEmpty())
            showApplicationError(this, error);
    });
    onClear([](Sheet &s) { s.setText("FractionEdit", QString()); });
}

// Tabbing into the fraction (either way) leaves the whole number and the
// fraction for editing, the caret at the end. (The window sees the events of
// its lines of text.)
bool TFraction::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched->objectName() == QLatin1String("FractionEdit")) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *fraction = static_cast<QLineEdit *>(watched);
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            && fraction->text().endsWith(QLatin1Char(')'))) {
            fraction->setText(fractionWithoutRemainder(fraction->text()));
            fraction->setCursorPosition(int(fraction->text().size()));
        }
    }
    return CalculatorFrame::eventFilter(watched, event);
}

void TFraction::resizeEvent(QResizeEvent *event)
{
    CalculatorFrame::resizeEvent(event);
    if (isVisible())
        focusControl("DecimalEdit");
}

} // namespace velmar::numbers

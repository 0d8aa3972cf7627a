#include "tools/numbers/fractions_window.h"

#include "tools/numbers/fractions.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace velmar::numbers {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    panel("FractPanel", {8, 8, 554, 186}),
    title("Panel1", "Fraction Calculator", {8, 6, 538, 32}, "FractPanel"),
};

constexpr Field Fields[] = {
    {.name = "DecimalEdit", .parent = "FractPanel", .rect = {132, 96, 130, 26}, .decimals = FractionDecimals,
     .hint = "Enter decimal value.", .min = -FractionWholeLimit, .max = FractionWholeLimit,
     .what = "The decimal value"},
};

constexpr Note Notes[] = {
    {.name = "Label3",
     .text = "Enter decimal value to calculate nearest fractional value as selected or enter fractional value to "
             "calculate decimal value.",
     .rect = {10, 42, 534, 34}, .parent = "FractPanel", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "DecimalLabel", .text = "Decimal value:", .rect = {10, 96, 118, 26}, .parent = "FractPanel",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "FractionLabel", .text = "Fraction:", .rect = {268, 96, 66, 26}, .parent = "FractPanel",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Label2", .text = "(remainder)", .rect = {446, 78, 96, 18}, .parent = "FractPanel",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Label4", .text = "Calculate fractional values to the nearest", .rect = {10, 140, 318, 26},
     .parent = "FractPanel", .colour = Colour::ConversionText, .align = Align::Right},
};

constexpr Control Controls[] = {
    {.kind = ControlKind::Line, .name = "FractionEdit", .parent = "FractPanel", .rect = {338, 96, 204, 26},
     .hint = "Enter fractional value.", .align = Align::Right},
    {.kind = ControlKind::Choice, .name = "FracSelect", .parent = "FractPanel", .rect = {334, 140, 96, 26},
     .items = FractionDenominatorChoices, .start = 1, .hint = "Select denominator.", .editable = true},
};

const FrameOptions FractionFrame{
    .className = "TFraction",
    .caption = QStringLiteral("Fractions"),
    .helpButton = QStringLiteral("RomanHelpBtn"),
    .cancelButton = QStringLiteral("FractionCloseBtn"),
    .copyButton = QStringLiteral("FractionCopyBtn"),
    .printButton = QStringLiteral("FractionPrintBtn"),
    .clearButton = QStringLiteral("FractionClearBtn"),
    .exitItem = QStringLiteral("FractionPopExit"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls,
               .labelColour = Colour::ConversionText},
    .firstFocus = "DecimalEdit",
};

// The fraction field's key filter: a character typed at the end that is no
// digit, blank or "/" is refused (letters, points and signs vanish again), and
// a doubled blank collapses into one. Deleting is always allowed.
class FractionKeys : public QValidator {
public:
    explicit FractionKeys(QLineEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }
    State validate(QString &input, int &pos) const override
    {
        if (input.size() < m_edit->text().size())
            return Acceptable;
        const QString collapsed = collapseDoubledBlanks(input);
        pos = std::clamp<int>(pos - int(input.size() - collapsed.size()), 0, int(collapsed.size()));
        input = collapsed;
        return fractionTextEndsWell(input) ? Acceptable : Invalid;
    }

private:
    QLineEdit *m_edit;
};

} // namespace

const design::Design &fractionDesign()
{
    return FractionFrame.design;
}

TFraction::TFraction(QWidget *owner)
    : CalculatorFrame(owner, FractionFrame)
{
    onReport(fractionReport);
    auto *fraction = control<QLineEdit>("FractionEdit");
    fraction->setValidator(new FractionKeys(fraction));
    // A denominator chosen stands selected.
    onChange("FracSelect", [this](Sheet &) { selectText("FracSelect"); });
    // Clear puts the focus back on the decimal value.
    onClear([this](Sheet &) { focusControl("DecimalEdit"); });

    onKeyUp("DecimalEdit", fractionOfDecimal);
    onChange("FracSelect", fractionOfDecimal);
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

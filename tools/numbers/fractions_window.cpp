#include "tools/numbers/fractions_window.h"

#include "tools/numbers/fractions.h"

#include "platform/number_format.h"
#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QLineEdit>

namespace velmar::numbers {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    panel("FractPanel", {8, 8, 554, 186}),
    title("Panel1", "Fraction Calculator", {8, 6, 538, 32}, "FractPanel"),
};

constexpr Field Fields[] = {
    {.name = "DecimalEdit", .parent = "FractPanel", .rect = {132, 96, 130, 26}, .decimals = FractionDecimals,
     .hint = "Enter decimal value."},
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
     .hint = "Enter fractional value."},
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
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls},
    .report = fractionReport,
    .firstFocus = "DecimalEdit",
    .labels = LabelColour::ConversionText,
};

} // namespace

TFraction::TFraction(QWidget *owner)
    : CalculatorFrame(owner, FractionFrame)
    , DecimalEdit(field("DecimalEdit"))
    , FractionEdit(control<QLineEdit>("FractionEdit"))
    , FracSelect(control<QComboBox>("FracSelect"))
{
    FractionEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    onKeyUp("DecimalEdit", [this] { DecimalEditKeyUp(); });
    onKeyRelease("FractionEdit", [this](int key) { FractionEditKeyUp(key); });
    connect(FracSelect, &QComboBox::currentTextChanged, this, [this] {
        guarded([this] { DecimalEditKeyUp(); });
        FracSelect->lineEdit()->selectAll();
    });
    onClear([this] {
        FractionEdit->clear();
        DecimalEdit->setFocus();
    });
}

void TFraction::DecimalEditKeyUp()
{
    FractionEdit->setText(decimalToFractionText(DecimalEdit->value(), fractionDenominator(FracSelect->currentText()),
                                                userDecimalSeparator()));
}

void TFraction::FractionEditKeyUp(int key)
{
    QString text = FractionEdit->text();
    // Tabbing into the field (either way) leaves the whole number and the
    // fraction for editing.
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (tab && text.endsWith(QLatin1Char(')'))) {
        text = fractionWithoutRemainder(text);
        FractionEdit->setText(text);
        FractionEdit->setCursorPosition(int(text.size()));
    }
    // A key that neither types nor deletes (Shift, Ctrl, the arrows) changed
    // nothing: the shown fraction and its remainder stay as they are.
    const bool edits = (key > 0 && key < Qt::Key_Escape) || key == Qt::Key_Backspace || key == Qt::Key_Delete;
    if (!tab && !edits)
        return;
    if (text.isEmpty() || text.startsWith(QLatin1Char('/')))
        return;
    // Letters, points and signs typed at the end vanish again.
    if (!fractionTextEndsWell(text)) {
        const int caret = FractionEdit->cursorPosition();
        if (caret > 0) {
            text.remove(caret - 1, 1);
            FractionEdit->setText(text);
            FractionEdit->setCursorPosition(caret - 1);
        }
    }
    const QString collapsed = collapseDoubledBlanks(text);
    if (collapsed != text) {
        const int caret = FractionEdit->cursorPosition();
        FractionEdit->setText(collapsed);
        FractionEdit->setCursorPosition(std::min<int>(caret - int(text.size() - collapsed.size()), int(collapsed.size())));
        text = collapsed;
    }
    const FractionReading r = fractionTextToDecimal(text);
    if (!r.ok) {
        showApplicationError(this, r.error);
        return;
    }
    DecimalEdit->setValue(r.value);
}

void TFraction::resizeEvent(QResizeEvent *event)
{
    CalculatorFrame::resizeEvent(event);
    if (isVisible()) {
        DecimalEdit->show();
        DecimalEdit->setFocus();
    }
}

} // namespace velmar::numbers

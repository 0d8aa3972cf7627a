#include "tools/roman_numerals_window.h"

#include "tools/roman_numerals.h"
#include "tools/tool_fields.h"

#include "core/window_fonts.h"
#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Roman Numerals", {8, 6, 584, 36}),
    panel("Panel1", {8, 48, 584, 334}),
};

constexpr Field Fields[] = {
    {.name = "DecimalEdit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 52, 112, 28},
     .rect = {472, 52, 100, 28}, .decimals = 0, .maxLength = 7, .maxValue = RomanMaximum,
     .hint = "Enter decimal value."},
    {.name = "Decimal2Edit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 124, 112, 28},
     .rect = {472, 124, 100, 28}, .decimals = 0, .maxLength = 7, .maxValue = RomanMaximum,
     .hint = "Enter decimal value."},
    {.name = "DecimalEqualEdit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 196, 112, 28},
     .rect = {472, 196, 100, 28}, .decimals = 0, .kind = Kind::Result, .maxLength = 7},
};

constexpr Note Notes[] = {
    {.name = "Label1",
     .text = "Enter decimal value for conversion to Roman numeral or enter Roman numeral for conversion to decimal "
             "value.",
     .rect = {10, 6, 564, 38}, .parent = "Panel1", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "RomanLabel", .text = "Roman Numeral: ", .rect = {6, 52, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Roman2Label", .text = "Roman Numeral: ", .rect = {6, 124, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "RomanEqualLabel", .text = "Roman Numeral: ", .rect = {6, 196, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Label5", .text = "NOTE: Maximum allowed decimal value is 9,999,999.", .rect = {10, 240, 564, 22},
     .parent = "Panel1", .align = Align::Centre},
    {.name = "Label6", .text = "NOTE: Maximum allowed Roman numeral is mmmmmmmmmcmxcMxCMXCIX.",
     .rect = {10, 264, 564, 22}, .parent = "Panel1", .align = Align::Centre},
    {.name = "Label7", .text = "See help for description of formatting used to show Roman numerals.",
     .rect = {10, 298, 564, 22}, .parent = "Panel1", .colour = Colour::ConversionText, .align = Align::Centre},
};

const FrameOptions RomanFrame{
    .className = "TRomanNum",
    .caption = QStringLiteral("Roman Numerals"),
    .helpButton = QStringLiteral("RomanHelpBtn"),
    .cancelButton = QStringLiteral("RomanCloseBtn"),
    .copyButton = QStringLiteral("RomanCopyBtn"),
    .printButton = QStringLiteral("RomanPrintBtn"),
    .clearButton = QStringLiteral("RomanClearBtn"),
    .exitItem = QStringLiteral("RomanExit"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes},
    .report = romanReport,
    .firstFocus = "DecimalEdit",
    .labels = LabelColour::ConversionText,
};

const QStringList OperationItems = {QStringLiteral("  +"), QStringLiteral("  -"), QStringLiteral("  \u00D7"),
                                    QStringLiteral("  \u00F7")};

QFont timesFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

TRomanNum::TRomanNum(QWidget *owner)
    : CalculatorFrame(owner, RomanFrame)
    , DecimalEdit(field("DecimalEdit"))
    , Decimal2Edit(field("Decimal2Edit"))
    , DecimalEqualEdit(field("DecimalEqualEdit"))
{
    QWidget *panel = control("Panel1");
    RomanEdit = makeLineField(panel, {.name = "RomanEdit", .rect = QRect(126, 52, 224, 28), .maxLength = 30,
                                      .hint = "Enter Roman numeral."});
    Roman2Edit = makeLineField(panel, {.name = "Roman2Edit", .rect = QRect(126, 124, 224, 28), .maxLength = 30,
                                       .hint = "Enter Roman numeral."});
    RomanEqualEdit = makeLineField(panel, {.name = "RomanEqualEdit", .rect = QRect(126, 196, 224, 28),
                                           .maxLength = 30, .readOnly = true});
    for (QLineEdit *roman : {RomanEdit, Roman2Edit, RomanEqualEdit})
        roman->setFont(timesFont(17));
    for (NumericEdit *decimal : {DecimalEdit, Decimal2Edit, DecimalEqualEdit})
        decimal->setFont(timesFont(17));
    setTextColour(RomanEqualEdit, QColor(0, 0, 128));
    setTextColour(DecimalEqualEdit, QColor(0, 0, 128));

    FunctionPick = new QComboBox(panel);
    FunctionPick->setObjectName(QStringLiteral("FunctionPick"));
    FunctionPick->setGeometry(200, 88, 90, 30);
    FunctionPick->setEditable(true);
    FunctionPick->setInsertPolicy(QComboBox::NoInsert);
    FunctionPick->addItems(OperationItems);
    FunctionPick->setToolTip(QStringLiteral("Select the operation to perform."));
    QFont pickFont = arialFont(17, true);
    FunctionPick->setFont(pickFont);
    setTextColour(FunctionPick, Qt::red);
    setTextColour(FunctionPick->lineEdit(), Qt::red);
    FunctionPick->setCurrentIndex(0);

    auto *equals = new QLabel(QStringLiteral("="), panel);
    equals->setObjectName(QStringLiteral("Panel3"));
    equals->setGeometry(200, 160, 90, 30);
    equals->setAlignment(Qt::AlignCenter);
    equals->setFont(arialFont(21, true));
    equals->setFrameStyle(QFrame::Panel | QFrame::Raised);
    equals->setAutoFillBackground(true);
    QPalette red = equals->palette();
    red.setColor(QPalette::Window, Qt::red);
    red.setColor(QPalette::WindowText, Qt::white);
    equals->setPalette(red);

    for (const char *note : {"Label5", "Label6"}) {
        auto *label = control<QLabel>(note);
        label->setFont(timesFont(15, true));
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 128));
        p.setColor(QPalette::WindowText, Qt::yellow);
        label->setPalette(p);
    }

    RomanEdit->setText(QStringLiteral("I"));
    Roman2Edit->setText(QStringLiteral("I"));
    RomanEqualEdit->setText(QStringLiteral("II"));
    DecimalEdit->setValue(1);
    Decimal2Edit->setValue(1);
    DecimalEqualEdit->setValue(2);

    setTabOrder(RomanEdit, DecimalEdit);
    setTabOrder(DecimalEdit, FunctionPick);
    setTabOrder(FunctionPick, Roman2Edit);
    setTabOrder(Roman2Edit, Decimal2Edit);

    onKeyUp({"RomanEdit", "RomanEqualEdit"}, [this] { romanKeyUp(RomanEdit, DecimalEdit); });
    onKeyUp("Roman2Edit", [this] { romanKeyUp(Roman2Edit, Decimal2Edit); });
    onKeyUp({"DecimalEdit", "DecimalEqualEdit"}, [this] { decimalKeyUp(DecimalEdit, RomanEdit); });
    onKeyUp("Decimal2Edit", [this] { decimalKeyUp(Decimal2Edit, Roman2Edit); });
    connect(FunctionPick, &QComboBox::currentTextChanged, this, [this] { guarded([this] { computeResult(); }); });
    onClear([this] {
        DecimalEdit->setValue(1);
        RomanEdit->setText(QStringLiteral("I"));
        Decimal2Edit->setValue(1);
        Roman2Edit->setText(QStringLiteral("I"));
        DecimalEqualEdit->setValue(2);
        RomanEqualEdit->setText(QStringLiteral("II"));
        FunctionPick->setCurrentIndex(0);
        FunctionPick->setEditText(OperationItems.at(0));
    });
}

void TRomanNum::romanKeyUp(QLineEdit *roman, NumericEdit *decimal)
{
    if (roman->text().isEmpty())
        roman->setText(QStringLiteral("I"));
    int caret = roman->cursorPosition();
    const QString kept = keptRomanText(roman->text(), caret);
    if (kept != roman->text()) {
        roman->setText(kept);
        roman->setCursorPosition(caret);
    }
    decimal->setValue(RomanToDecimal(kept));
    computeResult();
}

void TRomanNum::decimalKeyUp(NumericEdit *decimal, QLineEdit *roman)
{
    // A value of 0 becomes 1, also in the field being typed in.
    if (decimal->value() == 0)
        decimal->setText(QStringLiteral("1"));
    roman->setText(DecimalToRoman(int(decimal->value())));
    computeResult();
}

void TRomanNum::computeResult()
{
    if (DecimalEdit->text().isEmpty() || Decimal2Edit->text().isEmpty())
        return;
    const int a = int(DecimalEdit->value());
    const int b = int(Decimal2Edit->value());
    const int index = romanOperationIndex(FunctionPick->currentText());
    const std::optional<RomanOperation> operation =
        index < 0 ? std::nullopt : std::optional<RomanOperation>(RomanOperation(index));
    const RomanResult r = romanResult(a, b, operation, romanLastResult());
    if (r.numeral != RomanTooLarge && r.numeral != RomanDivisionByZero)
        romanLastResult() = r.value;
    DecimalEqualEdit->setValue(r.value);
    RomanEqualEdit->setText(r.numeral);
}

void TRomanNum::resizeEvent(QResizeEvent *event)
{
    CalculatorFrame::resizeEvent(event);
    if (isVisible()) {
        DecimalEdit->show();
        DecimalEdit->setFocus();
    }
}

} // namespace velmar

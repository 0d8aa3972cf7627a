#include "calculators/science/formula_weight_window.h"

#include "calculators/science/formula_weight.h"

#include "core/window_fonts.h"
#include "platform/cp1252.h"

#include <QLineEdit>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Formula Weight Calculator", {8, 6, 595, 36}),
    panel("Panel1", {8, 48, 595, 184}),
};

constexpr Note Notes[] = {
    {.name = "Label1", .text = "Chemical Formula:", .rect = {16, 14, 200, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText},
    {.name = "Label2", .text = "Formula Weight:", .rect = {396, 14, 180, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText},
    {.name = "Label3",
     .text = "Enter Chemical formula using conventional notation.  Formula weight is calculated as the formula is "
             "entered.  Waters of hydration may be entered using period key to enter '\u2022' notation. Follow "
             "capitalization convention for entering elements with two-letter symbols, i.e., Ca for Calcium.",
     .rect = {16, 84, 563, 90}, .parent = "Panel1", .align = Align::Centre},
};

const FrameOptions FormulaWeightFrame{
    .className = "TFormulaWeight",
    .caption = QStringLiteral("Formula Weight"),
    .helpButton = QStringLiteral("RomanHelpBtn"),
    .cancelButton = QStringLiteral("FormulaCloseBtn"),
    .copyButton = QStringLiteral("FormulaCopyBtn"),
    .printButton = QStringLiteral("FormulaPrintBtn"),
    .clearButton = QStringLiteral("FormulaClearBtn"),
    .exitItem = QStringLiteral("ExitPop"),
    .design = {.boxes = Boxes, .notes = Notes},
    .report = formulaWeightReport,
    .firstFocus = "FormulaEdit",
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = QStringLiteral("Chemical"),
};

QLineEdit *makeLine(QWidget *parent, const char *name, const QRect &rect, const QFont &font, const char *hint)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(rect);
    line->setFont(font);
    line->setToolTip(QString::fromUtf8(hint));
    return line;
}

} // namespace

std::optional<QString> runFormulaRoutine(CalculatorFrame *window, QLineEdit *formula)
{
    const QByteArray bytes = toWindows1252(formula->text());
    const int caret = formula->cursorPosition();
    const std::string entered = formulaEntry(bytes.toStdString(), caret);
    if (entered != bytes.toStdString()) {
        formula->setText(fromWindows1252(QByteArray::fromStdString(entered)));
        formula->setCursorPosition(caret);
    }
    const FormulaWeightRun run = formulaWeight(entered);
    if (!run.error.empty()) {
        showApplicationError(window, QString::fromStdString(run.error));
        return std::nullopt;
    }
    return QString::fromStdString(formulaWeightText(run.weight));
}

TFormulaWeight::TFormulaWeight(QWidget *owner)
    : CalculatorFrame(owner, FormulaWeightFrame)
{
    QFont chemical(QStringLiteral("Chemical"));
    chemical.setPixelSize(19);
    FormulaEdit = makeLine(control("Panel1"), "FormulaEdit", QRect(16, 40, 360, 30), chemical, "Enter chemical formula.");
    WtLabel = makeLine(control("Panel1"), "WtLabel", QRect(396, 40, 183, 30), arialFont(19), "Shows formula weight.");
    WtLabel->setReadOnly(true);
    WtLabel->setFocusPolicy(Qt::ClickFocus);
    WtLabel->setText(QStringLiteral("0"));
    for (QLineEdit *line : {FormulaEdit, WtLabel}) {
        QPalette p = line->palette();
        p.setColor(QPalette::Base, Qt::white);
        line->setPalette(p);
    }

    onKeyUp("FormulaEdit", [this] { FormulaEditKeyUp(); });
    onClear([this] {
        FormulaEdit->clear();
        WtLabel->setText(QStringLiteral("0"));
    });
}

void TFormulaWeight::FormulaEditKeyUp()
{
    if (const std::optional<QString> weight = runFormulaRoutine(this, FormulaEdit))
        WtLabel->setText(*weight);
}

} // namespace velmar

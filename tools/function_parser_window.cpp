#include "tools/function_parser_window.h"

#include "tools/function_parser.h"
#include "tools/save_recall_dialog.h"
#include "tools/saved_equations.h"
#include "tools/tool_fields.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmar::tools {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Equation Calculator", {8, 6, 624, 36}),
    group("PreVariableGroup", "Predefined Variables", {8, 154, 300, 258}, nullptr, Fill::ListColour),
    group("UserVariableGroup", "User Defined Variables", {316, 154, 316, 204}, nullptr, Fill::ListColour),
    group("SaveGroup", " Save/Recall Equation ", {316, 362, 316, 50}),
};

#define VELMAR_PRE(L) {.name = "Pre" #L, .label = #L " =", .decimals = 9}
constexpr Field PreLeft[] = {VELMAR_PRE(A), VELMAR_PRE(B), VELMAR_PRE(C), VELMAR_PRE(D),
                             VELMAR_PRE(E), VELMAR_PRE(M), VELMAR_PRE(N)};
constexpr Field PreRight[] = {VELMAR_PRE(O), VELMAR_PRE(P), VELMAR_PRE(Q), VELMAR_PRE(T),
                              VELMAR_PRE(X), VELMAR_PRE(Y), VELMAR_PRE(Z)};
#undef VELMAR_PRE
#define VELMAR_USER(n) {.name = "User" #n, .decimals = 9}
constexpr Field UserValues[] = {VELMAR_USER(1), VELMAR_USER(2), VELMAR_USER(3), VELMAR_USER(4),
                                VELMAR_USER(5), VELMAR_USER(6), VELMAR_USER(7), VELMAR_USER(8)};
#undef VELMAR_USER

constexpr int UserTop = 20;
constexpr int UserStep = 23;

constexpr Column Columns[] = {
    {.parent = "PreVariableGroup", .rows = PreLeft, .top = 22, .step = 33, .height = 24, .fieldX = 40,
     .fieldWidth = 104, .labelX = 4, .labelWidth = 32},
    {.parent = "PreVariableGroup", .rows = PreRight, .top = 22, .step = 33, .height = 24, .fieldX = 188,
     .fieldWidth = 104, .labelX = 152, .labelWidth = 32},
    {.parent = "UserVariableGroup", .rows = UserValues, .top = UserTop, .step = UserStep, .height = 21,
     .fieldX = 162, .fieldWidth = 144},
};

constexpr Note Notes[] = {
    {.name = "ExpressionLabel", .text = "Enter equation:", .rect = {8, 48, 200, 20}},
    {.name = "FunctionLabel", .text = "Select operators:", .rect = {8, 100, 200, 20}},
    {.name = "ParserResultLabel", .text = "Result =", .rect = {414, 122, 64, 26}, .align = Align::Right},
};

constexpr Button Buttons[] = {
    {.name = "ParserSolveBtn", .caption = "Sol&ve", .rect = {318, 120, 86, 30}, .hint = "Solve the equation"},
    {.name = "SaveBtn", .caption = "&Save/Recall", .rect = {60, 18, 196, 26}, .parent = "SaveGroup",
     .hint = "Save or Recall a prior equation"},
};

const FrameOptions ParserFrame{
    .className = "TParserForm",
    .caption = QStringLiteral(" Function Parser"),
    .helpButton = QStringLiteral("ParserHelpBtn"),
    .cancelButton = QStringLiteral("ParserCloseBtn"),
    .copyButton = QStringLiteral("ParserCopyBtn"),
    .printButton = QStringLiteral("ParserPrintBtn"),
    .clearButton = QStringLiteral("ParserClearBtn"),
    .popupMenu = QStringLiteral("ParserPop"),
    .clearHint = QStringLiteral("Clear all variable values"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes, .buttons = Buttons},
    .report = parserReport,
    .firstFocus = "ExpressionEdit",
};

} // namespace

TParserForm::TParserForm(QWidget *owner)
    : CalculatorFrame(owner, ParserFrame)
    , Parser1(std::make_unique<TParser>())
{
    ExpressionEdit = makeLineField(this, {.name = "ExpressionEdit", .rect = QRect(8, 68, 624, 26),
                                          .hint = "Enter equation - see Help for rules",
                                          .alignment = Qt::AlignLeft | Qt::AlignVCenter});
    FunctionSelect = new QComboBox(this);
    FunctionSelect->setObjectName(QStringLiteral("FunctionSelect"));
    FunctionSelect->setGeometry(8, 120, 300, 28);
    FunctionSelect->setMaxVisibleItems(15);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPixelSize(12);
    FunctionSelect->setFont(mono);   // the descriptions stand in one column
    FunctionSelect->addItems(pickerItems());
    FunctionSelect->setCurrentIndex(-1);

    ParserResult = new QLabel(this);
    ParserResult->setObjectName(QStringLiteral("ParserResult"));
    ParserResult->setGeometry(484, 120, 148, 30);
    ParserResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ParserResult->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ParserResult->setToolTip(QStringLiteral("View the result"));
    ParserResult->setAutoFillBackground(true);
    QPalette result = ParserResult->palette();
    result.setColor(QPalette::Window, Qt::white);
    result.setColor(QPalette::WindowText, QColor(0, 128, 0));
    ParserResult->setPalette(result);
    QFont resultFont = ParserResult->font();
    resultFont.setBold(true);
    ParserResult->setFont(resultFont);

    QWidget *userGroup = control("UserVariableGroup");
    for (int row = 0; row < UserRowCount; ++row) {
        const int top = UserTop + row * UserStep;
        const QByteArray name = QStringLiteral("UserL%1").arg(row + 1).toLatin1();
        QLineEdit *edit = makeLineField(userGroup, {.name = name.constData(), .rect = QRect(8, top, 134, 21),
                                                    .alignment = Qt::AlignLeft | Qt::AlignVCenter});
        edit->setText(defaultUserName(row));
        edit->installEventFilter(this);
        UserL[std::size_t(row)] = edit;
        auto *equals = new QLabel(QStringLiteral("="), userGroup);
        equals->setObjectName(QStringLiteral("UserEquals%1").arg(row + 1));
        equals->setGeometry(144, top, 16, 21);
        equals->setAlignment(Qt::AlignCenter);
        onKeyUp(name.constData(), [this, row] { userNameKeyUp(row); });
    }
    for (const char *save : {"SaveGroup", "SaveBtn"})
        control(save)->setProperty("helpContext", SaveRecallHelpContext);

    auto *solve = control<QPushButton>("ParserSolveBtn");
    solve->setDefault(true);   // Enter solves
    onClick("ParserSolveBtn", [this] { ParserSolveBtnClick(); });
    onClick("SaveBtn", [this] { SaveBtnClick(); });
    connect(FunctionSelect, &QComboBox::activated, this, &TParserForm::FunctionSelectChange);
    connect(ExpressionEdit, &QLineEdit::cursorPositionChanged, this,
            [this](int, int now) { ExpressionCaret = now; });
    onClear([this] { ParserResult->clear(); });

    // Reading order: formula, picker, Solve, the predefined fields, the names and
    // values, Save/Recall, then the button row.
    QList<QWidget *> order = {ExpressionEdit, FunctionSelect, solve};
    for (const Field &f : PreLeft)
        order << field(f.name);
    for (const Field &f : PreRight)
        order << field(f.name);
    for (int row = 0; row < UserRowCount; ++row)
        order << UserL[std::size_t(row)] << field(UserValues[row].name);
    order << control("SaveBtn") << button(FrameButton::Clear);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

TParserForm::~TParserForm() = default;

void TParserForm::ParserSolveBtnClick()
{
    ParserInputs in;
    in.formula = ExpressionEdit->text();
    for (int i = 0; i < PredefinedCount; ++i) {
        const QByteArray name = QByteArray("Pre") + PredefinedLetters[i];
        in.predefined[std::size_t(i)] = double(field(name.constData())->value());
    }
    for (int row = 0; row < UserRowCount; ++row) {
        in.names[std::size_t(row)] = UserL[std::size_t(row)]->text();
        in.values[std::size_t(row)] = double(field(UserValues[row].name)->value());
    }
    const SolveOutcome o = solveEquation(*Parser1, in);
    switch (o.kind) {
    case SolveOutcome::TooLong:
        messages().show(this, {MessageKind::Error, QStringLiteral("Velmar"), o.message, QMessageBox::Ok});
        ParserResult->clear();
        break;
    case SolveOutcome::Failed:
        // The result of another formula never stays beside this one's error.
        ParserResult->clear();
        showApplicationError(this, o.message);
        break;
    case SolveOutcome::Solved:
        ParserResult->setText(o.result);
        break;
    }
}

void TParserForm::FunctionSelectChange(int index)
{
    const QString item = FunctionSelect->itemText(index);
    if (item.isEmpty())
        return;
    const Insertion i = insertTemplate(ExpressionEdit->text(), ExpressionCaret, pickerTemplateOf(item));
    ExpressionEdit->setText(i.text);
    ExpressionEdit->setFocus();
    ExpressionEdit->setCursorPosition(i.caret);
}

void TParserForm::userNameKeyUp(int row)
{
    QLineEdit *edit = UserL[std::size_t(row)];
    setTextKeepingCaret(edit, filterUserName(edit->text()));
}

void TParserForm::userNameExit(int row)
{
    QLineEdit *edit = UserL[std::size_t(row)];
    if (!isPredefinedName(edit->text()))
        return;
    edit->setText(defaultUserName(row));
    showPlainMessage(this, PredefinedNameWarning);
}

void TParserForm::SaveBtnClick()
{
    TSaveRecallDlg dialog(this, ExpressionEdit, UserL, parserIniPath());
    dialog.exec();
}

bool TParserForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        for (int row = 0; row < UserRowCount; ++row)
            if (watched == UserL[std::size_t(row)])
                userNameExit(row);
    return CalculatorFrame::eventFilter(watched, event);
}

} // namespace velmar::tools

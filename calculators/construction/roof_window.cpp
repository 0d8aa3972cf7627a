#include "calculators/construction/roof_window.h"

#include "calculators/construction/construction_pictures.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Angle/Pitch of Roof", {8, 4, 624, 30}),
    panel("Panel3", {8, 168, 150, 226}),
    panel("Panel1", {164, 40, 468, 354}),
    group("GroupBox1", " Rise ", {6, 4, 224, 208}, "Panel1"),
    group("GroupBox2", " Run ", {238, 4, 224, 208}, "Panel1"),
    group("GroupBox5", " Angle of Roof ", {6, 216, 456, 132}, "Panel1"),
    group("GroupBox3", " Angle - Degrees from Horizontal ", {6, 18, 218, 108}, "GroupBox5"),
    group("GroupBox4", " Angle - Degrees from Vertical ", {232, 18, 218, 108}, "GroupBox5"),
};

constexpr Field RiseRows[] = {
    {.name = "RiIn", .label = "Inches, In.:", .hint = "Enter the rise of roof in inches"},
    {.name = "RiFt", .label = "Feet, ft.:", .hint = "Enter the rise of roof in feet"},
    {.name = "RiCm", .label = "Centimeters, cm:", .hint = "Enter the rise of roof in centimeters"},
    {.name = "RiM", .label = "Meters, m:", .hint = "Enter the rise of roof in meters"},
};
constexpr Field RunRows[] = {
    {.name = "RuIn", .label = "Inches, In.:", .hint = "Enter the run of roof in inches"},
    {.name = "RuFt", .label = "Feet, ft.:", .hint = "Enter the run of roof in feet"},
    {.name = "RuCm", .label = "Centimeters, cm:", .hint = "Enter the run of roof in centimeters"},
    {.name = "RuM", .label = "Meters, m:", .hint = "Enter the run of roof in meters"},
};
constexpr Field HorizontalRows[] = {
    {.name = "AfHDeg", .label = "Degrees, \u00B0 :", .decimals = 0,
     .hint = "Enter the degrees of the angle of the roof from horizontal"},
    {.name = "AfHMin", .label = "Minutes, ' :", .decimals = 0,
     .hint = "Enter the minutes of the angle of the roof from horizontal"},
    {.name = "AfHDecDeg", .label = "Degrees (decimal) :",
     .hint = "Enter the angle of the roof from horizontal in decimal degrees"},
};
constexpr Field VerticalRows[] = {
    {.name = "AfVDeg", .label = "Degrees, \u00B0 :", .decimals = 0,
     .hint = "Enter the degrees of the angle of the roof from vertical"},
    {.name = "AfVMin", .label = "Minutes, ' :", .decimals = 0,
     .hint = "Enter the minutes of the angle of the roof from vertical"},
    {.name = "AfVDecDeg", .label = "Degrees (decimal) :",
     .hint = "Enter the angle of the roof from vertical in decimal degrees"},
};
// Whole feet of the fractional notation; the inches beside them are free text.
constexpr Field WholeFeet[] = {
    {.name = "RiFrFt", .parent = "GroupBox1", .label = "Feet, ft.:", .labelRect = {6, 152, 56, 18},
     .rect = {6, 172, 56, 24}, .decimals = 0, .hint = "Enter whole number of feet of rise in roof"},
    {.name = "RuFrFt", .parent = "GroupBox2", .label = "Feet, ft.:", .labelRect = {6, 152, 56, 18},
     .rect = {6, 172, 56, 24}, .decimals = 0, .hint = "Enter whole number of feet of run in roof"},
};

constexpr Column Columns[] = {
    {.parent = "GroupBox1", .rows = RiseRows, .top = 20, .step = 28, .height = 24, .fieldX = 120, .fieldWidth = 96,
     .labelX = 6, .labelWidth = 110},
    {.parent = "GroupBox2", .rows = RunRows, .top = 20, .step = 28, .height = 24, .fieldX = 120, .fieldWidth = 96,
     .labelX = 6, .labelWidth = 110},
    {.parent = "GroupBox3", .rows = HorizontalRows, .top = 20, .step = 28, .height = 24, .fieldX = 128,
     .fieldWidth = 82, .labelX = 6, .labelWidth = 118},
    {.parent = "GroupBox4", .rows = VerticalRows, .top = 20, .step = 28, .height = 24, .fieldX = 128,
     .fieldWidth = 82, .labelX = 6, .labelWidth = 118},
};

constexpr Note Notes[] = {
    {.name = "RiseFractionNote", .text = "Fractional Notation:", .rect = {6, 134, 150, 18}, .parent = "GroupBox1"},
    {.name = "RunFractionNote", .text = "Fractional Notation:", .rect = {6, 134, 150, 18}, .parent = "GroupBox2"},
    {.name = "RiseInchesLabel", .text = "Inches, In.:", .rect = {68, 152, 74, 18}, .parent = "GroupBox1"},
    {.name = "RiseRemainderLabel", .text = "(remainder)", .rect = {142, 152, 78, 18}, .parent = "GroupBox1"},
    {.name = "RunInchesLabel", .text = "Inches, In.:", .rect = {68, 152, 74, 18}, .parent = "GroupBox2"},
    {.name = "RunRemainderLabel", .text = "(remainder)", .rect = {142, 152, 78, 18}, .parent = "GroupBox2"},
    {.name = "Label13",
     .text = "Enter data in two of the three groups.  Remaining group is automatically calculated when data is "
             "entered in second group.\n\nClear between calculations.",
     .rect = {4, 4, 142, 146}, .parent = "Panel3", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "Label22", .text = "Calculate fractional values to the nearest:", .rect = {4, 152, 142, 38},
     .parent = "Panel3", .colour = Colour::Blue, .align = Align::TopLeft},
};

const FrameOptions RoofFrame{
    .className = "TRoofDlg",
    .caption = QStringLiteral("Angle/Pitch of Roof"),
    .helpButton = QStringLiteral("RoofHelpBtn"),
    .cancelButton = QStringLiteral("RoofCloseBtn"),
    .copyButton = QStringLiteral("RoofCopyBtn"),
    .printButton = QStringLiteral("RoofPrint"),
    .clearButton = QStringLiteral("RoofClearBtn"),
    .design = {.boxes = Boxes, .fields = WholeFeet, .columns = Columns, .notes = Notes},
    .report = roofReport,
    .firstFocus = "RiIn",
    .focusWhen = FocusWhen::EveryActivation,
};

constexpr const char *NumericNames[] = {"RiIn",   "RiFt",   "RiCm",      "RiM",    "RuIn",   "RuFt",     "RuCm",
                                        "RuM",    "AfHDeg", "AfHMin",    "AfHDecDeg", "AfVDeg", "AfVMin", "AfVDecDeg"};

} // namespace

TRoofDlg::TRoofDlg(QWidget *owner)
    : CalculatorFrame(owner, RoofFrame)
    , m_binding(this, &m_roof.sheet)
{
    auto fractionEdit = [this](const char *group, const char *name, const char *hint) {
        auto *edit = new QLineEdit(control(group));
        edit->setObjectName(QString::fromLatin1(name));
        edit->setToolTip(QString::fromLatin1(hint));
        edit->setGeometry(68, 172, 150, 24);
        return edit;
    };
    RiFrIn = fractionEdit("GroupBox1", "RiFrIn", "Enter the inches of rise of the roof in fractional notation");
    RuFrIn = fractionEdit("GroupBox2", "RuFrIn", "Enter the inches of run of the roof in fractional notation");
    QWidget::setTabOrder(field("RiFrFt"), RiFrIn);
    QWidget::setTabOrder(field("RuFrFt"), RuFrIn);

    FracSelect = new QComboBox(control("Panel3"));
    FracSelect->setObjectName(QStringLiteral("FracSelect"));
    FracSelect->setToolTip(QStringLiteral("Select the format of fractional notation"));
    FracSelect->setEditable(true);
    FracSelect->setInsertPolicy(QComboBox::NoInsert);   // Enter adds no precision of its own
    FracSelect->addItems(fractionPrecisions());
    FracSelect->setCurrentText(QStringLiteral("1/64"));
    FracSelect->setGeometry(4, 194, 142, 24);
    QFont bold = control("Label22")->font();
    bold.setBold(true);
    control("Label22")->setFont(bold);

    auto *picture = new construction::RoofPicture(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(8, 40, 125, 125);

    for (const char *name : NumericNames)
        onKeyUp(name, [this, name] { run([this, name] {
            if (!m_roof.keyUp(QString::fromLatin1(name)))
                messages().show(this, {MessageKind::Warning, QStringLiteral("Velmar"),
                                       QString::fromLatin1(RoofVerticalMessage), QMessageBox::Ok});
        }); });
    onKeyRelease("RiFrIn", [this](int key) { fractionKeyUp(RoofSide::Rise, key); });
    onKeyRelease("RiFrFt", [this](int key) { fractionKeyUp(RoofSide::Rise, key); });
    onKeyRelease("RuFrIn", [this](int key) { fractionKeyUp(RoofSide::Run, key); });
    onKeyRelease("RuFrFt", [this](int key) { fractionKeyUp(RoofSide::Run, key); });
    onClear([this] {
        m_roof.clear();
        RiFrIn->clear();
        RuFrIn->clear();
    });
}

void TRoofDlg::run(const std::function<void()> &work)
{
    m_binding.pull();
    m_roof.riseFraction = RiFrIn->text();
    m_roof.runFraction = RuFrIn->text();
    m_roof.denominator = roofFractionDenominator(FracSelect->currentText());
    work();
    m_binding.push();
    if (RiFrIn->text() != m_roof.riseFraction)
        RiFrIn->setText(m_roof.riseFraction);
    if (RuFrIn->text() != m_roof.runFraction)
        RuFrIn->setText(m_roof.runFraction);
}

void TRoofDlg::fractionKeyUp(RoofSide side, int key)
{
    QLineEdit *edit = side == RoofSide::Rise ? RiFrIn : RuFrIn;
    run([&] {
        RoofFractionText typed{edit->text(), edit->cursorPosition()};
        QString error;
        m_roof.fractionKeyUp(side, key == Qt::Key_Tab, typed, &error);
        (side == RoofSide::Rise ? m_roof.riseFraction : m_roof.runFraction) = typed.text;
        if (typed.text != edit->text()) {
            edit->setText(typed.text);
            edit->setCursorPosition(typed.caret);
        }
        if (!error.isEmpty())
            showApplicationError(this, error);
    });
}

} // namespace velmar

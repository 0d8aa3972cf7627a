#include "reference/gauges/tap_drill_fit_window.h"

#include "reference/gauges/drills.h"
#include "reference/gauges/gauge_file.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>
#include <utility>

namespace velmar::gauges {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("DrillFitTitle", "Calculate Tap Drill Fit", {8, 6, 592, 36}),
    panel("Panel1", {8, 48, 592, 300}),
    group("EnglishGroup", " Imperial ", {8, 6, 284, 146}, "Panel1", Fill::ListColour),
    group("MetricGroup", " Metric ", {300, 6, 284, 146}, "Panel1", Fill::ListColour),
    group("GroupBox1", " Closest Drill Bit Sizes ", {8, 158, 284, 134}, "Panel1", Fill::ListColour),
    group("GroupBox2", " Drill Bit Designation ", {300, 158, 284, 134}, "Panel1", Fill::ListColour),
};

constexpr Field ImperialRows[] = {
    {.name = "ODEdit", .label = "Outside Diameter, in.:", .decimals = 4,
     .hint = "Enter outside diameter of fastener in inches"},
    {.name = "TpIEdit", .label = "Threads per Inch:", .decimals = 1, .hint = "Enter threads per inch for fastener"},
    {.name = "FTEdit", .label = "% Full Thread:", .decimals = 2, .hint = "Enter % full thread desired"},
    {.name = "DSEdit", .label = "Drill Size Required, in.:", .decimals = 4,
     .hint = "Enter drill bit size required in inches"},
};
constexpr Field MetricRows[] = {
    {.name = "ODmmEdit", .label = "Outside Diameter, mm.:", .decimals = 3,
     .hint = "Enter outside of fastener in millimeters"},
    {.name = "TpMMEdit", .label = "Threads per millimeter:", .decimals = 3,
     .hint = "Enter threads per millimeter for fastener"},
    {.name = "FTmmEdit", .label = "% Full Thread:", .decimals = 2, .hint = "Enter % full thread desired"},
    {.name = "DSmmEdit", .label = "Drill Size Required, mm.:", .decimals = 3,
     .hint = "Enter drill bit size required in millimeters"},
};
constexpr Field ClosestRows[] = {
    {.name = "SmallInEdit", .label = "Smaller, in.:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read closest Imperial size drill bit in inches"},
    {.name = "LargeInEdit", .label = "Larger, in.:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read closest Imperial size drill bit in inches"},
    {.name = "SmallMmEdit", .label = "Smaller, mm:", .decimals = 3, .kind = Kind::Result,
     .hint = "Read closest Imperial size drill bit in millimeters"},
    {.name = "LargeMmEdit", .label = "Larger, mm:", .decimals = 3, .kind = Kind::Result,
     .hint = "Read closest Imperial size drill bit in millimeters"},
};

constexpr Column Columns[] = {
    {.parent = "EnglishGroup", .rows = ImperialRows, .top = 24, .step = 29, .height = 24, .fieldX = 172,
     .fieldWidth = 100, .labelX = 6, .labelWidth = 162},
    {.parent = "MetricGroup", .rows = MetricRows, .top = 24, .step = 29, .height = 24, .fieldX = 172,
     .fieldWidth = 100, .labelX = 6, .labelWidth = 162},
    {.parent = "GroupBox1", .rows = ClosestRows, .top = 24, .step = 26, .height = 24, .fieldX = 172,
     .fieldWidth = 100, .labelX = 6, .labelWidth = 162},
};

constexpr Note Notes[] = {
    {.name = "Label9",
     .text = " Enter three known values in a group to calculate fourth value.  Values in second group will be "
             "calculated automatically.  C&lear between calculations.",
     .rect = {8, 354, 592, 44}, .colour = Colour::Blue, .align = Align::Centre},
};

const FrameOptions DrillFitFrame{
    .className = "TDrillFit",
    .caption = QStringLiteral("Tap Drill Fit"),
    .helpButton = QStringLiteral("DrillSizeHelp"),
    .cancelButton = QStringLiteral("DrillSizeCloseBtn"),
    .homeButton = QStringLiteral("DrillSizeHomeBtn"),
    .copyButton = QStringLiteral("DrillSizeCopyBtn"),
    .printButton = QStringLiteral("DrillSizePrint"),
    .clearButton = QStringLiteral("DrillSizeClearBtn"),
    .exitItem = QStringLiteral("TapDrillExit"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = tapDrillFitReport,
    .firstFocus = "ODEdit",
    .altOnlyAccelerators = false,
};

constexpr long double NoValue = std::numeric_limits<long double>::quiet_NaN();

} // namespace

// One quantity as typed in one of its two fields.
struct TDrillFit::Quantity {
    NumericEdit *twin;
    long double twinFactor;   // twin := value * factor
    long double limit;        // 0: none
    const QString *overLimit;
    bool TapEntered::*flag;
};

TDrillFit::TDrillFit(QWidget *owner)
    : CalculatorFrame(owner, DrillFitFrame)
    , ODEdit(field("ODEdit"))
    , TpIEdit(field("TpIEdit"))
    , FTEdit(field("FTEdit"))
    , DSEdit(field("DSEdit"))
    , ODmmEdit(field("ODmmEdit"))
    , TpMMEdit(field("TpMMEdit"))
    , FTmmEdit(field("FTmmEdit"))
    , DSmmEdit(field("DSmmEdit"))
    , SmallInEdit(field("SmallInEdit"))
    , LargeInEdit(field("LargeInEdit"))
    , SmallMmEdit(field("SmallMmEdit"))
    , LargeMmEdit(field("LargeMmEdit"))
{
    // The designations: read-only text fields.
    struct Bit {
        const char *name, *label, *hint;
        int y;
    };
    const Bit bits[] = {
        {"SmallerBit", "Smaller Bit Designation:", "Read smaller bit designation", 34},
        {"LargerBit", "Larger Bit Designation:", "Read larger bit designation", 78},
    };
    QWidget *group = control("GroupBox2");
    for (const Bit &b : bits) {
        auto *label = new QLabel(QString::fromLatin1(b.label), group);
        label->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Label"));
        label->setGeometry(6, b.y, 162, 24);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QString::fromLatin1(b.name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setToolTip(QString::fromLatin1(b.hint));
        edit->setGeometry(172, b.y, 100, 24);
        (b.name[0] == 'S' ? SmallerBit : LargerBit) = edit;
    }

    // No Home: the row is Clear, Print, Copy, Cancel, Help.
    button(FrameButton::Home)->hide();
    QPushButton *row[] = {button(FrameButton::Clear), button(FrameButton::Print), button(FrameButton::Copy),
                          button(FrameButton::Cancel), button(FrameButton::Help)};
    const int gap = (designSize().width() - 5 * ButtonWidth) / 6;
    const int top = designSize().height() - ButtonHeight - ButtonBottomMargin;
    for (int i = 0; i < 5; ++i)
        row[i]->setGeometry(gap + i * (ButtonWidth + gap), top, ButtonWidth, ButtonHeight);

    const long double mm = MillimetresPerInch;
    const Quantity quantities[] = {
        {ODmmEdit, mm, LargestInches, &OverThreeInches, &TapEntered::diameter},
        {TpMMEdit, 1 / mm, 0, nullptr, &TapEntered::threads},
        {FTmmEdit, 1, 0, nullptr, &TapEntered::fullThread},
        {DSmmEdit, mm, LargestInches, &OverThreeInches, &TapEntered::drillSize},
        {ODEdit, 1 / mm, LargestMillimetres, &OverMillimetres, &TapEntered::diameter},
        {TpIEdit, mm, 0, nullptr, &TapEntered::threads},
        {FTEdit, 1, 0, nullptr, &TapEntered::fullThread},
        {DSEdit, 1 / mm, LargestMillimetres, &OverMillimetres, &TapEntered::drillSize},
    };
    const char *names[] = {"ODEdit", "TpIEdit", "FTEdit", "DSEdit", "ODmmEdit", "TpMMEdit", "FTmmEdit", "DSmmEdit"};
    for (int i = 0; i < 8; ++i) {
        const Quantity q = quantities[i];
        NumericEdit *edit = field(names[i]);
        onKeyRelease(names[i], [this, q, edit](int key) { typed(q, edit, key); });
    }

    // The note names Clear with its accelerator underlined, as the button does.
    auto *note = control<QLabel>("Label9");
    note->setTextFormat(Qt::RichText);
    note->setText(note->text().toHtmlEscaped().replace(QStringLiteral("C&amp;lear"), QStringLiteral("C<u>l</u>ear")));

    onClear([this] {
        SmallerBit->clear();
        LargerBit->clear();
        m_entered = {};
        m_refused = false;
    });
}

void TDrillFit::typed(const Quantity &q, NumericEdit *edit, int key)
{
    const long double value = edit->value();
    if (q.limit > 0 && value > q.limit)
        messages().show(this, {MessageKind::Warning, TapDrillSizingCaption, *q.overLimit, QMessageBox::Ok});
    q.twin->setValue(value * q.twinFactor);
    if (keyEntersValue(key))
        m_entered.*q.flag = true;
    Calc();
}

void TDrillFit::Calc()
{
    const TapValues v{ODEdit->value(), TpIEdit->value(), FTEdit->value(), DSEdit->value()};
    const TapSolution s = solveTapDrill(v, m_entered);
    NumericEdit *result = nullptr;
    NumericEdit *twin = nullptr;
    long double factor = 1;
    switch (s.solved) {
    case TapUnknown::None:
        return;
    case TapUnknown::DrillSize:
        result = DSEdit, twin = DSmmEdit, factor = MillimetresPerInch;
        break;
    case TapUnknown::FullThread:
        result = FTEdit, twin = FTmmEdit;
        break;
    case TapUnknown::Threads:
        result = TpIEdit, twin = TpMMEdit, factor = 1 / MillimetresPerInch;
        break;
    case TapUnknown::Diameter:
        result = ODEdit, twin = ODmmEdit, factor = MillimetresPerInch;
        break;
    }
    if (!s.refusal.isEmpty()) {
        result->setValue(0);
        twin->setValue(0);
        if (!std::exchange(m_refused, true))
            messages().show(this, {MessageKind::Warning, TapDrillSizingCaption, s.refusal, QMessageBox::Ok});
        if (s.solved == TapUnknown::DrillSize) {
            clearClosestDrills();
            return;
        }
    } else {
        m_refused = false;
        result->setValue(s.value);
        // The twin follows the value the field shows.
        twin->setValue(result->value() * factor);
    }
    SetSizes();
}

void TDrillFit::clearClosestDrills()
{
    for (NumericEdit *edit : {SmallInEdit, LargeInEdit, SmallMmEdit, LargeMmEdit})
        edit->setValue(NoValue);
    SmallerBit->clear();
    LargerBit->clear();
}

void TDrillFit::SetSizes()
{
    ClosestDrills found;
    try {
        found = closestDrills(gaugeFilePath(), DSEdit->value());
    } catch (const GaugeFileError &e) {
        showApplicationError(this, e.message());
        return;
    }
    SmallInEdit->setValue(found.smaller);
    SmallMmEdit->setValue(SmallInEdit->value() * MillimetresPerInch);
    SmallerBit->setText(found.smallerBit);
    if (found.largerFound) {
        LargeInEdit->setValue(found.larger);
        LargeMmEdit->setValue(LargeInEdit->value() * MillimetresPerInch);
    } else {
        // Larger than every drill of the file: no larger drill to show.
        LargeInEdit->setValue(NoValue);
        LargeMmEdit->setValue(NoValue);
    }
    LargerBit->setText(found.largerBit);
}

} // namespace velmar::gauges

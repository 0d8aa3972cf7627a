#include "calculators/science/sound_level_window.h"

#include "calculators/science/science_window_support.h"

#include "platform/numeric_edit.h"

#include <QEvent>
#include <QLabel>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("SoundTitle", "Sound Level", {8, 6, 490, 36}),
    panel("Panel2", {8, 48, 490, 334}),
    group("PowerGroup", " Power of Sound ", {8, 6, 232, 96}, "Panel2"),
    group("DistanceGroup", " Distance from Sound Source ", {248, 6, 234, 164}, "Panel2"),
    group("DecibelGroup", " Relative Sound Intensity ", {8, 108, 232, 96}, "Panel2"),
    group("GroupBox1", " Sound Intensity ", {8, 212, 474, 58}, "Panel2"),
};

constexpr Field PowerRows[] = {
    {.name = "WattsEdit", .label = "Watts, W:", .decimals = 6, .hint = "Enter sound power in watts."},
    {.name = "KilowattsEdit", .label = "Kilowatts, kW:", .decimals = 6, .hint = "Enter sound power in kilowatts."},
};
constexpr Field DistanceRows[] = {
    {.name = "MeterEdit", .label = "Meters, m:", .decimals = 6, .hint = "Enter meters from sound source."},
    {.name = "KilometersEdit", .label = "Kilometers, km:", .decimals = 6, .hint = "Enter kilometers from sound source."},
    {.name = "FeetEdit", .label = "Feet, ft.:", .decimals = 6, .hint = "Enter feet from sound source."},
    {.name = "YardsEdit", .label = "Yards, yd.:", .decimals = 6, .hint = "Enter yards from sound source."},
};
constexpr Field LevelRows[] = {
    {.name = "DecibelsEdit", .label = "decibels, dB:", .decimals = 6, .hint = "Enter relative sound intensity in decibels."},
    {.name = "belsEdit", .label = "bels:", .decimals = 7, .hint = "Enter relative sound intensity in bels."},
};
constexpr Field Fields[] = {
    {.name = "WattsperMeterEdit", .parent = "GroupBox1", .label = "Watts per square meter, W/m\u00b2 :",
     .labelRect = {8, 24, 240, 24}, .rect = {256, 24, 130, 24}, .decimals = 6, .kind = Kind::Result,
     .hint = "Calculated field."},
};
constexpr Column Columns[] = {
    {.parent = "PowerGroup", .rows = PowerRows, .top = 26, .step = 32, .height = 24, .fieldX = 106, .fieldWidth = 116,
     .labelX = 6, .labelWidth = 96},
    {.parent = "DistanceGroup", .rows = DistanceRows, .top = 26, .step = 32, .height = 24, .fieldX = 108,
     .fieldWidth = 116, .labelX = 6, .labelWidth = 98},
    {.parent = "DecibelGroup", .rows = LevelRows, .top = 26, .step = 32, .height = 24, .fieldX = 106,
     .fieldWidth = 116, .labelX = 6, .labelWidth = 96},
};
constexpr Note Notes[] = {
    {.name = "Label6", .text = "Enter two known values.", .rect = {248, 178, 234, 22}, .parent = "Panel2",
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Label7", .text = "Clear between calculations.", .rect = {248, 196, 234, 16}, .parent = "Panel2",
     .colour = Colour::Blue, .align = Align::Centre},
};

const FrameOptions SoundFrame{
    .className = "TSoundDlg",
    .caption = QStringLiteral("Sound"),
    .helpButton = QStringLiteral("SoundHelp"),
    .cancelButton = QStringLiteral("SoundClose"),
    .copyButton = QStringLiteral("SoundCopy"),
    .printButton = QStringLiteral("SoundPrint"),
    .clearButton = QStringLiteral("SoundClearBtn"),
    .exitCaption = QStringLiteral("&Exit"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes},
    .report = soundReport,
    .firstFocus = "WattsEdit",
};

bool ignoredKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control
           || key == Qt::Key_Alt;
}

} // namespace

TSoundDlg::TSoundDlg(QWidget *owner)
    : CalculatorFrame(owner, SoundFrame)
{
    m_problem = addProblemLine(control("Panel2"), QStringLiteral("SoundProblem"), QRect(8, 278, 474, 44));
    for (int f = SoundWatts; f <= SoundBels; ++f)
        onKeyRelease(SoundFieldNames[f], [this, f](int key) { entry(SoundField(f), key); });
    onKeyRelease("WattsperMeterEdit", [this](int key) { entry(SoundBels, key); });
    onClear([this] {
        soundClear(m_state);
        m_problem->clear();
        field("WattsEdit")->setFocus();
    });
}

void TSoundDlg::entry(SoundField f, int key)
{
    if (ignoredKey(key))
        return;
    SoundState s = m_state;
    for (int i = 0; i < SoundFieldCount; ++i)
        s.value[i] = readShown(field(SoundFieldNames[i]));
    const SoundOutcome o = soundEntry(s, f, s.value[f]);
    showValues(s, o);
    if (o.cleared)
        field("WattsEdit")->setFocus();
}

void TSoundDlg::showValues(const SoundState &s, const SoundOutcome &o)
{
    for (int i = 0; i < SoundFieldCount; ++i) {
        NumericEdit *edit = field(SoundFieldNames[i]);
        if (edit->hasFocus() && !o.cleared)
            continue;   // the field being typed in keeps its text
        edit->setValue(s.value[i]);
    }
    m_state = s;
    m_problem->setText(o.problem);
}

bool TSoundDlg::event(QEvent *e)
{
    // Each activation starts a new calculation: no group counts as entered.
    if (e->type() == QEvent::WindowActivate)
        m_state.powerEntered = m_state.distanceEntered = m_state.levelEntered = false;
    return CalculatorFrame::event(e);
}

} // namespace velmar

#include "calculators/household/calories_burned_window.h"

#include "calculators/household/health_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace velmar::health {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Caloric Consumption", {8, 6, 515, 36}),
    panel("Panel2", {8, 48, 515, 328}),
    group("TypeGroup", " Type of Exercise ", {8, 8, 497, 58}, "Panel2"),
    group("WeightGroup", " Your Weight ", {8, 74, 245, 154}, "Panel2"),
    group("TimeGroup", " Exercise Time ", {261, 74, 244, 90}, "Panel2"),
    group("EnergyGroup", " Energy Consumption ", {261, 172, 244, 90}, "Panel2"),
    group("CalcTypeBox", " Calculation Type ", {8, 236, 245, 84}, "Panel2"),
};

constexpr Field WeightRows[] = {
    {.name = "PoundEdit", .decimals = 1, .unit = "pounds, lbs (avdp.)"},
    {.name = "KiloEdit", .decimals = 2, .unit = "kilograms, kg"},
    {.name = "OunceEdit", .decimals = 0, .unit = "ounces, oz (avdp.)"},
    {.name = "GramEdit", .decimals = 1, .unit = "grams, g"},
};
constexpr Field TimeRows[] = {
    {.name = "HoursEdit", .decimals = 2, .unit = "hours, hr"},
    {.name = "MinutesEdit", .decimals = 0, .unit = "minutes, min"},
};
constexpr Field EnergyRows[] = {
    {.name = "CalEdit", .decimals = 0, .unit = "Calories (burned), Cal"},
    {.name = "kJEdit", .decimals = 0, .unit = "kilojoules (burned), kJ"},
};
constexpr Column Columns[] = {
    {.parent = "WeightGroup", .rows = WeightRows, .top = 24, .step = 32, .height = 24, .fieldX = 8,
     .fieldWidth = 92, .unitX = 106, .unitWidth = 134},
    {.parent = "TimeGroup", .rows = TimeRows, .top = 24, .step = 32, .height = 24, .fieldX = 8, .fieldWidth = 80,
     .unitX = 94, .unitWidth = 146},
    {.parent = "EnergyGroup", .rows = EnergyRows, .top = 24, .step = 32, .height = 24, .fieldX = 8,
     .fieldWidth = 80, .unitX = 94, .unitWidth = 146},
};

constexpr Note Notes[] = {
    {.name = "NoActivityLabel", .text = "", .rect = {261, 270, 244, 50}, .parent = "Panel2",
     .align = Align::Centre},
};

const FrameOptions CalBurnFrame{
    .className = "TCalBurnDlg",
    .caption = QStringLiteral("Calorie Burning"),
    .helpButton = QStringLiteral("CalBurnHelpBtn"),
    .cancelButton = QStringLiteral("CalBurnCancelBtn"),
    .copyButton = QStringLiteral("CalBurnCopyBtn"),
    .printButton = QStringLiteral("CalBurnPrintBtn"),
    .clearButton = QStringLiteral("CalBurnClearBtn"),
    .copyHint = QStringLiteral("Copy caloric consumption data to clipboard and file"),
    .printHint = QStringLiteral("Print caloric consumption data"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = caloriesBurnedReport,
    .firstFocus = "TypeBox",
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TCalBurnDlg::TCalBurnDlg(QWidget *owner)
    : CalculatorFrame(owner, CalBurnFrame)
    , NoActivityLabel(control<QLabel>("NoActivityLabel"))
{
    QStringList names;
    for (const Activity &a : Activities)
        names.append(QString::fromLatin1(a.name));
    TypeBox = addComboBox(control("TypeGroup"), "TypeBox", QRect(8, 22, 480, 26), names,
                          QStringLiteral("Select exercise type"), true);
    TypeBox->setMaxVisibleItems(15);
    styleLabel(NoActivityLabel, Qt::red, true);

    CalcTypeGroup = new QButtonGroup(this);
    CalcTypeGroup->setObjectName(QStringLiteral("CalcTypeGroup"));
    QWidget *typeBox = control("CalcTypeBox");
    typeBox->setToolTip(QStringLiteral("Select item to calculate"));
    const char *const types[] = {"Weight", "Time", "Energy Consumed"};
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(QString::fromLatin1(types[i]), typeBox);
        radio->setObjectName(QStringLiteral("CalcType%1").arg(i));
        radio->setGeometry(12, 20 + 20 * i, 220, 20);
        CalcTypeGroup->addButton(radio, i);
    }
    CalcTypeGroup->button(int(CalcType::Energy))->setChecked(true);
    // The list first, the calculation type after the fields.
    QWidget::setTabOrder(TypeBox, control("PoundEdit"));
    QWidget::setTabOrder(control("kJEdit"), CalcTypeGroup->button(0));
    connect(CalcTypeGroup, &QButtonGroup::idClicked, this,
            [this](int id) { m_logic.setCalcType(CalcType(id)); });

    const auto showState = [this] { NoActivityLabel->setText(m_logic.message()); };
    bindFieldKeyUps(*this, m_logic, showState);
    // A text typed into the list that names no activity selects none.
    connect(TypeBox, &QComboBox::currentTextChanged, this, [this, showState](const QString &text) {
        m_logic.setActivity(TypeBox->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        showWrittenFields(*this, m_logic.fields());
        showState();
    });
    bindClear(*this, m_logic, showState);
}

} // namespace velmar::health

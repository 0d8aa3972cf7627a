#include "calculators/engineering/ventilation_window.h"

#include "platform/numeric_edit.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Ventilation Requirements", {8, 6, 624, 34}),
    panel("Panel1", {8, 46, 624, 356}),
    group("GroupBox1", " Space to Ventilate - Rectangular Cross Section ", {6, 70, 276, 182}, "Panel1"),
    group("GroupBox2", " Target Air Changes ", {6, 256, 276, 94}, "Panel1"),
    group("GroupBox3", " Air Handler (Fan) Rating ", {286, 4, 334, 72}, "Panel1"),
    group("GroupBox4", " Air Flow Properties ", {286, 80, 334, 270}, "Panel1"),
};

constexpr Field Space[] = {
    {.name = "LenFt", .label = "Length in feet, ft.:", .decimals = 1, .hint = "Enter length of space to ventilate in feet"},
    {.name = "LenM", .label = "Length in meters, m:", .decimals = 3, .hint = "Enter length of space to ventilate in meters"},
    {.name = "WidFt", .label = "Width in feet, ft.:", .decimals = 1, .hint = "Enter width of space to ventilate in feet"},
    {.name = "WidM", .label = "Width in meters, m:", .decimals = 3, .hint = "Enter width of space to ventilate in meters"},
    {.name = "HeiFt", .label = "Height in feet, ft.:", .decimals = 1, .hint = "Enter height of space to ventilate in feet"},
    {.name = "HeiM", .label = "Height in meters, m:", .decimals = 3, .hint = "Enter height of space to ventilate in meters"},
};
constexpr Field Rates[] = {
    {.name = "TACperHr", .label = "Per Hour:", .maxValue = 6000, .hint = "Enter target air changes per hour"},
    {.name = "TACperMin", .label = "Per minute:", .maxValue = 100, .hint = "Enter target air changes per minute"},
    {.name = "TACperDay", .label = "Per Day:", .decimals = 1, .maxValue = 144000, .hint = "Enter target air changes per day"},
};
constexpr Field Fan[] = {
    {.name = "CFM", .label = "Cubic feet per minute, ft.\u00b3/min:", .decimals = 0,
     .hint = "Enter air handler (fan) rating in cubic feet per minute"},
    {.name = "CMM", .label = "Cubic meters per minute, m\u00b3/min:",
     .hint = "Enter air handler (fan) rating in cubic meters per minute"},
};
constexpr Field Flow[] = {
    {.name = "VolFt", .label = "Volume of enclosed area, ft\u00b3.:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read volume of enclosed area in cubic feet"},
    {.name = "VolM", .label = "Volume of enclosed area, m\u00b3:", .decimals = 3, .kind = Kind::Result,
     .hint = "Read volume of enclosed area in cubic meters"},
    {.name = "TCAC", .label = "Time for complete air change, min:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read minutes for complete air change"},
    {.name = "VACperHrCFt", .label = "Volume of air changed per hour, ft\u00b3:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read cubic feet of air changed per hour"},
    {.name = "VACperHrCM", .label = "Volume of air changed per hour, m\u00b3:", .kind = Kind::Result,
     .hint = "Read cubic meters of air changed per hour"},
    {.name = "NAHR", .label = "Number of target air handlers (fans) required:", .kind = Kind::Result,
     .hint = "Read number of target air handlers (fans) required"},
    {.name = "SAHReqCFt", .label = "Single air handler (fan) size required, ft\u00b3/min:", .decimals = 1,
     .kind = Kind::Result, .hint = "Read size of single air handler (fan) required in cubic feet per minute"},
    {.name = "SAHReqCM", .label = "Single air handler (fan) size required, m\u00b3/min:", .kind = Kind::Result,
     .hint = "Read size of single air handler (fan) required in cubic meters per minute"},
};

constexpr Column Columns[] = {
    {.parent = "GroupBox1", .rows = Space, .top = 20, .step = 26, .height = 22, .fieldX = 150, .fieldWidth = 110,
     .labelX = 4, .labelWidth = 142},
    {.parent = "GroupBox2", .rows = Rates, .top = 18, .step = 25, .height = 22, .fieldX = 150, .fieldWidth = 94,
     .labelX = 4, .labelWidth = 142},
    {.parent = "GroupBox3", .rows = Fan, .top = 18, .step = 26, .height = 22, .fieldX = 268, .fieldWidth = 62,
     .labelX = 2, .labelWidth = 264},
    {.parent = "GroupBox4", .rows = Flow, .top = 20, .step = 31, .height = 22, .fieldX = 268, .fieldWidth = 62,
     .labelX = 2, .labelWidth = 264},
};

const FrameOptions VentilationFrame{
    .className = "TVentilationDlg",
    .caption = QStringLiteral("Ventilation"),
    .helpButton = QStringLiteral("VentilationHelpBtn"),
    .cancelButton = QStringLiteral("VentilationCloseBtn"),
    .copyButton = QStringLiteral("VentilationCopyBtn"),
    .printButton = QStringLiteral("VentilationPrintBtn"),
    .clearButton = QStringLiteral("VentilationClearBtn"),
    .popupMenu = QStringLiteral("VentilationPop"),
    .copyHint = QStringLiteral("Copy calculation to clipboard and file"),
    .printHint = QStringLiteral("Print calculation to the Windows printer "),
    .clearHint = QStringLiteral("Clear all values to default"),
    .design = {.boxes = Boxes, .columns = Columns},
    .report = engineering::ventilationReport,
    .firstFocus = "TACperHr",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
};

// Steps of the Up and Down keys in the rate fields.
struct Step {
    const char *name;
    long double increment;
};
constexpr Step Steps[] = {{"TACperHr", 0.1L}, {"TACperMin", 1}, {"TACperDay", 0.1L}};

} // namespace

TVentilationDlg::TVentilationDlg(QWidget *owner)
    : CalculatorFrame(owner, VentilationFrame)
{
    auto *group = new QGroupBox(QStringLiteral(" Cross Section "), control("Panel1"));
    group->setObjectName(QStringLiteral("CSGroup"));
    group->setToolTip(QStringLiteral("Select the cross section of space to ventilate"));
    group->setGeometry(6, 4, 276, 62);
    m_square = new QRadioButton(QString::fromLatin1(engineering::CrossSectionItems[0]), group);
    m_square->setObjectName(QStringLiteral("CSGroupSquare"));
    m_square->setGeometry(8, 18, 228, 20);
    m_square->setChecked(true);
    m_triangular = new QRadioButton(QString::fromLatin1(engineering::CrossSectionItems[1]), group);
    m_triangular->setObjectName(QStringLiteral("CSGroupTriangular"));
    m_triangular->setGeometry(8, 38, 228, 20);
    connect(m_square, &QRadioButton::clicked, this, [this] { CSGroupClick(0); });
    connect(m_triangular, &QRadioButton::clicked, this, [this] { CSGroupClick(1); });

    for (const char *name : {"LenFt", "WidFt", "HeiFt"})
        m_binding.keyUp(name, [this, name](long double v) { m_logic.feetKeyUp(QString::fromLatin1(name), v); });
    for (const char *name : {"LenM", "WidM", "HeiM"})
        m_binding.keyUp(name, [this, name](long double v) { m_logic.metersKeyUp(QString::fromLatin1(name), v); });
    m_binding.keyUp("CFM", [this](long double v) { m_logic.CFMKeyUp(v); });
    m_binding.keyUp("CMM", [this](long double v) { m_logic.CMMKeyUp(v); });
    for (const Step &s : Steps)
        onKeyRelease(s.name, [this, s](int key) { rateKeyUp(s.name, key); });
    // The up and down buttons beside each rate field step it as the arrow keys do.
    for (const Step &s : Steps) {
        NumericEdit *edit = field(s.name);
        const QRect r = edit->geometry();
        const std::pair<const char *, int> buttons[] = {{"Top", Qt::Key_Up}, {"Bottom", Qt::Key_Down}};
        for (int i = 0; i < 2; ++i) {
            auto *b = new QToolButton(edit->parentWidget());
            b->setObjectName(QString::fromLatin1(s.name) + QLatin1String(buttons[i].first));
            b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoRepeat(true);
            b->setGeometry(r.right() + 1, r.top() + i * r.height() / 2, 16, r.height() / 2);
            const int key = buttons[i].second;
            connect(b, &QToolButton::clicked, this, [this, s, key] { rateKeyUp(s.name, key); });
        }
    }
    onClear([this] { m_binding.pull(); });
}

void TVentilationDlg::rateKeyUp(const char *name, int key)
{
    m_binding.run([&] {
        long double v = m_logic.fields()[QString::fromLatin1(name)];
        for (const Step &s : Steps)
            if (qstrcmp(s.name, name) == 0 && (key == Qt::Key_Up || key == Qt::Key_Down))
                v += key == Qt::Key_Up ? s.increment : -s.increment;
        const QString n = QString::fromLatin1(name);
        if (n == QLatin1String("TACperHr"))
            m_logic.TACperHrKeyUp(v);
        else if (n == QLatin1String("TACperMin"))
            m_logic.TACperMinKeyUp(v);
        else
            m_logic.TACperDayKeyUp(v);
    });
    // A rate limited or stepped shows its new value at once.
    NumericEdit *edit = field(name);
    edit->setText(m_logic.fields().text(QString::fromLatin1(name), edit->decimalSeparator()));
}

void TVentilationDlg::CSGroupClick(int choice)
{
    using engineering::CrossSection;
    const CrossSection s = choice == 0 ? CrossSection::Square : CrossSection::Triangular;
    m_logic.setCrossSection(s);
    const auto t = engineering::Ventilation::widthTexts(s);
    control<QLabel>("WidFtLabel")->setText(t.feetLabel);
    control<QLabel>("WidMLabel")->setText(t.meterLabel);
    control<QGroupBox>("GroupBox1")->setTitle(t.groupCaption);
    field("WidFt")->setToolTip(t.feetHint);
    field("WidM")->setToolTip(t.meterHint);
}

Report TVentilationDlg::report() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("CSGroup"), QString::fromLatin1(
                                         engineering::CrossSectionItems[m_triangular->isChecked() ? 1 : 0]));
    return engineering::ventilationReport(t);
}

} // namespace velmar

#include "calculators/engineering/mechanical_advantage_window.h"

#include "calculators/engineering/machine_pictures.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QPainter>

namespace velmar {

namespace {

using namespace design;
using engineering::Machine;
using engineering::MachineRole;

constexpr Box Boxes[] = {
    title("WorkTitle", "Theoretical Mechanical Advantage", {8, 4, 602, 30}),
    panel("TMATabPanel", {8, 38, 602, 252}),
    pages("TAControl", {4, 4, 594, 244}, "TMATabPanel"),
    page("DiffPully", "  Differential Pully  ", "TAControl"),
    page("Gears", " Gears  ", "TAControl"),
    page("InclPlane", "  Inclined Plane  ", "TAControl"),
    page("Lever", "  Lever  ", "TAControl"),
    page("Piston", "  Piston  ", "TAControl"),
    page("Screw", "  Screw  ", "TAControl"),
    page("Wedge", "  Wedge  ", "TAControl"),
    page("WheelAxle", "  Wheel and Axle  ", "TAControl"),
};

#define VELMAR_MACHINE(TA, A, B, ACAPTION, BCAPTION)                                                           \
    {.name = TA, .label = "Theoretical Advantage:", .decimals = 4, .unit = ": 1"},                             \
        {.name = A, .label = ACAPTION, .decimals = 4}, {.name = B, .label = BCAPTION, .decimals = 4},
constexpr Field Pulley[] = {VELMAR_MACHINE("DPTA", "DPBigR", "DPLittleR", "Radius of large pully, R:",
                                           "Radius of small pully, r:")};
constexpr Field GearRows[] = {VELMAR_MACHINE("GTA", "GBigN", "GLittleN", "Number of gear teeth, N:",
                                             "Number of gear teeth, n:")};
constexpr Field Incline[] = {VELMAR_MACHINE("IPTA", "IPL", "IPH", "Length of incline, l:", "Height of incline, h:")};
constexpr Field LeverRows[] = {VELMAR_MACHINE("LTA", "LL1", "LL2", "Length of force side, l\u2081",
                                              "Length of lift side, l\u2082")};
constexpr Field PistonRows[] = {VELMAR_MACHINE("PTA", "PBigR", "PLittleR", "Radius of large piston, R:",
                                               "Radius of small piston, r:")};
constexpr Field ScrewRows[] = {VELMAR_MACHINE("STA", "SL", "SH", "Length of jack lever, l:",
                                              "Height of screw tooth, h:")};
constexpr Field WedgeRows[] = {VELMAR_MACHINE("WTA", "WL", "WH", "Length of wedge, l:", "Height of wedge, h:")};
constexpr Field Wheel[] = {VELMAR_MACHINE("WATA", "WABigR", "WALittleR", "Radius of large wheel, R:",
                                          "Radius of axle, r:")};
#undef VELMAR_MACHINE

constexpr Column column(const char *page, std::span<const Field> rows)
{
    return {.parent = page, .rows = rows, .top = 14, .step = 34, .height = 22, .fieldX = 176, .fieldWidth = 96,
            .labelX = 4, .labelWidth = 168, .unitX = 276, .unitWidth = 24};
}
constexpr Column Columns[] = {
    column("DiffPully", Pulley), column("Gears", GearRows), column("InclPlane", Incline),
    column("Lever", LeverRows),  column("Piston", PistonRows), column("Screw", ScrewRows),
    column("Wedge", WedgeRows),  column("WheelAxle", Wheel),
};

#define VELMAR_NOTES(PAGE)                                                                                     \
    {.name = PAGE "Note1", .text = "Enter two known values to calculate third value.", .rect = {8, 128, 290, 20}, \
     .parent = PAGE, .colour = Colour::Blue},                                                                  \
        {.name = PAGE "Note2", .text = "Clear between calculations.", .rect = {8, 150, 290, 20}, .parent = PAGE, \
         .colour = Colour::Blue},
constexpr Note Notes[] = {VELMAR_NOTES("DiffPully") VELMAR_NOTES("Gears") VELMAR_NOTES("InclPlane")
                              VELMAR_NOTES("Lever") VELMAR_NOTES("Piston") VELMAR_NOTES("Screw")
                                  VELMAR_NOTES("Wedge") VELMAR_NOTES("WheelAxle")};
#undef VELMAR_NOTES

const FrameOptions WorkFrame{
    .className = "TWorkDlg",
    .caption = QStringLiteral("Mechanical Advantage"),
    .helpButton = QStringLiteral("ElecHelp"),
    .cancelButton = QStringLiteral("TACancel"),
    .homeButton = QStringLiteral("ElecClass"),
    .copyButton = QStringLiteral("CopyButton"),
    .printButton = QStringLiteral("ElecPrint"),
    .clearButton = QStringLiteral("WorkClear"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy results to clipboard and file"),
    .printHint = QStringLiteral("Print results."),
    .clearHint = QStringLiteral("Clear all entered values"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = engineering::mechanicalAdvantageReport,
};

// The picture of a page's machine.
class MachinePicture : public QWidget {
public:
    MachinePicture(Machine machine, QWidget *parent) : QWidget(parent), m_machine(machine) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        engineering::drawMachine(p, m_machine, rect());
    }

private:
    Machine m_machine;
};

} // namespace

TWorkDlg::TWorkDlg(QWidget *owner)
    : CalculatorFrame(owner, WorkFrame)
    , TAControl(pageControl("TAControl"))
{
    for (int i = 0; i < engineering::MachineCount; ++i) {
        const Machine m = Machine(i);
        const engineering::MachinePage &p = engineering::machinePage(m);
        auto *picture = new MachinePicture(m, control(p.page));
        picture->setObjectName(QString::fromLatin1(p.page) + QStringLiteral("Picture"));
        picture->setGeometry(310, 6, 270, 200);
        const std::pair<const char *, MachineRole> roles[] = {
            {p.advantage, MachineRole::Advantage}, {p.first, MachineRole::First}, {p.second, MachineRole::Second}};
        for (const auto &[name, role] : roles) {
            const char *fieldName = name;
            const MachineRole r = role;
            onKeyRelease(fieldName, [this, m, r, fieldName](int key) {
                if (!engineering::mechanicalEntryKey(key, keyFromKeypad(), field(fieldName)->decimalSeparator()))
                    return;
                QString message;
                m_binding.run([&] { message = m_logic.keyUp(m, r, m_logic.fields()[QString::fromLatin1(fieldName)]); });
                if (!message.isEmpty())
                    messages().information(this, message, QStringLiteral("Velmar"));
            });
        }
    }
    onClear([this] {
        m_logic.clear();
        m_binding.pull();
    });
}

} // namespace velmar

#include "calculators/household/fuel_economy_window.h"

#include "calculators/household/health_window.h"
#include "core/global.h"
#include "platform/ini_file.h"
#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>

#include <functional>

namespace velmar::household {

namespace {

using namespace design;

const QString FuelTypeSection = QStringLiteral("Fuel Type");
const QString FuelTypeKey = QStringLiteral("Type");
const QString USGallons = QStringLiteral("US Gallons");

constexpr Box Boxes[] = {
    title("Panel2", "Fuel Economy", {8, 6, 620, 34}),
    panel("Panel1", {8, 46, 620, 232}),
};

constexpr Field AmountRows[] = {
    {.name = "FuelMilesEdit", .label = "Miles, mi. :", .decimals = 3, .maxLength = 10},
    {.name = "FuelKmEdit", .label = "Kilometers, km. :", .decimals = 3, .maxLength = 10},
    {.name = "FuelGalEdit", .label = "Gallons, gal. :", .decimals = 3, .maxLength = 10},
    {.name = "FuelLEdit", .label = "Liters, L :", .decimals = 3, .maxLength = 10},
};
constexpr Field EconomyRows[] = {
    {.name = "FuelMPGEdit", .label = "Miles per gallon, mpg :", .decimals = 3, .maxLength = 15},
    {.name = "FuelKPLEdit", .label = "Kilometers per liter. km/L :", .decimals = 3, .maxLength = 15},
    {.name = "FuelGPMEdit", .label = "Gallons per mile, gpm :", .decimals = 4, .maxLength = 15},
    {.name = "FuelLPKEdit", .label = "Liters per kilometer, L/km :", .decimals = 4, .maxLength = 15},
};
constexpr Column Columns[] = {
    {.parent = "Panel1", .rows = AmountRows, .top = 12, .step = 32, .height = 24, .fieldX = 136,
     .fieldWidth = 110, .labelX = 6, .labelWidth = 126},
    {.parent = "Panel1", .rows = EconomyRows, .top = 12, .step = 32, .height = 24, .fieldX = 470,
     .fieldWidth = 130, .labelX = 260, .labelWidth = 206},
};
constexpr Field Fields[] = {
    {.name = "FuelGPMSpin", .parent = "Panel1", .label = "Gallons per ", .labelRect = {270, 150, 80, 24},
     .rect = {352, 150, 64, 24}, .decimals = 1, .maxLength = 8, .unit = "miles:", .unitRect = {420, 150, 80, 24}},
    {.name = "FuelGPxMEdit", .parent = "Panel1", .rect = {504, 150, 96, 24}, .decimals = 2, .maxLength = 15},
    {.name = "FuelLPKSpin", .parent = "Panel1", .label = "Liters per ", .labelRect = {270, 186, 80, 24},
     .rect = {352, 186, 64, 24}, .decimals = 1, .maxLength = 8, .unit = "kilometers :",
     .unitRect = {420, 186, 82, 24}},
    {.name = "FuelLPxKEdit", .parent = "Panel1", .rect = {504, 186, 96, 24}, .decimals = 2, .maxLength = 15},
};

constexpr Note Notes[] = {
    {.name = "GalTypeLabel", .text = "Gallons are:", .rect = {16, 150, 150, 20}, .parent = "Panel1",
     .colour = Colour::Blue},
};

const FrameOptions FuelFrame{
    .className = "TFuelEconomy",
    .caption = QStringLiteral("Fuel Economy Calculation"),
    .helpButton = QStringLiteral("FuelHelpBtn"),
    .cancelButton = QStringLiteral("FuelCloseBtn"),
    .copyButton = QStringLiteral("FuelCopyBtn"),
    .printButton = QStringLiteral("FuelPrint"),
    .clearButton = QStringLiteral("FuelClearBtn"),
    .copyHint = QStringLiteral("Copy fuel economy result to clipboard and file"),
    .printHint = QStringLiteral("Print fuel economy result"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes},
    .report = fuelEconomyReport,
    .firstFocus = "FuelMilesEdit",
    .keyUp = KeyUpRule::IgnoreTabAndShift,
    .labels = LabelColour::ConversionText,
};

// Runs `left` when a field loses the focus to another control of the window.
class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QObject *parent, std::function<void(NumericEdit *)> left)
        : QObject(parent), m_left(std::move(left))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                if (auto *edit = qobject_cast<NumericEdit *>(watched))
                    m_left(edit);
        }
        return false;
    }

private:
    std::function<void(NumericEdit *)> m_left;
};

} // namespace

TFuelEconomy::TFuelEconomy(QWidget *owner)
    : CalculatorFrame(owner, FuelFrame)
{
    field("FuelGPMSpin")->setValue(FuelDistanceDefault);
    field("FuelLPKSpin")->setValue(FuelDistanceDefault);

    GalType = health::addComboBox(control("Panel1"), "GalType", QRect(16, 172, 150, 26),
                                  {USGallons, QStringLiteral("UK Gallons")}, QString());
    QPalette p = GalType->palette();
    p.setColor(QPalette::ButtonText, Qt::blue);
    p.setColor(QPalette::Text, Qt::blue);
    GalType->setPalette(p);
    const QString stored =
        IniFile(IniFileName).readString(FuelTypeSection, FuelTypeKey, USGallons).left(10);
    GalType->setCurrentIndex(stored == USGallons ? 0 : 1);
    m_logic.setGallonKind(GalType->currentIndex() == 0 ? GallonKind::US : GallonKind::UK);
    connect(GalType, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_logic.setGallonKind(index == 0 ? GallonKind::US : GallonKind::UK);
    });
    // Choosing a gallon kind clears the window; it converts nothing.
    connect(GalType, &QComboBox::activated, this, [this] { clearClicked(); });
    QWidget::setTabOrder(field("FuelLPxKEdit"), GalType);

    for (const health::ShownFields::Field &f : m_logic.fields().fields()) {
        const QByteArray name = f.name.toLatin1();
        onKeyRelease(name.constData(), [this, name](int key) {
            NumericEdit *edit = field(name.constData());
            const bool stillTyping = zeroStillBeingTyped(edit->text(), edit->decimals(), key == 0);
            m_logic.keyUp(QString::fromLatin1(name), edit->value(), stillTyping);
            health::showWrittenFields(*this, m_logic.fields());
        });
    }
    // A zero left behind in a field clears the window, as a complete zero typed does.
    auto *watcher = new LeaveWatcher(this, [this](NumericEdit *edit) {
        long double v = 0;
        if (edit->tryValue(v) && v == 0 && m_logic.fields()[edit->objectName()] == 0
            && edit->text() != edit->zeroText()) {
            m_logic.keyUp(edit->objectName(), 0, false);
            health::showWrittenFields(*this, m_logic.fields());
        }
    });
    for (const health::ShownFields::Field &f : m_logic.fields().fields())
        field(f.name.toLatin1().constData())->installEventFilter(watcher);
    onClear([this] {
        m_logic.clear();
        health::showWrittenFields(*this, m_logic.fields());
    });
}

bool TFuelEconomy::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        try {
            IniFile(IniFileName).writeString(FuelTypeSection, FuelTypeKey, GalType->currentText().left(10));
        } catch (const IniWriteError &) {
            // The geometry written at the same moment has reported it already.
        }
    }
    return CalculatorFrame::event(event);
}

} // namespace velmar::household

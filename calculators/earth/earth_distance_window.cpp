#include "calculators/earth/earth_distance_window.h"

#include "calculators/earth/earth_distance.h"
#include "calculators/earth/earth_window_support.h"

#include "core/global.h"
#include "core/place_lists.h"
#include "platform/file_utils.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Title", "Earth Distance", {8, 6, 609, 30}),
    panel("Panel2", {8, 42, 609, 292}),
    group("FromGroup", " `From\u00b4 Location ", {6, 4, 296, 120}, "Panel2"),
    group("ToGroup", " `To\u00b4 Location ", {306, 4, 297, 120}, "Panel2"),
    group("DistanceGroup", " Distance ", {412, 130, 191, 56}, "Panel2"),
    group("HeadingGroup", " Heading ", {412, 190, 191, 56}, "Panel2"),
};

constexpr Field Fields[] = {
    {.name = "FromLongDeg", .parent = "FromGroup", .label = "Longitude:", .labelRect = {4, 22, 72, 24},
     .rect = {78, 22, 46, 24}, .decimals = 0, .maxLength = 3, .maxValue = 360, .hint = "Enter degrees longitude",
     .unit = "\u00b0", .unitRect = {126, 22, 8, 24}},
    {.name = "FromLongMin", .parent = "FromGroup", .rect = {136, 22, 42, 24}, .decimals = 0, .maxLength = 3,
     .maxValue = 360, .hint = "Enter minutes longitude", .unit = "\u00b4", .unitRect = {180, 22, 8, 24}},
    {.name = "FromLatDeg", .parent = "FromGroup", .label = "Latitude:", .labelRect = {4, 54, 72, 24},
     .rect = {78, 54, 46, 24}, .decimals = 0, .maxLength = 3, .maxValue = 360, .hint = "Enter degrees latitude",
     .unit = "\u00b0", .unitRect = {126, 54, 8, 24}},
    {.name = "FromLatMin", .parent = "FromGroup", .rect = {136, 54, 42, 24}, .decimals = 0, .maxLength = 3,
     .maxValue = 360, .hint = "Enter minutes latitude", .unit = "\u00b4", .unitRect = {180, 54, 8, 24}},
    {.name = "ToLongDeg", .parent = "ToGroup", .label = "Longitude:", .labelRect = {4, 22, 72, 24},
     .rect = {78, 22, 46, 24}, .decimals = 0, .maxLength = 3, .maxValue = 360, .hint = "Enter degrees longitude",
     .unit = "\u00b0", .unitRect = {126, 22, 8, 24}},
    {.name = "ToLongMin", .parent = "ToGroup", .rect = {136, 22, 42, 24}, .decimals = 0, .maxLength = 3,
     .maxValue = 360, .hint = "Enter minutes longitude", .unit = "\u00b4", .unitRect = {180, 22, 8, 24}},
    {.name = "ToLatDeg", .parent = "ToGroup", .label = "Latitude:", .labelRect = {4, 54, 72, 24},
     .rect = {78, 54, 46, 24}, .decimals = 0, .maxLength = 3, .maxValue = 360, .hint = "Enter degrees latitude",
     .unit = "\u00b0", .unitRect = {126, 54, 8, 24}},
    {.name = "ToLatMin", .parent = "ToGroup", .rect = {136, 54, 42, 24}, .decimals = 0, .maxLength = 3,
     .maxValue = 360, .hint = "Enter minutes latitude", .unit = "\u00b4", .unitRect = {180, 54, 8, 24}},
    {.name = "DistanceEdit", .parent = "DistanceGroup", .rect = {8, 22, 84, 24}, .decimals = 0, .kind = Kind::Result,
     .hint = "Distance calculated for longitudes and latitudes shown."},
    {.name = "HeadingEdit", .parent = "HeadingGroup", .rect = {8, 22, 84, 24}, .decimals = 1, .kind = Kind::Result,
     .unit = "degrees", .unitRect = {98, 22, 86, 24}},
};

constexpr Button Buttons[] = {
    {.name = "FromPasteBtn", .caption = "&From", .rect = {78, 86, 100, 26}, .parent = "FromGroup"},
    {.name = "ToPasteBtn", .caption = "&To", .rect = {78, 86, 100, 26}, .parent = "ToGroup"},
};

const FrameOptions EarthFrame{
    .className = "TEarthDis",
    .caption = QStringLiteral("Earth Distance"),
    .helpButton = QStringLiteral("EarthDisHelp"),
    .cancelButton = QStringLiteral("EarthDisCloseBtn"),
    .copyButton = QStringLiteral("EarthDisCopyBtn"),
    .printButton = QStringLiteral("EarthDisPrint"),
    .clearButton = QStringLiteral("EarthDisClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = {.boxes = Boxes, .fields = Fields, .buttons = Buttons},
    .report = earthDistanceReport,
};

const QString EarthSection = QStringLiteral("Earth");
const QString EarthUnitKey = QStringLiteral("EarthUnit");

QRadioButton *addRadio(QWidget *parent, const QString &name, const QString &text, int x, int y)
{
    auto *radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    radio->setGeometry(x, y, 40, 24);
    return radio;
}

} // namespace

TEarthDis::TEarthDis(QWidget *owner)
    : CalculatorFrame(owner, EarthFrame)
{
    m_from = {nullptr, nullptr, nullptr, nullptr, nullptr, "FromLongDeg", "FromLongMin", "FromLatDeg", "FromLatMin", true};
    m_to = {nullptr, nullptr, nullptr, nullptr, nullptr, "ToLongDeg", "ToLongMin", "ToLatDeg", "ToLatMin", false};
    buildSide(m_from, control("FromGroup"));
    buildSide(m_to, control("ToGroup"));

    DistLabel = new QLabel(QStringLiteral("Kilometers"), control("DistanceGroup"));
    DistLabel->setObjectName(QStringLiteral("DistLabel"));
    DistLabel->setGeometry(98, 22, 90, 24);

    EarthLocList = new QListWidget(control("Panel2"));
    EarthLocList->setObjectName(QStringLiteral("EarthLocList"));
    EarthLocList->setToolTip(QStringLiteral("Select item for data paste."));
    EarthLocList->setGeometry(6, 130, 400, 156);
    EarthLocList->setFlow(QListView::TopToBottom);
    EarthLocList->setWrapping(true);
    EarthLocList->setResizeMode(QListView::Adjust);
    EarthLocList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    UnitCombo = new QComboBox(control("Panel2"));
    UnitCombo->setObjectName(QStringLiteral("UnitCombo"));
    UnitCombo->setToolTip(QStringLiteral("Select distance units."));
    UnitCombo->setGeometry(412, 256, 191, 26);
    for (int unit = 0; unit < EarthUnitCount; ++unit)
        UnitCombo->addItem(earthUnitName(unit));
    UnitCombo->setCurrentIndex(-1);

    // Settings, then the places (a place file that cannot be read is reported;
    // the window still opens, without places).
    bool ok = false;
    int unit = readEarthSetting(EarthSection, EarthUnitKey, QStringLiteral("0")).toInt(&ok);
    if (!ok || unit < 0 || unit >= EarthUnitCount)
        unit = 0;
    m_radioRecalc = true;
    QString error;
    const QString folder = ProgramDir.isEmpty() ? executableFolder() : ProgramDir;
    if (const std::optional<PlaceList> places = loadPlaceList(folder, PlaceListVariant::Lunar, &error)) {
        EarthLocList->addItems(places->names);
        m_coordinates = places->coords;
        if (EarthLocList->count() > 0)
            EarthLocList->setCurrentRow(0);
    } else {
        messages().error(this, error);
    }
    UnitCombo->setCurrentIndex(unit);
    DistLabel->setText(earthUnitName(unit));

    for (Side *side : {&m_from, &m_to}) {
        onKeyUp({side->longDeg, side->longMin, side->latDeg, side->latMin}, [this, side] {
            Dummy2ButtonClick();
            side->group->setTitle(earthGroupCaption(side->from));
        });
        for (QRadioButton *radio : {side->east, side->west, side->north, side->south})
            connect(radio, &QRadioButton::toggled, this, [this, side](bool on) {
                if (!on)
                    return;
                if (m_radioRecalc)
                    guarded([this] { Dummy2ButtonClick(); });
                side->group->setTitle(earthGroupCaption(side->from));
            });
    }
    onClick("FromPasteBtn", [this] { paste(m_from); });
    onClick("ToPasteBtn", [this] { paste(m_to); });
    connect(UnitCombo, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { UnitComboChange(); }); });
    onClear([this] {
        m_radioRecalc = false;
        for (Side *side : {&m_from, &m_to}) {
            side->group->setTitle(earthGroupCaption(side->from));
            side->east->setChecked(true);
            side->north->setChecked(true);
        }
        m_radioRecalc = true;
    });
}

void TEarthDis::buildSide(Side &side, QWidget *group)
{
    side.group = static_cast<QGroupBox *>(group);
    const QString prefix = side.from ? QStringLiteral("From") : QStringLiteral("To");
    auto *longRadio = new QWidget(group);
    longRadio->setObjectName(prefix + QStringLiteral("LongRadio"));
    longRadio->setGeometry(196, 20, 96, 28);
    side.east = addRadio(longRadio, prefix + QStringLiteral("LongRadioE"), QStringLiteral("E"), 4, 2);
    side.west = addRadio(longRadio, prefix + QStringLiteral("LongRadioW"), QStringLiteral("W"), 48, 2);
    auto *latRadio = new QWidget(group);
    latRadio->setObjectName(prefix + QStringLiteral("LatRadio"));
    latRadio->setGeometry(196, 52, 96, 28);
    side.north = addRadio(latRadio, prefix + QStringLiteral("LatRadioN"), QStringLiteral("N"), 4, 2);
    side.south = addRadio(latRadio, prefix + QStringLiteral("LatRadioS"), QStringLiteral("S"), 48, 2);
    side.east->setChecked(true);
    side.north->setChecked(true);
}

void TEarthDis::Dummy2ButtonClick()
{
    auto point = [this](const Side &s) {
        return EarthPoint{field(s.longDeg)->value(), field(s.longMin)->value(), s.east->isChecked(),
                          field(s.latDeg)->value(), field(s.latMin)->value(), s.north->isChecked()};
    };
    const EarthRoute route = earthRoute(point(m_from), point(m_to));
    field("HeadingEdit")->setValue(route.heading);
    const int unit = UnitCombo->currentIndex();
    if (unit >= 0 && unit < EarthUnitCount) {
        field("DistanceEdit")->setValue(earthDistanceInUnit(route.metres, unit));
        DistLabel->setText(earthUnitName(unit));
    }
}

void TEarthDis::paste(Side &side)
{
    const int row = EarthLocList->currentRow();
    if (row < 0 || row >= m_coordinates.size())
        return;   // nothing listed or chosen: nothing to paste
    const std::optional<PlaceCoordinates> c = ParsePlaceCoordinates(m_coordinates[row]);
    if (!c)
        return;
    field(side.longDeg)->setValue(c->longitudeDegrees);
    field(side.longMin)->setValue(c->longitudeMinutes);
    field(side.latDeg)->setValue(c->latitudeDegrees);
    field(side.latMin)->setValue(c->latitudeMinutes);
    m_radioRecalc = false;
    (c->northSouth == QLatin1Char('N') ? side.north : side.south)->setChecked(true);
    (c->eastWest == QLatin1Char('E') ? side.east : side.west)->setChecked(true);
    m_radioRecalc = true;
    side.group->setTitle(earthPastedCaption(side.from, EarthLocList->item(row)->text()));
    Dummy2ButtonClick();
}

void TEarthDis::UnitComboChange()
{
    Dummy2ButtonClick();
}

void TEarthDis::changeEvent(QEvent *event)
{
    CalculatorFrame::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || m_savingSettings)
        return;
    m_savingSettings = true;
    writeEarthSetting(EarthSection, EarthUnitKey, QString::number(std::max(0, UnitCombo->currentIndex())));
    m_savingSettings = false;
}

Report TEarthDis::report() const
{
    FieldTexts t = shownTexts();
    for (const Side *side : {&m_from, &m_to}) {
        const QString prefix = side->from ? QStringLiteral("From") : QStringLiteral("To");
        t.set(prefix + QStringLiteral("Group"), side->group->title());
        t.set(prefix + QStringLiteral("LongRadio"), side->west->isChecked() ? QStringLiteral("W") : QStringLiteral("E"));
        t.set(prefix + QStringLiteral("LatRadio"), side->south->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    }
    return earthDistanceReport(t);
}

} // namespace velmar

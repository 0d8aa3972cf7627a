#include "calculators/earth/map_scale_window.h"

#include "calculators/earth/earth_fields.h"
#include "calculators/earth/map_scale.h"

#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Map Scale", {8, 6, 493, 30}),
    group("ScaleGroup", " Map Scale ", {8, 40, 493, 58}),
    group("MeasuredGroup", " Measured Distance on Map ", {8, 102, 493, 112}),
    group("DistanceGroup", " Distance Data ", {8, 218, 493, 186}),
};

constexpr Field Fields[] = {
    {.name = "Scale", .parent = "ScaleGroup", .label = "1 :", .labelRect = {340, 22, 30, 24},
     .rect = {372, 22, 112, 24}, .decimals = 0, .hint = "Enter User Defined map scale"},
    {.name = "InEdit", .parent = "MeasuredGroup", .label = "Inches, In:", .labelRect = {6, 20, 106, 24},
     .rect = {114, 20, 80, 24}, .decimals = 2, .hint = "Enter inches measured on map in decimal notation"},
    {.name = "CmEdit", .parent = "MeasuredGroup", .label = "Centimeters, cm:", .labelRect = {200, 20, 108, 24},
     .rect = {310, 20, 80, 24}, .decimals = 2, .hint = "Enter centimeters measured on map"},
};

constexpr Field LeftResults[] = {
    {.name = "SM", .label = "Statute Miles, mi.:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read distance in statute miles"},
    {.name = "NM", .label = "Nautical Miles, mi.:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read distance in nautical miles"},
    {.name = "Km", .label = "Kilometers, km:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read distance in kilometers"},
};
constexpr Field RightResults[] = {
    {.name = "SMperIn", .label = "Statute miles per inch, mi/in:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read statute miles per inch of scale"},
    {.name = "NMperIn", .label = "Nautical miles per inch, mi/in:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read nautical miles per inch of scale"},
    {.name = "KmperCm", .label = "Kilometers per centimeter, km,/cm:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read kilometers per centimeter of scale"},
};

constexpr Column Columns[] = {
    {.parent = "DistanceGroup", .rows = LeftResults, .top = 20, .step = 28, .height = 24, .fieldX = 116,
     .fieldWidth = 72, .labelX = 0, .labelWidth = 114},
    {.parent = "DistanceGroup", .rows = RightResults, .top = 20, .step = 28, .height = 24, .fieldX = 410,
     .fieldWidth = 76, .labelX = 190, .labelWidth = 218},
};

constexpr Note Notes[] = {
    {.name = "FInEditLabel", .text = "Fractional Notation Inches, In:", .rect = {6, 50, 190, 24},
     .parent = "MeasuredGroup", .align = Align::Right},
    {.name = "RemainderLabel", .text = "(remainder)", .rect = {396, 50, 90, 24}, .parent = "MeasuredGroup"},
    {.name = "FracSelectLabel", .text = "Calculate fractional values to the nearest:", .rect = {6, 80, 280, 24},
     .parent = "MeasuredGroup", .align = Align::Right},
    {.name = "IntoSMLabel", .text = "Inches equal to 1 statute mile:", .rect = {4, 104, 290, 24},
     .parent = "DistanceGroup", .align = Align::Right},
    {.name = "IntoNMLabel", .text = "Inches equal to 1 nautical mile:", .rect = {4, 132, 290, 24},
     .parent = "DistanceGroup", .align = Align::Right},
    {.name = "CmtoKmLabel", .text = "Centimeters equal to 1 kilometer:", .rect = {4, 160, 290, 24},
     .parent = "DistanceGroup", .align = Align::Right},
};

const FrameOptions MapScaleFrame{
    .className = "TMapScaleDlg",
    .caption = QStringLiteral("Map Scale"),
    .helpButton = QStringLiteral("MapHelpBtn"),
    .cancelButton = QStringLiteral("MapCloseBtn"),
    .copyButton = QStringLiteral("MapCopyBtn"),
    .printButton = QStringLiteral("MapPrintBtn"),
    .clearButton = QStringLiteral("MapClearBtn"),
    .clearHint = QStringLiteral("Clear all values to default"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes},
    .report = mapScaleReport,
    .firstFocus = "ScaleBox",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
};

constexpr const char *NumericResults[] = {"SM", "SMperIn", "NM", "NMperIn", "Km", "KmperCm"};

QLineEdit *addText(QWidget *parent, const char *name, const char *hint, int y)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(QString::fromLatin1(hint));
    edit->setGeometry(298, y, 186, 24);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setText(MapInfinity);
    return edit;
}

} // namespace

TMapScaleDlg::TMapScaleDlg(QWidget *owner)
    : CalculatorFrame(owner, MapScaleFrame)
{
    ScaleBox = new QComboBox(control("ScaleGroup"));
    ScaleBox->setObjectName(QStringLiteral("ScaleBox"));
    ScaleBox->setToolTip(QStringLiteral("Select map scale"));
    ScaleBox->setGeometry(8, 22, 326, 24);
    ScaleBox->setEditable(true);
    ScaleBox->setInsertPolicy(QComboBox::NoInsert);
    ScaleBox->addItems(mapSeriesItems());
    ScaleBox->setCurrentIndex(-1);
    ScaleBox->setEditText(QStringLiteral("User Defined"));
    field("Scale")->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    FInEdit = new QLineEdit(control("MeasuredGroup"));
    FInEdit->setObjectName(QStringLiteral("FInEdit"));
    FInEdit->setToolTip(QStringLiteral("Enter inches measured on map in fractional notation"));
    FInEdit->setGeometry(200, 50, 190, 24);

    FracSelect = new QComboBox(control("MeasuredGroup"));
    FracSelect->setObjectName(QStringLiteral("FracSelect"));
    FracSelect->setToolTip(QStringLiteral("Select the format of fractional notation"));
    FracSelect->setGeometry(290, 80, 100, 24);
    FracSelect->addItems(fractionItems());
    FracSelect->setCurrentIndex(1);   // 1/64

    IntoSM = addText(control("DistanceGroup"), "IntoSM", "Read scale inches equal to one statute mile", 104);
    IntoNM = addText(control("DistanceGroup"), "IntoNM", "Read scale inches equal to one nautical mile", 132);
    CmtoKm = addText(control("DistanceGroup"), "CmtoKm", "Read scale centimeters equal to one kilometer", 160);

    QWidget::setTabOrder(ScaleBox, field("Scale"));
    QWidget::setTabOrder(field("CmEdit"), FInEdit);
    QWidget::setTabOrder(FInEdit, FracSelect);

    connect(ScaleBox, &QComboBox::activated, this, [this](int item) { guarded([this, item] { ScaleBoxChange(item); }); });
    connect(ScaleBox->lineEdit(), &QLineEdit::textEdited, this, [this] { guarded([this] { ScaleBoxChange(-1); }); });
    onKeyUp("Scale", [this] {
        selectUserDefined();
        CalcDistance();
    });
    onKeyUp("InEdit", [this] {
        field("CmEdit")->setValue(field("InEdit")->value() * 2.54L);
        FractionCalc();
        CalcDistance();
    });
    onKeyUp("CmEdit", [this] {
        field("InEdit")->setValue(field("CmEdit")->value() / 2.54L);
        FractionCalc();
        CalcDistance();
    });
    onKeyUp("FInEdit", [this] {
        CalcIn();
        CalcDistance();
    });
    connect(FracSelect, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { FractionCalc(); }); });
    onClear([this] {
        selectUserDefined();
        FInEdit->clear();
        for (QLineEdit *text : {IntoSM, IntoNM, CmtoKm})
            text->setText(MapInfinity);
    });
}

void TMapScaleDlg::selectUserDefined()
{
    const QSignalBlocker quiet(ScaleBox);
    ScaleBox->setCurrentIndex(0);
    ScaleBox->setEditText(QStringLiteral("User Defined"));
    m_scaleItem = 0;
}

void TMapScaleDlg::ScaleBoxChange(int item)
{
    m_scaleItem = item;
    if (item >= 0 && item < MapSeriesCount && mapSeries()[item].scale >= 0)
        field("Scale")->setValue(mapSeries()[item].scale);
    CalcDistance();
}

void TMapScaleDlg::CalcDistance()
{
    const MapDistances d =
        mapDistances(field("Scale")->value(), field("InEdit")->value(), field("CmEdit")->value());
    const long double values[] = {d.statuteMiles, d.statutePerInch, d.nauticalMiles,
                                  d.nauticalPerInch, d.kilometres, d.kilometresPerCm};
    for (int i = 0; i < 6; ++i)
        field(NumericResults[i])->setValue(values[i]);
    IntoSM->setText(d.inchesPerStatuteMile);
    IntoNM->setText(d.inchesPerNauticalMile);
    CmtoKm->setText(d.centimetresPerKilometre);
}

void TMapScaleDlg::FractionCalc()
{
    FInEdit->setText(fractionText(field("InEdit")->value(), fractionDenominator(FracSelect->currentText())));
}

void TMapScaleDlg::CalcIn()
{
    const QString typed = FInEdit->text();
    const QString clean = cleanFractionInput(typed);
    if (clean != typed) {
        // Characters that cannot belong to a fraction go, wherever they stand; the
        // caret stays behind what it followed.
        const int caret = FInEdit->cursorPosition();
        const int removedBefore = caret - cleanFractionInput(typed.left(caret)).size();
        FInEdit->setText(clean);
        FInEdit->setCursorPosition(std::clamp(caret - removedBefore, 0, int(clean.size())));
    }
    const std::optional<long double> inches = parseFractionalInches(clean);
    if (!inches)
        return;
    field("InEdit")->setValue(*inches);
    field("CmEdit")->setValue(field("InEdit")->value() * 2.54L);
}

Report TMapScaleDlg::report() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("ScaleBox"), ScaleBox->currentText());
    t.set(QStringLiteral("ScaleBoxItem"), QString::number(m_scaleItem));
    for (const char *name : {"Scale", "InEdit", "CmEdit", "SM", "SMperIn", "NM", "NMperIn", "Km", "KmperCm"}) {
        long double v = 0;
        if (field(name)->tryValue(v))
            t.set(QString::fromLatin1(name), earthGeneralText(v));
    }
    return mapScaleReport(t);
}

} // namespace velmar

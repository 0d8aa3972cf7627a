#include "reference/materials/hardness_window.h"

#include "core/global.h"
#include "platform/ini_file.h"
#include "platform/numeric_edit.h"
#include "reference/materials/hardness.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace velmar::materials {

namespace {

using namespace design;

const QString Section = QStringLiteral("Hardness");

constexpr Box Boxes[] = {
    title("HardPanel", "Hardness Conversion", {8, 6, 540, 34}),
    group("MetalTypeGroup", " Metal Type ", {8, 46, 540, 54}, nullptr, Fill::ListColour),
    panel("HardnessGroup", {8, 106, 540, 148}),
};

constexpr Field Fields[] = {
    {.name = "HardFromEdit", .parent = "HardnessGroup", .rect = {10, 10, 100, 24}, .decimals = 1,
     .hint = "Enter hardness number"},
    {.name = "HardToEdit", .parent = "HardnessGroup", .rect = {10, 90, 100, 24}, .decimals = 0,
     .kind = Kind::Result, .hint = "Converted hardness number"},
};

constexpr Note Notes[] = {
    {.name = "ConvertsToText", .text = "Converts to", .rect = {10, 62, 140, 22}, .parent = "HardnessGroup"},
};

const FrameOptions HardFrame{
    .className = "THardDlg",
    .caption = QStringLiteral("Hardness"),
    .helpButton = QStringLiteral("HardHelpBtn"),
    .cancelButton = QStringLiteral("HardCancelBtn"),
    .homeButton = QStringLiteral("CloseToClassBtn"),
    .copyButton = QStringLiteral("HardCopyBtn"),
    .printButton = QStringLiteral("HardPrintBtn"),
    .clearButton = QStringLiteral("HardDlgClearBtn"),
    .popupMenu = QStringLiteral("HardPop"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes},
    .report = hardnessReport,
    .firstFocus = "HardFromEdit",
    .focusWhen = FocusWhen::EveryActivation,
};

QComboBox *makeList(QWidget *parent, const char *name, const QRect &rect)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    return box;
}

QLabel *makeWarning(QWidget *parent, const char *name, const char *text, const QRect &rect)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(p);
    label->hide();
    return label;
}

} // namespace

THardDlg::THardDlg(QWidget *owner)
    : CalculatorFrame(owner, HardFrame)
    , HardFromEdit(field("HardFromEdit"))
    , HardToEdit(field("HardToEdit"))
{
    MetalTypeCombo = makeList(control("MetalTypeGroup"), "MetalTypeCombo", QRect(10, 20, 520, 26));
    HardFromUnit = makeList(control("HardnessGroup"), "HardFromUnit", QRect(118, 10, 412, 24));
    HardToUnit = makeList(control("HardnessGroup"), "HardToUnit", QRect(118, 90, 412, 24));
    FromWarning = makeWarning(control("HardnessGroup"), "FromWarning",
                              "Entered value outside allowed range of hardness for hardness units selected.",
                              QRect(10, 38, 520, 20));
    ToWarning = makeWarning(control("HardnessGroup"), "ToWarning", "Calculated value outside allowed range.",
                            QRect(10, 118, 520, 20));
    QPalette blue = HardToEdit->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    HardToEdit->setPalette(blue);
    for (const HardnessMetal &m : hardnessMetals())
        MetalTypeCombo->addItem(QString::fromUtf8(m.name));
    QWidget::setTabOrder(MetalTypeCombo, HardFromEdit);
    QWidget::setTabOrder(HardFromEdit, HardFromUnit);
    QWidget::setTabOrder(HardFromUnit, HardToUnit);

    // The saved choices: the metal and both scales as they were left.
    const IniFile ini(IniFileName);
    MetalType = ini.readInteger(Section, QStringLiteral("MetalType"), 0);
    HardnessFromUnit = ini.readInteger(Section, QStringLiteral("FromUnit"), 0);
    HardnessToUnit = ini.readInteger(Section, QStringLiteral("ToUnit"), 0);
    if (MetalType >= 0 && MetalType < MetalTypeCombo->count())
        MetalTypeCombo->setCurrentIndex(MetalType);
    fillScaleLists();
    if (HardnessFromUnit >= 0 && HardnessFromUnit < HardFromUnit->count())
        HardFromUnit->setCurrentIndex(HardnessFromUnit);
    if (HardnessToUnit >= 0 && HardnessToUnit < HardToUnit->count())
        HardToUnit->setCurrentIndex(HardnessToUnit);

    connect(MetalTypeCombo, &QComboBox::activated, this, [this] { guarded([this] { MetalTypeComboChange(); }); });
    connect(HardFromUnit, &QComboBox::activated, this, [this] { guarded([this] { Calculate(); }); });
    connect(HardToUnit, &QComboBox::activated, this, [this] { guarded([this] { Calculate(); }); });
    onKeyUp("HardFromEdit", [this] { Calculate(); });
}

void THardDlg::fillScaleLists()
{
    HardFromUnit->clear();
    HardToUnit->clear();
    const int metal = MetalTypeCombo->currentIndex();
    if (metal < 0 || metal >= int(hardnessMetals().size()))
        return;
    for (const HardnessScale &s : hardnessMetals()[metal].scales) {
        HardFromUnit->addItem(QString::fromUtf8(s.name));
        HardToUnit->addItem(QString::fromUtf8(s.name));
    }
    HardFromUnit->setCurrentIndex(0);
    HardToUnit->setCurrentIndex(0);
}

void THardDlg::MetalTypeComboChange()
{
    fillScaleLists();
    HardFromEdit->setValue(0);
    HardToEdit->setValue(0);
}

void THardDlg::showWarnings(bool shown)
{
    FromWarning->setVisible(shown);
    ToWarning->setVisible(shown);
}

void THardDlg::Calculate()
{
    showWarnings(false);
    const long double x = HardFromEdit->value();
    const HardnessResult r =
        convertHardness(MetalTypeCombo->currentIndex(), HardFromUnit->currentIndex(), HardToUnit->currentIndex(), x);
    if (r.warning) {
        // No number stands beside the warnings: the last one belongs to another
        // input, and Copy would report it as this one's.
        showWarnings(true);
        HardToEdit->clear();
        return;
    }
    HardToEdit->setValue(r.value);
}

bool THardDlg::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        MetalType = MetalTypeCombo->currentIndex();
        HardnessFromUnit = HardFromUnit->currentIndex();
        HardnessToUnit = HardToUnit->currentIndex();
        try {
            IniFile ini(IniFileName);
            ini.writeInteger(Section, QStringLiteral("MetalType"), MetalType);
            ini.writeInteger(Section, QStringLiteral("FromUnit"), HardnessFromUnit);
            ini.writeInteger(Section, QStringLiteral("ToUnit"), HardnessToUnit);
        } catch (const IniWriteError &) {
            // the geometry keys written at the same moment report a refused write
        }
    }
    return CalculatorFrame::event(event);
}

} // namespace velmar::materials

#include "calculators/engineering/mixed_densities_window.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("MixDenPanel", "Mixed Densities", {8, 6, 560, 34}),
    panel("Panel2", {8, 46, 560, 330}),
    group("DensityGroup", " Density of each component ", {8, 6, 544, 110}, "Panel2"),
    group("ConcGroup", " Concentration of each component ", {8, 122, 544, 110}, "Panel2"),
    group("ComDenGroup", " Density of Mixture ", {8, 238, 544, 80}, "Panel2"),
};

constexpr Field Fields[] = {
    {.name = "Den1Edit", .parent = "DensityGroup", .label = "Material No. 1", .labelRect = {8, 46, 120, 22},
     .rect = {140, 46, 120, 22}, .decimals = 3, .hint = "Enter density of material number 1"},
    {.name = "Den2Edit", .parent = "DensityGroup", .label = "Material No. 2", .labelRect = {8, 76, 120, 22},
     .rect = {140, 76, 120, 22}, .decimals = 3, .hint = "Enter density for material number 2"},
    {.name = "Per1Edit", .parent = "ConcGroup", .label = "Material No. 1", .labelRect = {8, 22, 120, 22},
     .rect = {140, 22, 120, 22}, .hint = "Enter percent of materials number 1", .unit = "Percent",
     .unitRect = {266, 22, 60, 22}},
    {.name = "Per2Edit", .parent = "ConcGroup", .label = "Material No. 2", .labelRect = {8, 50, 120, 22},
     .rect = {140, 50, 120, 22}, .hint = "Enter percent of material number 2", .unit = "Percent",
     .unitRect = {266, 50, 60, 22}},
    {.name = "ComDenEdit", .parent = "ComDenGroup", .label = "Density", .labelRect = {140, 18, 120, 18},
     .rect = {140, 40, 120, 22}, .decimals = 3, .hint = "Enter density of mixture"},
};

constexpr Note Notes[] = {
    {.name = "DensityHeading", .text = "Density", .rect = {140, 22, 120, 18}, .parent = "DensityGroup"},
    {.name = "UnitsHeading", .text = "Units", .rect = {276, 22, 120, 18}, .parent = "DensityGroup"},
    {.name = "Label13", .text = "Total of percent concentrations should equal 100 and now equals 0 percent.",
     .rect = {8, 80, 528, 22}, .parent = "ConcGroup"},
};

const FrameOptions MixDenFrame{
    .className = "TMixDenDlg",
    .caption = QStringLiteral("Mixing Densities"),
    .helpButton = QStringLiteral("MixDenHelpBtn"),
    .cancelButton = QStringLiteral("MixDenCloseBtn"),
    .copyButton = QStringLiteral("MixDenCopyBtn"),
    .printButton = QStringLiteral("MixDenPrintBtn"),
    .clearButton = QStringLiteral("MixDenClearBtn"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes},
    .report = engineering::mixedDensitiesReport,
    .firstFocus = "Den1Edit",
    .focusWhen = FocusWhen::EveryActivation,
};

void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

} // namespace

TMixDenDlg::TMixDenDlg(QWidget *owner)
    : CalculatorFrame(owner, MixDenFrame)
{
    setTextColour(control("DensityGroup"), Qt::blue);
    setTextColour(control("ComDenGroup"), QColor(0, 0, 128));
    QWidget *densities = control("DensityGroup");
    auto unitEdit = [&](const char *name, QWidget *parent, int x, int y) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(QStringLiteral("Enter units for density"));
        e->setGeometry(x, y, 120, 22);
        connect(e, &QLineEdit::textEdited, this, [this, e] { unitKeyUp(e); });
        return e;
    };
    Den1Unit = unitEdit("Den1Unit", densities, 276, 46);
    Den2Unit = unitEdit("Den2Unit", densities, 276, 76);
    DenComUnit = unitEdit("DenComUnit", control("ComDenGroup"), 276, 40);
    // Tab takes each density with its unit, before the buttons.
    QWidget *const tabOrder[] = {field("Den1Edit"), Den1Unit,           field("Den2Edit"), Den2Unit,
                                 field("Per1Edit"), field("Per2Edit"), field("ComDenEdit"), DenComUnit};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (const char *name : {"Den1Edit", "Den2Edit", "Per1Edit", "Per2Edit", "ComDenEdit"}) {
        m_binding.keyUp(name, [this, name](long double v) {
            const QString n = QString::fromLatin1(name);
            if (n.startsWith(QLatin1String("Den")))
                m_logic.densityKeyDown();
            else if (n.startsWith(QLatin1String("Per")))
                m_logic.percentKeyDown();
            else
                m_logic.mixtureKeyDown();
            const QString message = m_logic.keyUp(n, v);
            if (!message.isEmpty())
                messages().error(this, message);
            showStatus();
        });
    }
    onClear([this] {
        m_logic.clear();
        m_binding.pull();
        Den1Unit->clear();
        Den2Unit->clear();
        DenComUnit->clear();
        showStatus();
    });
    showStatus();
}

void TMixDenDlg::unitKeyUp(QLineEdit *from)
{
    for (QLineEdit *e : {Den1Unit, Den2Unit, DenComUnit})
        if (e != from)
            e->setText(from->text());
    m_logic.setUnit(from->text());
}

void TMixDenDlg::showStatus()
{
    const engineering::PercentStatus s = m_logic.status();
    auto *label = control<QLabel>("Label13");
    label->setText(s.text);
    setTextColour(label, s.green ? QColor(0, 128, 0) : QColor(255, 0, 0));
    const QColor fields = s.fieldsGreen ? QColor(0, 128, 0) : QColor(255, 0, 0);
    setTextColour(control("ConcGroup"), fields);
    setTextColour(field("Per1Edit"), fields);
    setTextColour(field("Per2Edit"), fields);
    setTextColour(label, s.green ? QColor(0, 128, 0) : QColor(255, 0, 0));
}

} // namespace velmar

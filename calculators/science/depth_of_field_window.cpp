#include "calculators/science/depth_of_field_window.h"

#include "calculators/science/depth_of_field.h"
#include "calculators/science/science_window_support.h"

#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace velmar {

namespace {

using namespace design;

const QString Location = QStringLiteral("Location");

constexpr Box Boxes[] = {
    title("DepthofFieldTitle", "Depth of Field", {8, 6, 528, 32}),
    panel("Panel2", {8, 44, 528, 152}),
    group("FormatGroup", " Format of Negative ", {8, 6, 164, 56}, "Panel2"),
    group("FocalGroup", " Focal Length of Lens ", {180, 6, 164, 56}, "Panel2"),
    group("AperGroup", " Aperature ", {352, 6, 164, 56}, "Panel2"),
    group("DistanceGroup", " Distance to Subject ", {8, 68, 250, 78}, "Panel2"),
    group("DigitalGroup", " Digital Camera Focal Length ", {266, 68, 250, 78}, "Panel2"),
    group("HyperGroup", " Hyperfocal Distance ", {8, 202, 260, 60}),
    group("NearGroup", " Near Limit of Acceptable Sharpness ", {276, 202, 260, 60}),
    group("FarGroup", " Far Limit of Acceptable Sharpness ", {8, 268, 260, 60}),
    group("DepthGroup", " Depth of Field ", {276, 268, 260, 60}),
};

constexpr Field Fields[] = {
    {.name = "DSFEnter", .parent = "DistanceGroup", .label = "Feet, ft.:", .labelRect = {6, 20, 90, 24},
     .rect = {100, 20, 120, 24}, .decimals = 1},
    {.name = "DSMEnter", .parent = "DistanceGroup", .label = "Meters, m:", .labelRect = {6, 48, 90, 24},
     .rect = {100, 48, 120, 24}, .decimals = 2},
    {.name = "LMFAFLEnter", .parent = "DigitalGroup", .label = "Actual Lens Focal Length:",
     .labelRect = {2, 20, 174, 24}, .rect = {178, 20, 44, 24}, .decimals = 1, .unit = "mm", .unitRect = {224, 20, 24, 24}},
    {.name = "LMFEFLEnter", .parent = "DigitalGroup", .label = "Equivalent Lens Focal Length:",
     .labelRect = {2, 48, 174, 24}, .rect = {178, 48, 44, 24}, .decimals = 1, .unit = "mm", .unitRect = {224, 48, 24, 24}},
};

const FrameOptions DepthFieldFrame{
    .className = "TDepthFieldDlg",
    .caption = QStringLiteral("Depth of Field"),
    .helpButton = QStringLiteral("DFHelpBtn"),
    .cancelButton = QStringLiteral("DFCloseBtn"),
    .copyButton = QStringLiteral("DFCopy"),
    .printButton = QStringLiteral("DFPrint"),
    .clearButton = QStringLiteral("DFClear"),
    .popupMenu = QStringLiteral("DofFPopUp"),
    .design = {.boxes = Boxes, .fields = Fields},
    .report = depthOfFieldWindowReport,
    .firstFocus = "FormatBox",
    .centreOnShow = true,
};

// The result fields: group, feet field, metres field.
struct ResultPair {
    const char *group, *feet, *meters;
};
constexpr ResultPair ResultFields[] = {
    {"HyperGroup", "HDFEnter", "HDMEnter"},
    {"NearGroup", "NLFEnter", "NLMEnter"},
    {"FarGroup", "FLFEnter", "FLMEnter"},
    {"DepthGroup", "DofFFEnter", "DofFMEnter"},
};

const char *const DigitalMessage =
    "In order to calculate for a digital camera, you must enter values for the actual focal length of the digital "
    "camera lens and the Lens Multiplier Factor (LMF) for the digital camera.  See Help for instructions for "
    "determining the digital camera LMF.";

QComboBox *makeList(QWidget *parent, const char *name, const auto &entries)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(8, 22, 148, 26);
    for (const DofEntry &e : entries)
        box->addItem(QString::fromLatin1(e.text));
    return box;
}


void setTexts(QLineEdit *const results[8], const DofTexts &t)
{
    const QString texts[8] = {t.hyperFeet, t.hyperMeters, t.nearFeet, t.nearMeters,
                              t.farFeet, t.farMeters, t.depthFeet, t.depthMeters};
    for (int i = 0; i < 8; ++i)
        results[i]->setText(texts[i]);
}

} // namespace

TDepthFieldDlg::TDepthFieldDlg(QWidget *owner)
    : CalculatorFrame(owner, DepthFieldFrame)
{
    FormatBox = makeList(control("FormatGroup"), "FormatBox", DofFormats);
    FocalBox = makeList(control("FocalGroup"), "FocalBox", DofFocalLengths);
    AperBox = makeList(control("AperGroup"), "AperBox", DofApertures);

    for (int i = 0; i < 4; ++i) {
        QWidget *group = control(ResultFields[i].group);
        for (int j = 0; j < 2; ++j) {
            auto *line = new QLineEdit(group);
            line->setObjectName(QString::fromLatin1(j == 0 ? ResultFields[i].feet : ResultFields[i].meters));
            line->setGeometry(j == 0 ? 8 : 134, 24, 90, 24);
            line->setReadOnly(true);
            line->setFocusPolicy(Qt::ClickFocus);
            line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto *unit = new QLabel(j == 0 ? QStringLiteral("ft.") : QStringLiteral("m"), group);
            unit->setGeometry(j == 0 ? 102 : 228, 24, 26, 24);
            m_results[i * 2 + j] = line;
        }
    }
    setTexts(m_results, dofOpeningTexts());
    m_problem = addProblemLine(this, QStringLiteral("DepthFieldProblem"), QRect(8, 334, 528, 40));

    for (const char *name : {"LMFAFLEnter", "LMFEFLEnter"}) {
        long double v = 0;
        readFieldText(readOwnSetting(Location, QString::fromLatin1(name), QStringLiteral("0.0")), v);
        field(name)->setValue(v);
    }
    control("DigitalGroup")->hide();

    connect(FormatBox, &QComboBox::activated, this, [this] { guarded([this] { FormatBoxChange(); }); });
    connect(FocalBox, &QComboBox::activated, this, [this] { guarded([this] { calculate(); }); });
    connect(AperBox, &QComboBox::activated, this, [this] { guarded([this] { calculate(); }); });
    onKeyUp("DSFEnter", [this] {
        field("DSMEnter")->setValue(readShown(field("DSFEnter")) * 0.3048L);
        calculate();
    });
    onKeyUp("DSMEnter", [this] {
        field("DSFEnter")->setValue(readShown(field("DSMEnter")) / 0.3048L);
        calculate();
    });
    onKeyUp({"LMFAFLEnter", "LMFEFLEnter"}, [this] { calculate(); });
    onClear([this] {
        setTexts(m_results, dofClearedTexts());
        m_problem->clear();
    });
}

bool TDepthFieldDlg::digital() const
{
    return FormatBox->currentIndex() == DofDigital;
}

void TDepthFieldDlg::FormatBoxChange()
{
    control("DigitalGroup")->setVisible(digital());
    FocalBox->setEnabled(!digital());
    calculate();
    if (digital())
        messages().information(this, QString::fromUtf8(DigitalMessage), QStringLiteral("Velmar"));
}

void TDepthFieldDlg::calculate()
{
    const long double meters = readShown(field("DSMEnter"));
    const DofResult r = digital()
                            ? depthOfFieldDigital(AperBox->currentIndex(), meters, readShown(field("LMFAFLEnter")),
                                                  readShown(field("LMFEFLEnter")))
                            : depthOfFieldFilm(FormatBox->currentIndex(), FocalBox->currentIndex(),
                                               AperBox->currentIndex(), meters);
    setTexts(m_results, r.texts);
    m_problem->setText(r.problem);
}

bool TDepthFieldDlg::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate) {
        for (const char *name : {"LMFAFLEnter", "LMFEFLEnter"})
            writeOwnSetting(Location, QString::fromLatin1(name),
                            QString::fromStdString(formatReportNumber(readShown(field(name)), userDecimalSeparator())));
    }
    return CalculatorFrame::event(e);
}

} // namespace velmar

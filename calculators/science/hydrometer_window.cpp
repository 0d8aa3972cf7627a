#include "calculators/science/hydrometer_window.h"

#include "calculators/science/hydrometer.h"
#include "calculators/science/science_window_support.h"

#include "core/window_fonts.h"
#include "platform/numeric_edit.h"

#include <QLabel>

#include <string>
#include <vector>

namespace velmar {

namespace {

using namespace design;

// The design is made from the table of scales: every page has the same layout.
struct HydroDesign {
    std::vector<Box> boxes;
    std::vector<Field> fields;
    std::vector<Note> notes;
    std::vector<std::string> noteNames;

    HydroDesign()
    {
        for (const HydrometerScale &s : HydrometerScales)
            noteNames.push_back(std::string(s.page) + "Note");
        boxes.push_back(panel("HydroTabPanel", {8, 8, 515, 266}));
        boxes.push_back(pages("HydroPageControl", {4, 4, 507, 258}, "HydroTabPanel"));
        for (const HydrometerScale &s : HydrometerScales)
            boxes.push_back(page(s.page, s.pageCaption, "HydroPageControl"));
        for (size_t i = 0; i < HydrometerScales.size(); ++i) {
            const HydrometerScale &s = HydrometerScales[i];
            boxes.push_back(title(s.titlePanel, s.title, {8, 8, 489, 30}, s.page));
            fields.push_back({.name = s.scaleField, .parent = s.page, .label = s.scaleLabel,
                              .labelRect = {8, 52, 330, 24}, .rect = {346, 52, 130, 24},
                              .decimals = HydrometerScaleDecimals, .hint = "Enter a value to convert"});
            fields.push_back({.name = s.densityField, .parent = s.page,
                              .label = "Relative Density, 15.5/15.5 \u00b0C :", .labelRect = {8, 84, 330, 24},
                              .rect = {346, 84, 130, 24}, .decimals = s.densityDecimals,
                              .hint = "Enter a value to convert"});
            notes.push_back({.name = noteNames[i].c_str(), .text = s.note, .rect = {8, 118, 489, 40}, .parent = s.page,
                             .colour = Colour::Blue, .align = Align::Centre});
        }
    }
};

const HydroDesign &hydroDesign()
{
    static const HydroDesign d;
    return d;
}

FrameOptions hydroFrame()
{
    const HydroDesign &d = hydroDesign();
    return FrameOptions{
        .className = "THydroDlg",
        .caption = QStringLiteral("Hydrometry"),
        .helpButton = QStringLiteral("HydroHelpBtn"),
        .cancelButton = QStringLiteral("HydroCloseBtn"),
        .homeButton = QStringLiteral("HydroCloseToClassBtn"),
        .copyButton = QStringLiteral("HydroCopyBtn"),
        .printButton = QStringLiteral("HydroPrint"),
        .clearButton = QStringLiteral("HydroClearBtn"),
        .design = {.boxes = d.boxes, .fields = d.fields, .notes = d.notes},
        .report = hydrometerWindowReport,
        .firstFocus = "AmEdit",
    };
}

} // namespace

THydroDlg::THydroDlg(QWidget *owner)
    : CalculatorFrame(owner, hydroFrame())
{
    QFont bold = arialFont(13, true);
    for (int p = 0; p < HydrometerScaleCount; ++p) {
        const HydrometerScale &s = HydrometerScales[p];
        field(s.densityField)->setValue(s.densityStart);
        if (s.warning) {
            auto *warning = new QLabel(QString::fromUtf8(s.warningText), control(s.page));
            warning->setObjectName(QString::fromLatin1(s.warning));
            warning->setGeometry(8, 166, 489, 24);
            warning->setAlignment(Qt::AlignCenter);
            warning->setFont(bold);
            warning->setAutoFillBackground(true);
            QPalette pal = warning->palette();
            pal.setColor(QPalette::Window, Qt::lightGray);
            pal.setColor(QPalette::WindowText, Qt::red);
            warning->setPalette(pal);
            warning->hide();
            m_warnings[p] = warning;
        }
        onKeyRelease(s.scaleField, [this, p](int key) { entered(p, false, key); });
        onKeyRelease(s.densityField, [this, p](int key) { entered(p, true, key); });
        for (const bool density : {false, true}) {
            NumericEdit *edit = field(density ? s.densityField : s.scaleField);
            connect(edit, &QLineEdit::editingFinished, this, [this, p, density, edit] {
                // An unfinished text is completed and recomputed by the frame.
                if (edit->holdsNumber())
                    guarded([this, p, density] { entered(p, density, 0, true); });
            });
        }
    }
    onClear([this] {
        for (const HydrometerScale &s : HydrometerScales)
            field(s.densityField)->setValue(s.densityStart);
    });
}

void THydroDlg::entered(int p, bool density, int key, bool leaving)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return;
    const HydrometerScale &s = HydrometerScales[p];
    NumericEdit *scaleEdit = field(s.scaleField);
    NumericEdit *densityEdit = field(s.densityField);
    const HydrometerResult r = density ? hydrometerDensityEntered(p, densityEdit->value())
                                       : hydrometerScaleEntered(p, scaleEdit->value());
    // A clamped entry is overwritten with its limit; the other field follows. A
    // value above its range is put back at once; one below it may be the start of
    // a value in range (the "0" of 0.85 on a scale from 0.611), so it is put back
    // when the field is left.
    NumericEdit *typed = density ? densityEdit : scaleEdit;
    const long double typedValue = density ? r.density : r.scale;
    const long double shown = typed->value();
    if (typedValue != shown && (typedValue < shown || leaving || !typed->hasFocus()))
        overwriteTyped(typed, typedValue);
    (density ? scaleEdit : densityEdit)->setValue(density ? r.scale : r.density);
    if (r.warning && m_warnings[p])
        m_warnings[p]->setVisible(*r.warning);
}

} // namespace velmar

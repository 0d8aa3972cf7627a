/*
 * Builds the window in which colour swatches are clicked to read a resistor and a capacitor at
 * once. A click hands the swatch number to m_code, then copies its five texts into the displays,
 * and the shown handler repaints the band panels from the same object. m_code is thus the one
 * source for both texts and colours. Printing goes its own way: it starts as a text job and may
 * gain a picture of the window once the user has answered a question.
 */
#include "calculators/engineering/colour_code_window.h"

#include "calculators/engineering/machine_pictures.h"
#include "core/design_builder.h"
#include "platform/message_service.h"

#include <QLocale>
#include <QPainter>

#include <string>
#include <vector>

namespace velmar::engineering {

namespace {

// Print never takes the focus.
constexpr ButtonCaption PrintWithoutFocus[] = {{FrameButton::Print, nullptr, design::Focus::None}};

// Built on the first call and kept for the rest of the program, so the reference handed to the
// frame stays valid.
const FrameOptions &resistFrame()
{
    static const FrameOptions options{
        .className = "TResistDlg",
        .caption = QStringLiteral("Resistor Calculation"),
        .helpButton = QStringLiteral("ResistHelpBtn"),
        .cancelButton = QStringLiteral("ResistCloseBtn"),
        .copyButton = QStringLiteral("ResistCopyBtn"),
        .printButton = QStringLiteral("ResistBtn"),
        .clearButton = QString(),
        .copyHint = QStringLiteral("Copy values to clipboard and file"),
        .printHint = QString(),
        .design = colourCodeTable().design(),
        .firstFocus = "ColorButton1",
        .altOnlyAccelerators = false,
        .tabOrder = colourCodeTable().tabOrder,
        .captions = PrintWithoutFocus,
    };
    return options;
}

QColor colourOf(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// A plain child widget does not paint its Window colour by itself, so the automatic background has
// to be switched on as well. Starting from the widget's own palette keeps its other colours.
void fill(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The drawn body of the resistor or the capacitor; the bands are child panels.
class ComponentBody : public QWidget {
public:
    ComponentBody(bool capacitor, QWidget *parent) : QWidget(parent), m_capacitor(capacitor) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Paints only the body. The bands are child widgets, which Qt draws after their parent, so
        // they end up on top.
        drawComponentBody(p, rect(), m_capacitor, colourOf(colours::Body));
    }

private:
    bool m_capacitor;
};

} // namespace

TResistDlg::TResistDlg(QWidget *owner)
    : CalculatorFrame(owner, resistFrame())
{
    onReport(colourCodeReport);
    // Qt gives the separators as strings that may be empty. Taking at(0) of an empty string is not
    // allowed, hence the comma and point as fallbacks; of a longer string only the first character
    // is used.
    const QLocale locale;
    m_code.setSeparators(locale.groupSeparator().isEmpty() ? QLatin1Char(',') : locale.groupSeparator().at(0),
                         locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0));

    // The drawings of the two components, their bands painted as picked.
    auto *resistor = new ComponentBody(false, this);
    resistor->setObjectName(QStringLiteral("RPanel"));
    resistor->setToolTip(QStringLiteral("Resistor"));
    resistor->setGeometry(30, 60, 300, 56);
    auto *capacitor = new ComponentBody(true, this);
    capacitor->setObjectName(QStringLiteral("CPanel"));
    capacitor->setToolTip(QStringLiteral("Capacitor"));
    capacitor->setGeometry(390, 44, 200, 96);
    const struct {
        const char *name, *hint;
        QWidget *body;
        QRect rect;
    } bands[] = {
        {"R1", "First significant figure.", resistor, {78, 0, 16, 56}},
        {"R2", "Second significant figure.", resistor, {110, 0, 16, 56}},
        {"R3", "Multiplier", resistor, {142, 0, 16, 56}},
        {"R4", "% Tolerance", resistor, {196, 0, 16, 56}},
        {"C1", "Temperature coefficient for capacitor.", capacitor, {58, 10, 10, 52}},
        {"C2", "First significant figure.", capacitor, {76, 4, 10, 64}},
        {"C3", "Second significant figure.", capacitor, {94, 4, 10, 64}},
        {"C4", "Multiplier", capacitor, {112, 4, 10, 64}},
        {"C5", "% Tolerance", capacitor, {130, 10, 10, 52}},
    };
    // Rectangles are relative to the body: R1 at x 78 on a resistor placed at x 30 appears at x
    // 108 in the window. Each body owns its bands, and m_bands only points to them. Its keys are
    // the names ColourCode::band() expects, so a new band needs the same name in both places.
    for (const auto &b : bands) {
        auto *band = new QWidget(b.body);
        band->setObjectName(QString::fromLatin1(b.name));
        band->setToolTip(QString::fromLatin1(b.hint));
        band->setGeometry(b.rect);
        m_bands.insert(QString::fromLatin1(b.name), band);
    }

    // Goes through the button table instead of counting, because the numbers have a gap. The
    // number is copied into the handler, which runs long after this loop has ended.
    for (const ColourButton &b : colourButtons()) {
        const std::string name = "ColorButton" + std::to_string(b.number);
        const int number = b.number;
        // A pick paints its bands and shows the values at once.
        buttonControl(name.c_str()).onClick([this, number](Sheet &s) {
            // Must come first, as the five texts below are read from the updated bands.
            m_code.pick(number);
            s.setText("RValue", m_code.RValue());
            s.setText("RTol", m_code.RTol());
            s.setText("CValue", m_code.CValue());
            s.setText("CTol", m_code.CTol());
            s.setText("CCoValue", m_code.CCoValue());
        });
    }
    // Repaints every band, not just the one picked, since a single pick can change bands on both
    // drawings. R4 is hidden, not coloured, when the tolerance is "N".
    onShown([this](const Sheet &) {
        for (auto it = m_bands.cbegin(); it != m_bands.cend(); ++it)
            fill(it.value(), colourOf(m_code.band(it.key())));
        m_bands.value(QStringLiteral("R4"))->setVisible(m_code.resistorToleranceBandShown());
    });
    run([](Sheet &) {});

    onButton(FrameButton::Print, [this] { ResistBtnClick(); });
}

void TResistDlg::ResistBtnClick()
{
    // The text report in the font of the resistance display; once the target is
    // known and is not a text file, the question offers the picture of the window.
    const Report text = report();
    // Only family and size are replaced; other traits of the display font, such as its weight,
    // carry over.
    QFont font = controlFont("RValue");
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(10);
    PrintJob job;
    job.title = windowTitle();
    job.lines = text.textFileLines();
    job.font = font;
    // The callback decides the fate of the job: false drops it, true lets it go on. It may still
    // change the job, which is how the picture gets in.
    printReport(this, job, [this](PrintJob &output) {
        const QMessageBox::StandardButton answer = messages().show(
            this, {MessageKind::Confirmation, QStringLiteral("Velmar"),
                   QStringLiteral("Do you wish to print the graphic version to your printer? \n\rIf 'No', text output "
                                  "only will be printed.\n\rIf 'Cancel', nothing will be printed."),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes) {
            // The window as shown, without the button row, as wide as the page
            // (or as high, on a landscape page).
            const int h = int(0.909 * height());
            // Taken now and copied into the painter function, so later drawing does not depend on
            // what the window shows by then.
            const QImage picture = grab(QRect(0, 0, width(), h)).toImage();
            output.paint = [picture](QPainter &painter, const QRect &page) {
                // Also keeps the divisions below from dividing by zero.
                if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
                    return;
                // Keeps the proportions: a 620 by 400 picture on a page 2000 wide and 3000 high
                // becomes 2000 by 1290. The product is formed in 64 bits because pixel counts at
                // printer resolution can overflow an int. A square page takes the second branch.
                QSize size;
                if (page.width() < page.height())
                    size = QSize(page.width(), int(qint64(picture.height()) * page.width() / picture.width()));
                else
                    size = QSize(int(qint64(picture.width()) * page.height() / picture.height()), page.height());
                painter.drawImage(QRect(page.topLeft(), size), picture);
            };
        }
        // After "No" the paint function is still unset, so the text lines are printed.
        return true;
    });
}

} // namespace velmar::engineering

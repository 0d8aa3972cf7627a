#include "calculators/engineering/colour_code_window.h"

#include "calculators/engineering/machine_pictures.h"
#include "platform/message_service.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

namespace velmar {

namespace {

using namespace design;
using engineering::Palette;

constexpr Box Boxes[] = {
    title("Panel1", "Resistor/Capacitor Values", {8, 4, 622, 30}),
    panel("Color2", {14, 236, 110, 190}),
    panel("Color3", {136, 236, 110, 190}),
    panel("Color4", {258, 236, 110, 190}),
    panel("Color5", {380, 236, 110, 190}),
    panel("Color1", {502, 236, 110, 190}),
};

constexpr Note Notes[] = {
    {.name = "Color2Caption", .text = "1st figure", .rect = {14, 216, 110, 18}, .align = Align::Centre},
    {.name = "Color3Caption", .text = "2nd figure", .rect = {136, 216, 110, 18}, .align = Align::Centre},
    {.name = "Color4Caption", .text = "Multiplier", .rect = {258, 216, 110, 18}, .align = Align::Centre},
    {.name = "Color5Caption", .text = "% Tolerance", .rect = {380, 216, 110, 18}, .align = Align::Centre},
    {.name = "Color1Caption", .text = "Temp. coefficient", .rect = {502, 216, 110, 18}, .align = Align::Centre},
    {.name = "RValueUnit", .text = "Ohms   +/-", .rect = {184, 150, 70, 24}},
    {.name = "RTolUnit", .text = "% Tolerance", .rect = {316, 150, 80, 24}},
    {.name = "CValueUnit", .text = "pF          +/-", .rect = {184, 182, 70, 24}},
    {.name = "CTolUnit", .text = "% Tolerance", .rect = {316, 182, 80, 24}},
    {.name = "CCoValueUnit", .text = "Temperature\nCoefficient,\nppm/\u00baC", .rect = {510, 150, 110, 54}},
};

const FrameOptions ResistFrame{
    .className = "TResistDlg",
    .caption = QStringLiteral("Resistor Calculation"),
    .helpButton = QStringLiteral("ResistHelpBtn"),
    .cancelButton = QStringLiteral("ResistCloseBtn"),
    .copyButton = QStringLiteral("ResistCopyBtn"),
    .printButton = QStringLiteral("ResistBtn"),
    .clearButton = QString(),
    .copyHint = QStringLiteral("Copy values to clipboard and file"),
    .printHint = QString(),
    .design = {.boxes = Boxes, .notes = Notes},
    .report = engineering::colourCodeReport,
    .altOnlyAccelerators = false,
};

QColor colourOf(engineering::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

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
        engineering::drawComponentBody(p, rect(), m_capacitor, colourOf(engineering::colours::Body));
    }

private:
    bool m_capacitor;
};

const char *const PaletteCaptions[] = {"Select first significant figure for resistor or capacitor.",
                                       "Select second significant figure for resistor or capacitor.",
                                       "Select multiplier for resistor or capacitor.",
                                       "Select % tolerance for resistor or capacitor.",
                                       "Select temperature coefficient for capacitor."};
const char *const PalettePanels[] = {"Color2", "Color3", "Color4", "Color5", "Color1"};

} // namespace

TResistDlg::TResistDlg(QWidget *owner)
    : CalculatorFrame(owner, ResistFrame)
{
    const QLocale locale;
    m_code.setSeparators(locale.groupSeparator().isEmpty() ? QLatin1Char(',') : locale.groupSeparator().at(0),
                         locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0));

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
    for (const auto &b : bands) {
        auto *band = new QWidget(b.body);
        band->setObjectName(QString::fromLatin1(b.name));
        band->setToolTip(QString::fromLatin1(b.hint));
        band->setGeometry(b.rect);
        m_bands.insert(QString::fromLatin1(b.name), band);
    }

    const struct {
        const char *name, *hint;
        QRect rect;
        Qt::Alignment align;
        QColor colour;
    } displays[] = {
        {"RValue", "Value of resistor for color bands shown", {30, 150, 150, 24}, Qt::AlignRight, Qt::green},
        {"RTol", "% Tolerance for resistor (from last color band).", {256, 150, 56, 24}, Qt::AlignRight, Qt::green},
        {"CValue", "Capacitance in picofarads for color bands shown.", {30, 182, 150, 24}, Qt::AlignRight, Qt::green},
        {"CTol", "% Tolerance for capacitor (from last color band).", {256, 182, 56, 24}, Qt::AlignRight, Qt::green},
        {"CCoValue", "Temperature coefficient for capacitor.", {430, 160, 70, 28}, Qt::AlignCenter, Qt::red},
    };
    QLabel *labels[5] = {};
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(displays[i].name));
        l->setToolTip(QString::fromLatin1(displays[i].hint));
        l->setGeometry(displays[i].rect);
        l->setAlignment(displays[i].align | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("QLabel { background: black; color: %1; padding: 0 4px; }")
                             .arg(displays[i].colour.name()));
        labels[i] = l;
    }
    RValue = labels[0];
    RTol = labels[1];
    CValue = labels[2];
    CTol = labels[3];
    CCoValue = labels[4];

    // The palettes: one column of colour buttons each.
    int row[5] = {};
    for (const engineering::ColourButton &b : engineering::colourButtons()) {
        const int palette = int(b.palette);
        QWidget *panel = control(PalettePanels[palette]);
        panel->setToolTip(QString::fromLatin1(PaletteCaptions[palette]));
        auto *button = new QPushButton(panel);
        button->setObjectName(QStringLiteral("ColorButton%1").arg(b.number));
        button->setGeometry(10, 4 + row[palette]++ * 15, 90, 14);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #404040; }"
                                             "QPushButton:focus { border: 2px dotted #000000; }")
                                  .arg(colourOf(b.colour).name()));
        if (b.number == 33) {
            button->setText(QStringLiteral("N"));
            QFont f = button->font();
            f.setPixelSize(10);
            button->setFont(f);
        }
        const int number = b.number;
        connect(button, &QPushButton::clicked, this, [this, number] { colourButtonClick(number); });
    }
    showBands();

    QPushButton *print = button(FrameButton::Print);
    print->setFocusPolicy(Qt::NoFocus);
    disconnect(print, nullptr, this, nullptr);
    connect(print, &QPushButton::clicked, this, [this] { ResistBtnClick(); });
}

void TResistDlg::colourButtonClick(int number)
{
    m_code.pick(number);
    RValue->setText(m_code.RValue());
    RTol->setText(m_code.RTol());
    CValue->setText(m_code.CValue());
    CTol->setText(m_code.CTol());
    CCoValue->setText(m_code.CCoValue());
    showBands();
}

void TResistDlg::showBands()
{
    for (auto it = m_bands.begin(); it != m_bands.end(); ++it)
        fill(it.value(), colourOf(m_code.band(it.key())));
    m_bands.value(QStringLiteral("R4"))->setVisible(m_code.resistorToleranceBandShown());
}

void TResistDlg::ResistBtnClick()
{
    // The text report in the font of the resistance display; once the target is
    // known and is not a text file, the question offers the picture of the window.
    const Report text = report();
    QFont font = RValue->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(10);
    PrintJob job;
    job.title = windowTitle();
    job.lines = text.textFileLines();
    job.font = font;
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
            const QImage picture = grab(QRect(0, 0, width(), h)).toImage();
            output.paint = [picture](QPainter &painter, const QRect &page) {
                if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
                    return;
                QSize size;
                if (page.width() < page.height())
                    size = QSize(page.width(), int(qint64(picture.height()) * page.width() / picture.width()));
                else
                    size = QSize(int(qint64(picture.width()) * page.height() / picture.height()), page.height());
                painter.drawImage(QRect(page.topLeft(), size), picture);
            };
        }
        return true;
    });
}

} // namespace velmar

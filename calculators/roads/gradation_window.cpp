#include "calculators/roads/gradation_window.h"

#include "calculators/roads/road_window_support.h"

#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace velmar {

using namespace roads;

namespace {

using namespace design;

// Component names of the twelve rows.
constexpr const char *FNames[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
constexpr const char *FBNames[] = {"F1B", "F2B", "F3B", "F4B", "F5B", "F6B", "F7B", "F8B", "F9B", "F10B", "F11B", "F12B"};
constexpr const char *TNames[] = {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T10", "T11", "T12"};
constexpr const char *TBNames[] = {"T1B", "T2B", "T3B", "T4B", "T5B", "T6B", "T7B", "T8B", "T9B", "T10B", "T11B", "T12B"};
constexpr const char *FRNames[] = {"F1R", "F2R", "F3R", "F4R", "F5R", "F6R", "F7R", "F8R", "F9R", "F10R", "F11R", "F12R"};
constexpr const char *TRNames[] = {"T1R", "T2R", "T3R", "T4R", "T5R", "T6R", "T7R", "T8R", "T9R", "T10R", "T11R", "T12R"};

// Page coordinates (pages 564 x 328): headings, then twelve rows.
constexpr int FirstRow = 40, RowStep = 24, RowHeight = 22;
constexpr int SieveX = 4, SieveWidth = 236;
constexpr int FX = 250, FBX = 326, TX = 412, TBX = 488, RangeWidth = 58;
constexpr int FRX = 276, TRX = 420, ResultWidth = 80;

constexpr Box Boxes[] = {
    title("Title", "Gradation Conversion", {150, 4, 280, 32}),
    panel("GradTabPanel", {4, 40, 572, 358}),
    pages("PageControl", {4, 4, 564, 350}, "GradTabPanel"),
    page("Specification", "Specification", "PageControl"),
    page("Results", "Results", "PageControl"),
};

// The 72 numeric fields, row by row.
constexpr auto RowFields = [] {
    std::array<Field, 6 * GradationRows> out{};
    std::size_t n = 0;
    auto add = [&](const char *name, const char *parent, int x, int width, int row, const char *hint) {
        out[n++] = Field{.name = name, .parent = parent, .rect = {x, FirstRow + row * RowStep, width, RowHeight},
                         .decimals = 1, .hint = hint};
    };
    for (int i = 0; i < GradationRows; ++i) {
        add(FNames[i], "Specification", FX, RangeWidth, i, "Enter sieve range");
        add(FBNames[i], "Specification", FBX, RangeWidth, i, "Enter sieve range");
        add(TNames[i], "Specification", TX, RangeWidth, i, "Enter sieve range");
        add(TBNames[i], "Specification", TBX, RangeWidth, i, "Enter sieve range");
        add(FRNames[i], "Results", FRX, ResultWidth, i, "Enter sieve data");
        add(TRNames[i], "Results", TRX, ResultWidth, i, "Enter sieve data");
    }
    return out;
}();

constexpr Note Notes[] = {
    {.name = "SievesHeading", .text = "Sieves", .rect = {SieveX, 0, SieveWidth, 18}, .parent = "Specification",
     .align = Align::Centre},
    {.name = "StandardHeading", .text = "Standard", .rect = {SieveX + 6, 18, 100, 18}, .parent = "Specification"},
    {.name = "AlternateHeading", .text = "Alternate", .rect = {SieveX + 130, 18, 100, 18}, .parent = "Specification"},
    {.name = "Label4", .text = "Passing/Retained", .rect = {FX, 14, 140, 22}, .parent = "Specification",
     .align = Align::Centre},
    {.name = "Label5", .text = "Total Percent Passing", .rect = {TX - 8, 14, 160, 22}, .parent = "Specification",
     .align = Align::Centre},
    {.name = "ResultsSievesHeading", .text = "Sieves", .rect = {SieveX, 0, SieveWidth, 18}, .parent = "Results",
     .align = Align::Centre},
    {.name = "ResultsStandardHeading", .text = "Standard", .rect = {SieveX + 6, 18, 100, 18}, .parent = "Results"},
    {.name = "ResultsAlternateHeading", .text = "Alternate", .rect = {SieveX + 130, 18, 100, 18}, .parent = "Results"},
    {.name = "Label9", .text = "Percent Retained", .rect = {FRX - 30, 14, 140, 22}, .parent = "Results",
     .align = Align::Centre},
    {.name = "Label10", .text = "Percent Passing", .rect = {TRX - 30, 14, 140, 22}, .parent = "Results",
     .align = Align::Centre},
};

constexpr design::Button Buttons[] = {
    // In the button row, first (placed with the row below).
    {.name = "CalcBtn", .caption = "Sol&ve", .rect = {0, 0, 75, 30}, .hint = "Calculate gradations"},
};

const FrameOptions GradationFrame{
    .className = "TGradDlg",
    .caption = QStringLiteral("Gradation Conversion"),
    .helpButton = QStringLiteral("GradHelpBtn"),
    .cancelButton = QStringLiteral("GradCloseBtn"),
    .copyButton = QStringLiteral("GradCopyBtn"),
    .printButton = QStringLiteral("GradPrintBtn"),
    .clearButton = QStringLiteral("GradClearBtn"),
    .design = {.boxes = Boxes, .fields = RowFields, .notes = Notes, .buttons = Buttons},
    .report = gradationReport,
    .firstFocus = "CalcBtn",
};

void setTextColour(QWidget *w, const QColor &colour, bool bold)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

const QColor Red(Qt::red), Blue(Qt::blue);

} // namespace

TGradDlg::TGradDlg(QWidget *owner)
    : CalculatorFrame(owner, GradationFrame)
{
    buildRows();

    PRRadio = new QRadioButton(QStringLiteral("Percent Retained"), this);
    PRRadio->setObjectName(QStringLiteral("PRRadio"));
    PRRadio->setToolTip(QStringLiteral("Select Percent Retained gradation"));
    PRRadio->setGeometry(10, 10, 136, 22);
    setTextColour(PRRadio, Blue, false);
    TPPRadio = new QRadioButton(QStringLiteral("Percent Passing"), this);
    TPPRadio->setObjectName(QStringLiteral("TPPRadio"));
    TPPRadio->setToolTip(QStringLiteral("Select Percent Passing gradation"));
    TPPRadio->setGeometry(440, 10, 136, 22);
    setTextColour(TPPRadio, Red, false);
    TPPRadio->setChecked(true);
    PRRadio->hide();
    TPPRadio->hide();
    connect(PRRadio, &QRadioButton::clicked, this, [this] { guarded([this] { PRRadioClick(); }); });
    connect(TPPRadio, &QRadioButton::clicked, this, [this] { guarded([this] { TPPRadioClick(); }); });

    for (const char *name : {"Label4", "Label5"})
        setTextColour(control(name), Red, true);
    for (const char *name : {"SievesHeading", "ResultsSievesHeading"})
        setTextColour(control(name), palette().color(QPalette::WindowText), true);
    colourHeadings();

    connect(pageControl("PageControl"), &PageControl::currentChanged, this,
            [this](int index) { guarded([&] { PageControlChange(index); }); });
    onClick("CalcBtn", [this] { CalcBtnClick(); });
    // Clear empties every sieve text too (the frame sets the fields to 0).
    onClear([this] {
        for (QComboBox *box : m_rangeSieves + m_resultSieves) {
            box->setCurrentIndex(-1);
            box->setEditText(QString());
        }
    });

    // The button row holds Solve first: Solve, Clear, Print, Copy, Home, Cancel, Help.
    placeButtonRow(this, {control("CalcBtn"), button(FrameButton::Clear), button(FrameButton::Print),
                          button(FrameButton::Copy), button(FrameButton::Home), button(FrameButton::Cancel),
                          button(FrameButton::Help)});

    // Tab: row by row, the sieve first; Solve leads the button row.
    QStringList order;
    for (int i = 0; i < GradationRows; ++i)
        order << sieveName(i + 1) << QLatin1String(FNames[i]) << QLatin1String(FBNames[i]) << QLatin1String(TNames[i])
              << QLatin1String(TBNames[i]);
    for (int i = 0; i < GradationRows; ++i)
        order << resultsSieveName(i + 1) << QLatin1String(FRNames[i]) << QLatin1String(TRNames[i]);
    order << QStringLiteral("CalcBtn");
    setTabChain(this, order);
}

void TGradDlg::buildRows()
{
    QStringList sieves;
    for (const char *item : SieveItems)
        sieves << QString::fromUtf8(item);
    auto makeSieve = [&](QWidget *page, const QString &name, int row, const char *hint) {
        auto *box = new QComboBox(page);
        box->setObjectName(name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(sieves);
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        box->setToolTip(QString::fromLatin1(hint));
        box->setGeometry(SieveX, FirstRow + row * RowStep, SieveWidth, RowHeight);
        return box;
    };
    QWidget *rangePage = control("Specification");
    QWidget *results = control("Results");
    for (int i = 0; i < GradationRows; ++i) {
        m_rangeSieves << makeSieve(rangePage, sieveName(i + 1), i, "Select sieve");
        m_resultSieves << makeSieve(results, resultsSieveName(i + 1), i, "Enter sieve size");
        for (int x : {FX + RangeWidth, TX + RangeWidth}) {
            auto *dash = new QLabel(QStringLiteral("--"), rangePage);
            dash->setAlignment(Qt::AlignCenter);
            dash->setGeometry(x, FirstRow + i * RowStep, FBX - FX - RangeWidth, RowHeight);
        }
    }
}

void TGradDlg::CalcBtnClick()
{
    if (pageControl("PageControl")->currentIndex() == 0) {
        // Every range is read first; a field holding no number stops Solve here.
        GradationRanges input;
        for (int i = 0; i < GradationRows; ++i)
            input[i] = {field(FNames[i])->value(), field(FBNames[i])->value()};
        const bool toPassing = TPPRadio->isChecked();
        if (!toPassing)
            for (int i = GradationRows - 1; i >= 0; --i)
                if (isPanRow(input[i]))
                    m_rangeSieves[i]->setEditText(QString::fromLatin1(PanText));
        const GradationRanges out = toPassing ? passingFromRetained(input) : retainedFromPassing(input);
        for (int i = 0; i < GradationRows; ++i) {
            field(TNames[i])->setValue(out[i].lower);
            field(TBNames[i])->setValue(out[i].upper);
        }
        return;
    }
    std::array<long double, GradationRows> values{};
    std::array<bool, GradationRows> hasSieve{};
    for (int i = 0; i < GradationRows; ++i) {
        values[i] = field(FRNames[i])->value();
        hasSieve[i] = !m_resultSieves[i]->currentText().isEmpty();
    }
    const GradationResults out = TPPRadio->isChecked() ? passingFromRetainedResults(values, hasSieve)
                                                       : retainedFromPassingResults(values, hasSieve);
    for (int i = 0; i < GradationRows; ++i)
        if (out[i]) {
            NumericEdit *result = field(TRNames[i]);
            result->setText(gradationResultText(*out[i], result->decimalSeparator()));
        }
}

void TGradDlg::PRRadioClick()
{
    PRRadio->setChecked(true);
    colourHeadings();
    clearClicked();
}

void TGradDlg::TPPRadioClick()
{
    TPPRadio->setChecked(true);
    colourHeadings();
    clearClicked();
}

void TGradDlg::colourHeadings()
{
    const bool retainedOut = PRRadio->isChecked();
    auto *input = control<QLabel>("Label9");
    auto *output = control<QLabel>("Label10");
    // The input column first: what Solve converts from.
    input->setText(retainedOut ? QStringLiteral("Percent Passing") : QStringLiteral("Percent Retained"));
    output->setText(retainedOut ? QStringLiteral("Percent Retained") : QStringLiteral("Percent Passing"));
    for (QLabel *l : {input, output})
        setTextColour(l, retainedOut ? Blue : Red, true);
}

void TGradDlg::PageControlChange(int index)
{
    if (index == 0) {
        PRRadio->hide();
        TPPRadio->hide();
        return;
    }
    PRRadio->show();
    TPPRadio->show();
    // The Results page starts in the passing direction; coming back to it from
    // the retained one clears the window.
    const bool wasPassing = TPPRadio->isChecked();
    TPPRadio->setChecked(true);
    colourHeadings();
    if (!wasPassing)
        clearClicked();
}

} // namespace velmar

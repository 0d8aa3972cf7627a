#include "tools/numbers/random_numbers_window.h"

#include "tools/numbers/random_numbers.h"

#include "core/reports.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace velmar::numbers {

namespace {

using namespace design;

constexpr int RandHelpContext = 104;
constexpr int MaxFieldLength = 9;

constexpr Box Boxes[] = {
    title("Title", "Random Number Generator", {8, 6, 608, 34}),
    panel("Panel1", {8, 46, 608, 256}),
};

constexpr Field Fields[] = {
    {.name = "RandMin", .parent = "Panel1", .label = "Minimum random value:", .labelRect = {6, 8, 152, 24},
     .rect = {162, 8, 96, 24}, .decimals = 0, .maxLength = MaxFieldLength, .maxValue = 999999999,
     .hint = "Enter minumum random value"},
    {.name = "RandMax", .parent = "Panel1", .label = "Maximum random value:", .labelRect = {6, 40, 152, 24},
     .rect = {162, 40, 96, 24}, .decimals = 0, .maxLength = MaxFieldLength, .maxValue = 999999999,
     .hint = "Enter maximum random value"},
};

constexpr const char *StartLine[] = {""};   // the list holds one empty line at the start

constexpr Control Controls[] = {
    {.kind = ControlKind::Spin, .name = "GenNumber", .parent = "Panel1", .label = "Number to generate:",
     .labelRect = {266, 8, 136, 24}, .rect = {406, 8, 64, 24}, .min = 0, .max = 999, .start = 100,
     .hint = "Enter number of numbers to generate"},
    {.kind = ControlKind::Check, .name = "Unique", .parent = "Panel1", .rect = {478, 8, 126, 24},
     .caption = "&Unique Numbers", .hint = "Generate unique number list?"},
    {.kind = ControlKind::Spin, .name = "Places", .parent = "Panel1", .label = "Decimal places:",
     .labelRect = {266, 40, 136, 24}, .rect = {406, 40, 64, 24}, .min = 0, .max = 6,
     .hint = "Enter number of decimal places in random numbers"},
    {.kind = ControlKind::List, .name = "RanNumList", .parent = "Panel1", .rect = {6, 74, 596, 176},
     .items = StartLine, .start = -1},
};

constexpr Button Buttons[] = {
    {.name = "GenerateBtn", .caption = "  &Generate", .rect = {486, 40, 108, 28}, .parent = "Panel1"},
    {.name = "SortBtn", .caption = "&Sort", .hint = "Sort the list of random numbers."},
};

// Sort stands in the button row.
constexpr const char *ButtonRow[] = {"SortBtn",      "RandClearBtn", "RandPrintBtn", "RandCopyBtn",
                                     "CloseToClassBtn", "RandCloseBtn", "RandHelpBtn"};

const FrameOptions RandomFrame{
    .className = "TRandNumN",
    .caption = QStringLiteral("Random Numbers"),
    .helpButton = QStringLiteral("RandHelpBtn"),
    .cancelButton = QStringLiteral("RandCloseBtn"),
    .copyButton = QStringLiteral("RandCopyBtn"),
    .printButton = QStringLiteral("RandPrintBtn"),
    .clearButton = QStringLiteral("RandClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = {.boxes = Boxes, .fields = Fields, .buttons = Buttons, .controls = Controls},
    .firstFocus = "RandMin",
    .buttonRow = ButtonRow,
};

// The list's face: the fixed-pitch font at 12 pixels, so the cells stand in columns.
QFont listFont()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPixelSize(12);
    return f;
}

} // namespace

TRandNumN::TRandNumN(QWidget *owner)
    : CalculatorFrame(owner, RandomFrame)
    , RandMin(field("RandMin"))
    , RandMax(field("RandMax"))
    , GenNumber(control<QSpinBox>("GenNumber"))
    , Places(control<QSpinBox>("Places"))
    , Unique(control<QCheckBox>("Unique"))
    , RanNumList(control<QListWidget>("RanNumList"))
{
    RanNumList->setFont(listFont());
    RanNumList->setUniformItemSizes(true);

    onClick("GenerateBtn", [this] { GenerateBtnClick(); });
    onClick("SortBtn", [this] { SortBtnClick(); });
    onKeyUp("RandMax", [this] { RandMaxKeyUp(); });
    connect(Places, &QSpinBox::valueChanged, this, [this] { guarded([this] { PlacesChange(); }); });
    connect(Unique, &QCheckBox::toggled, RanNumList, &QListWidget::clear);
    onClear([this] {
        GenNumber->setValue(100);
        RanNumList->clear();
        Places->setMaximum(6);
    });

    QPushButton *copy = button(FrameButton::Copy);
    disconnect(copy, nullptr, this, nullptr);
    connect(copy, &QPushButton::clicked, this, [this] { copyWithQuestion(); });
    QPushButton *print = button(FrameButton::Print);
    disconnect(print, nullptr, this, nullptr);
    connect(print, &QPushButton::clicked, this, [this] { printWithQuestion(); });
}

void TRandNumN::GenerateBtnClick()
{
    const RandomRequest request{.minimum = RandMin->value(), .maximum = RandMax->value(), .count = GenNumber->value(),
                                .places = Places->value(), .unique = Unique->isChecked()};
    switch (randomRefusal(request)) {
    case RandomRefusal::BeyondLimit:
        // Nothing is drawn from a number the field's nine characters cannot hold (1e300).
        messages().error(this, randomLimitMessage(request));
        RanNumList->clear();
        return;
    case RandomRefusal::MaximumBelowMinimum:
        messages().error(this, MaximumBelowMinimumMessage);
        RanNumList->clear();
        return;
    case RandomRefusal::TooManyUnique:
        m_sorted = false;
        RanNumList->clear();
        m_reportList.clear();
        messages().ask(this, {.kind = MessageKind::Error, .title = QStringLiteral("Error"),
                              .text = TooManyUniqueMessage, .buttons = QMessageBox::Ok | QMessageBox::Help,
                              .helpContext = RandHelpContext});
        return;
    case RandomRefusal::None:
        break;
    }
    RandomGenerator generator;
    generator.seed(randomSeed());
    m_sorted = false;
    const int length = maximumLength();
    QStringList cells;
    for (const QString &number : drawRandomNumbers(request, generator, userDecimalSeparator()))
        cells.append(randomCell(number, length));
    m_reportList = cells;
    showLines(cells);
}

void TRandNumN::SortBtnClick()
{
    m_sorted = true;
    m_reportList = sortRandomCells(m_reportList, Places->value(), userDecimalSeparator());
    showLines(m_reportList);
}

void TRandNumN::showLines(const QStringList &cells)
{
    RanNumList->clear();
    RanNumList->addItems(randomLines(cells, randomCellsPerLine(maximumLength())));
}

void TRandNumN::RandMaxKeyUp()
{
    Places->setMaximum(placesLimitForMaximum(RandMax->value(), Places->maximum()));
}

void TRandNumN::PlacesChange()
{
    const int places = Places->value();
    RandMax->setMaxValue(maximumLimitForPlaces(places));
    for (NumericEdit *edit : {RandMax, RandMin}) {
        long double v = 0;
        const bool holds = edit->tryValue(v);
        edit->setDecimals(places);
        if (!holds)
            continue;
        // A value the field's 9 characters cannot show with these decimals starts again at 0.
        if (NumericEdit::formatValue(v, places, edit->decimalSeparator()).size() > MaxFieldLength) {
            v = 0;
            Places->setMaximum(6);
        }
        edit->setValue(v);   // shown with the new decimals
    }
}

int TRandNumN::maximumLength() const
{
    // The maximum as the field shows it with its decimals ("1" typed at 2 places is "1.00").
    long double v = 0;
    if (!RandMax->tryValue(v))
        return int(RandMax->text().size());
    return int(NumericEdit::formatValue(v, RandMax->decimals(), RandMax->decimalSeparator()).size());
}

Report TRandNumN::report() const
{
    QStringList data;
    if (m_singleColumn) {
        data = m_reportList;
    } else {
        for (int i = 0; i < RanNumList->count(); ++i)
            data.append(RanNumList->item(i)->text());
    }
    return randomReport({.minimum = RandMin->text(), .maximum = RandMax->text(), .count = GenNumber->text(),
                         .places = Places->text(), .unique = Unique->isChecked(), .sorted = m_sorted,
                         .data = data});
}

void TRandNumN::copyWithQuestion()
{
    m_singleColumn = messages().show(this, {.kind = MessageKind::Confirmation, .title = QStringLiteral("Confirm"),
                                            .text = QStringLiteral("Do you wish to copy data to clipboard and to file "
                                                                   "in a single column?"),
                                            .buttons = QMessageBox::Yes | QMessageBox::No,
                                            .helpContext = RandHelpContext})
                     == QMessageBox::Yes;
    copyReport(this, report());
}

void TRandNumN::printWithQuestion()
{
    m_singleColumn = messages().show(this, {.kind = MessageKind::Confirmation, .title = QStringLiteral("Confirm"),
                                            .text = QStringLiteral("Do you wish to print data in a single column?"),
                                            .buttons = QMessageBox::Yes | QMessageBox::No,
                                            .helpContext = RandHelpContext})
                     == QMessageBox::Yes;
    printReport(this, report(), listFont(), windowTitle());
}

} // namespace velmar::numbers

#include "tools/numbers/random_numbers_window.h"

#include "tools/numbers/random_numbers.h"

#include "core/reports.h"
#include "core/window_fonts.h"
#include "platform/message_service.h"
#include "platform/number_format.h"


#include <algorithm>

namespace velmar::numbers {

namespace {

constexpr int RandHelpContext = 104;

// Sort stands in the button row.
constexpr const char *RandomNumbersButtonRow[] = {"SortBtn",      "RandClearBtn", "RandPrintBtn", "RandCopyBtn",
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
    .design = randomNumbersDesign(),
    .firstFocus = "RandMin",
    .computeButton = "GenerateBtn",
    .buttonRow = RandomNumbersButtonRow,
};

// The printed list's face: the list's, the fixed-pitch family the windows
// draw columns in, at 12 pixels.
QFont listFont()
{
    QFont f(fixedPitchFamily());
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(12);
    return f;
}

} // namespace

TRandNumN::TRandNumN(QWidget *owner)
    : CalculatorFrame(owner, RandomFrame)
{
    onReport([this](const FieldTexts &t) {
        const QStringList data = m_singleColumn ? m_reportList : sheet().items("RanNumList");
        return randomReport({.minimum = t["RandMin"], .maximum = t["RandMax"], .count = t["GenNumber"],
                             .places = t["Places"], .unique = t["Unique"] == QLatin1String("1"), .sorted = m_sorted,
                             .data = data});
    });
    spinBox("Places").onChange([this](Sheet &s) {
        // The minimum and the maximum show as many decimals as Places says,
        // what is written into them below too.
        for (const char *name : {"RandMin", "RandMax"})
            s.setDecimals(name, s.index("Places"));
        if (randomPlacesChanged(s))
            m_placesLimit = 6;
        limitPlaces(s);
    });
    // The maximum typed limits the decimal places (6 from 999 ... 0 from 999,999,999).
    onKeyUp("RandMax", [this](Sheet &s) {
        if (const Number v = s["RandMax"])
            m_placesLimit = placesLimitForMaximum(*v, m_placesLimit);
        limitPlaces(s);
    });

    buttonControl("GenerateBtn").onClick([this](Sheet &s) { generate(s); });
    buttonControl("SortBtn").onClick([this](Sheet &s) {
        m_sorted = true;
        m_reportList = sortRandomCells(m_reportList, s.index("Places"), s.separator().toLatin1());
        s.setItems("RanNumList", randomListLines(s, m_reportList));
    });
    checkBox("Unique").onChange([](Sheet &s) { s.setItems("RanNumList", {}); });
    onClear([this](Sheet &s) {
        s.setIndex("GenNumber", 100);
        s.setItems("RanNumList", {});
        m_placesLimit = 6;
        limitPlaces(s);
    });

    onButton(FrameButton::Copy, [this] { copyWithQuestion(); });
    onButton(FrameButton::Print, [this] { printWithQuestion(); });
}

// The spin box goes no higher than the limit, but keeps a value above it
// (Generate refuses what the maximum field cannot hold at those places).
void TRandNumN::limitPlaces(Sheet &s) const
{
    s.setLimits("Places", 0, std::max(m_placesLimit, s.index("Places")));
}

void TRandNumN::generate(Sheet &s)
{
    const QString list = QStringLiteral("RanNumList");
    const std::optional<RandomRequest> request = randomRequest(s);
    if (!request) {
        s.setItems(list, {});   // a field holds no number: its message was given when it was typed
        return;
    }
    switch (randomRefusal(*request)) {
    case RandomRefusal::BeyondLimit:
        // Nothing is drawn from a number the field's nine characters cannot hold
        // (1e300). Outside its range, the field has told so when it was left.
        if (s.invalidity("RandMin") != Invalidity::OutOfRange
            && s.invalidity("RandMax") != Invalidity::OutOfRange)
            messages().error(this, randomLimitMessage(*request));
        s.setItems(list, {});
        return;
    case RandomRefusal::MaximumBelowMinimum:
        messages().error(this, MaximumBelowMinimumMessage);
        s.setItems(list, {});
        return;
    case RandomRefusal::TooManyUnique:
        m_sorted = false;
        s.setItems(list, {});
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
    const int length = randomMaximumLength(s);
    QStringList cells;
    for (const QString &number : drawRandomNumbers(*request, generator, s.separator().toLatin1()))
        cells.append(randomCell(number, length));
    m_reportList = cells;
    s.setItems(list, randomListLines(s, cells));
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

#include "calculators/household/nutrition_window.h"

#include "calculators/household/nutrition.h"
#include "core/global.h"
#include "core/launcher.h"
#include "platform/number_format.h"

#include <QEvent>
#include <QPointer>

#include <utility>

namespace velmar::household {

namespace {

// ---- The list -----------------------------------------------------------------------

// The list has no Copy or Print: the row holds OK, Home, Cancel and Help.
constexpr const char *ListButtonRow[] = {"OKBtn", "CancelBtn", "PaperHomeBtn", "HelpBtn"};

Report noReport(const FieldTexts &)
{
    return {};
}

const FrameOptions &listFrame()
{
    static const FrameOptions options{
        .className = "TCalDlg",
        .caption = QStringLiteral("Nutrition"),
        .helpButton = QStringLiteral("HelpBtn"),
        .cancelButton = QStringLiteral("PaperHomeBtn"),
        .homeButton = QStringLiteral("CancelBtn"),
        .copyButton = QStringLiteral("CalListCopy"),
        .printButton = QStringLiteral("CalListPrint"),
        .popupMenu = QStringLiteral("CalListPopMenu"),
        .design = nutritionListDesign(),
        .firstFocus = "RzCalList",
        .focusWhen = FocusWhen::EveryActivation,
        .altOnlyAccelerators = false,
        .computeButton = "OKBtn",
        .buttonRow = ListButtonRow,
    };
    return options;
}

QPointer<QDialog> shownDataWindow;

// ---- The data window --------------------------------------------------------------------

Report dataReport(const FieldTexts &t)
{
    return nutritionReport(t);
}

const FrameOptions &dataFrame()
{
    static const FrameOptions options{
        .className = "TCalData",
        .caption = QStringLiteral("Food Caloric Values"),
        .helpButton = QStringLiteral("InorgHelp"),
        .cancelButton = QStringLiteral("CalcClose"),
        .homeButton = QStringLiteral("ClosetoClass"),
        .copyButton = QStringLiteral("CopyButton"),
        .printButton = QStringLiteral("PrintInorg"),
        .popupMenu = QStringLiteral("CalPopUp"),
        .copyHint = QStringLiteral("Copy food information to clipboard and file"),
        .printHint = QStringLiteral("Print information for this food item"),
        .design = nutritionDataDesign(),
        .firstFocus = "CalcClose",
        .altOnlyAccelerators = false,
        .paintBackground = &ConversionBackground,
    };
    return options;
}

} // namespace

// ---- TCalDlg ----------------------------------------------------------------------------

TCalDlg::TCalDlg(QWidget *owner)
    : CalculatorFrame(owner, listFrame())
{
    onReport(noReport);
    list("RzCalList").onActivate([this](Sheet &s) { chooseFood(s); });
    buttonControl("OKBtn").onClick([this](Sheet &s) { chooseFood(s); });
    run([this](Sheet &s) { returnToTop(s); });
}

void TCalDlg::returnToTop(Sheet &s)
{
    // The first food chosen scrolls the list back to its top.
    s.setIndex("RzCalList", 0);
    focusControl("RzCalList");
}

void TCalDlg::chooseFood(Sheet &s)
{
    const int row = s.index("RzCalList");
    if (row < 0 || row >= FoodCount)
        return;
    FoodChoice &choice = selectedFood();
    choice.name = QString::fromUtf8(foods()[std::size_t(row)].name);
    choice.index = row + 1;
    choice.data = QString::fromUtf8(foods()[std::size_t(row)].data);
    choice.homeClicked = false;
    LaunchSteps steps;
    steps.hide = this;
    launchWindow(this, QStringLiteral("TCalData"), std::move(steps));
    if (std::exchange(choice.homeClicked, false)) {
        homeClicked();
        return;
    }
    // Back from the data window: the list starts again at its first food.
    returnToTop(s);
}

QDialog *TCalDlg::openDataWindow()
{
    return shownDataWindow;
}

// ---- TCalData ---------------------------------------------------------------------------

TCalData::TCalData(QWidget *owner)
    : CalculatorFrame(owner, dataFrame())
{
    onReport(dataReport);
    shownDataWindow = this;
    onHome([] { selectedFood().homeClicked = true; });
    run([](Sheet &s) { showFood(s, selectedFood()); });
}

bool TCalData::event(QEvent *event)
{
    // Every activation shows the figures of the chosen food again.
    if (event->type() == QEvent::WindowActivate)
        run([](Sheet &s) { showFood(s, selectedFood()); });
    return CalculatorFrame::event(event);
}

} // namespace velmar::household

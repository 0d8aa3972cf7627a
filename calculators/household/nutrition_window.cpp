#include "calculators/household/nutrition_window.h"

#include "calculators/household/nutrition.h"
#include "core/global.h"
#include "core/launcher.h"
#include "platform/number_format.h"

#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <utility>
#include <vector>

namespace velmar::household {

namespace {

using namespace design;

// ---- The list -----------------------------------------------------------------------

constexpr Box ListBoxes[] = {
    panel("Panel1", {8, 8, 484, 284}),
};

constexpr Button ListButtons[] = {
    {.name = "OKBtn", .caption = "&OK", .rect = {0, 0, 75, 30}, .hint = "Select the highlighted food item."},
};
// The list has no Copy or Print: the row holds OK, Home, Cancel and Help.
constexpr const char *ListButtonRow[] = {"OKBtn", "CancelBtn", "PaperHomeBtn", "HelpBtn"};

Report noReport(const FieldTexts &)
{
    return {};
}

const FrameOptions &listFrame()
{
    static const Control controls[] = {
        {.kind = ControlKind::List, .name = "RzCalList", .parent = "Panel1", .rect = {6, 6, 472, 272},
         .items = foodNames(), .hint = "Select the food item.", .colour = Colour::Black,
         .background = Colour::ListColour},
    };
    static const FrameOptions options{
        .className = "TCalDlg",
        .caption = QStringLiteral("Nutrition"),
        .helpButton = QStringLiteral("HelpBtn"),
        .cancelButton = QStringLiteral("PaperHomeBtn"),
        .homeButton = QStringLiteral("CancelBtn"),
        .copyButton = QStringLiteral("CalListCopy"),
        .printButton = QStringLiteral("CalListPrint"),
        .popupMenu = QStringLiteral("CalListPopMenu"),
        .design = {.boxes = ListBoxes, .buttons = ListButtons, .controls = controls},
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

constexpr Box DataBoxes[] = {
    panel("CalDtaFoodPanel", {8, 46, 564, 34}),
    panel("SizeWeightPanel", {8, 86, 564, 60}),
    hinted(panel("DataPanel", {8, 152, 564, 236}), "Display of nutritional information"),
};

constexpr Note DataNotes[] = {
    {.name = "CalDtaTitle", .text = "Nutritional Value of Common Food Items", .rect = {8, 6, 564, 34},
     .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .pixels = 20},
    {.name = "CalDtaFoodLabel", .text = "", .rect = {4, 4, 556, 26}, .parent = "CalDtaFoodPanel",
     .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .pixels = 16},
    {.name = "PortionLabel", .text = "Portion size:", .rect = {8, 6, 130, 22}, .parent = "SizeWeightPanel"},
    {.name = "FoodSizeDataLabel", .text = "", .rect = {140, 6, 130, 22}, .parent = "SizeWeightPanel"},
    {.name = "PortionWeightLabel", .text = "Portion weight, g:", .rect = {290, 6, 150, 22},
     .parent = "SizeWeightPanel"},
    {.name = "PortionWeightDataLabel", .text = "", .rect = {444, 6, 110, 22}, .parent = "SizeWeightPanel"},
    {.name = "PortionWeightOZLabel", .text = "Portion weight, oz.:", .rect = {290, 32, 150, 22},
     .parent = "SizeWeightPanel"},
    {.name = "PortionWeightOZDataLabel", .text = "", .rect = {444, 32, 110, 22}, .parent = "SizeWeightPanel"},
};

// The fifteen energy and nutrient figures: caption label, value label.
constexpr const char *DataRows[15][2] = {
    {"CalperPortionlabel", "CalperPortionDtaLabel"},   {"kJperPortionLabel", "kJperPortionDtaLabel"},
    {"CarbPerPortionLabel", "CarbperPortionDtaLabel"}, {"ProtperPortionLabel", "ProperPortionDtaLabel"},
    {"FatperPortionLabel", "FatperPortionDtaLabel"},   {"CalperGramLabel", "CalperGramDtaLabel"},
    {"kJperGramLabel", "kJperGramDtaLabel"},           {"CarbperGramLabel", "CarbperGramDtaLabel"},
    {"ProperGramLabel", "ProperGramDtaLabel"},         {"FatperGramLabel", "FatperGramDtaLabel"},
    {"CalPerOunceLabel", "CalperOunceDtaLabel"},       {"kJperOunceLabel", "kJperOunceDtaLabel"},
    {"CarbPerOunceLabel", "CarbperOunceDtaLabel"},     {"ProPerOunceLabel", "ProperOunceDtaLabel"},
    {"FatperOunceLabel", "FatperOunceDtaLabel"},
};

Report dataReport(const FieldTexts &t)
{
    return nutritionReport(t);
}

// The notes above and, in the data panel, the fifteen rows of caption and
// value in two columns.
const FrameOptions &dataFrame()
{
    static const std::vector<Note> notes = [] {
        std::vector<Note> all(std::begin(DataNotes), std::end(DataNotes));
        for (int i = 0; i < 15; ++i) {
            const int column = i < 8 ? 0 : 1;
            const int row = column == 0 ? i : i - 8;
            const FigureLabel &figure = FigureLabels[3 + i];
            all.push_back({.name = DataRows[i][0], .text = figure.caption,
                           .rect = {8 + column * 282, 6 + row * 28, 190, 24}, .parent = "DataPanel"});
            all.push_back({.name = DataRows[i][1], .text = "", .rect = {200 + column * 282, 6 + row * 28, 76, 24},
                           .parent = "DataPanel"});
        }
        return all;
    }();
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
        .design = {.boxes = DataBoxes, .notes = notes},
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
    auto *list = control<QListWidget>("RzCalList");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { chooseFood(); });
    connect(control<QPushButton>("OKBtn"), &QPushButton::clicked, this, [this] { chooseFood(); });
    returnToTop();
}

void TCalDlg::returnToTop()
{
    run([](Sheet &s) { s.setIndex("RzCalList", 0); });
    auto *list = control<QListWidget>("RzCalList");
    list->scrollToTop();
    list->setFocus();
}

void TCalDlg::chooseFood()
{
    int row = -1;
    run([&row](Sheet &s) { row = s.index("RzCalList"); });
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
    returnToTop();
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

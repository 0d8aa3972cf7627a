#include "calculators/household/nutrition_window.h"

#include "core/global.h"
#include "core/launcher.h"
#include "core/window_fonts.h"
#include "platform/number_format.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace velmar::household {

namespace {

using namespace design;

// ---- The list -----------------------------------------------------------------------

constexpr Box ListBoxes[] = {
    panel("Panel1", {8, 8, 484, 284}),
};

Report noReport(const FieldTexts &)
{
    return {};
}

const FrameOptions ListFrame{
    .className = "TCalDlg",
    .caption = QStringLiteral("Nutrition"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("PaperHomeBtn"),
    .homeButton = QStringLiteral("CancelBtn"),
    .copyButton = QStringLiteral("CalListCopy"),
    .printButton = QStringLiteral("CalListPrint"),
    .popupMenu = QStringLiteral("CalListPopMenu"),
    .design = {.boxes = ListBoxes},
    .report = noReport,
    .firstFocus = "RzCalList",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
};

QPointer<QDialog> shownDataWindow;

// ---- The data window --------------------------------------------------------------------

constexpr Box DataBoxes[] = {
    panel("CalDtaFoodPanel", {8, 46, 564, 34}),
    panel("SizeWeightPanel", {8, 86, 564, 60}),
    panel("DataPanel", {8, 152, 564, 236}),
};

constexpr Note DataNotes[] = {
    {.name = "CalDtaTitle", .text = "Nutritional Value of Common Food Items", .rect = {8, 6, 564, 34},
     .align = Align::Centre},
    {.name = "CalDtaFoodLabel", .text = "", .rect = {4, 4, 556, 26}, .parent = "CalDtaFoodPanel",
     .align = Align::Centre},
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

const FrameOptions DataFrame{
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
    .design = {.boxes = DataBoxes, .notes = DataNotes},
    .report = dataReport,
    .firstFocus = "CalcClose",
    .altOnlyAccelerators = false,
    .paintBackground = &ConversionBackground,
};

QChar userSeparator()
{
    return QLatin1Char(userDecimalSeparator());
}

} // namespace

// ---- TCalDlg ----------------------------------------------------------------------------

TCalDlg::TCalDlg(QWidget *owner)
    : CalculatorFrame(owner, ListFrame)
{
    RzCalList = new QListWidget(control("Panel1"));
    RzCalList->setObjectName(QStringLiteral("RzCalList"));
    RzCalList->setToolTip(QStringLiteral("Select the food item."));
    RzCalList->setGeometry(6, 6, 472, 272);
    RzCalList->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const Food &food : foods())
        RzCalList->addItem(QString::fromUtf8(food.name));
    QPalette p = RzCalList->palette();
    p.setColor(QPalette::Base, colorFromSetting(ListColor));
    p.setColor(QPalette::Text, Qt::black);
    RzCalList->setPalette(p);
    connect(RzCalList, &QListWidget::itemDoubleClicked, this, [this] { chooseFood(); });

    // The list has no Copy or Print: the row holds OK, Home, Cancel and Help.
    button(FrameButton::Copy)->hide();
    button(FrameButton::Print)->hide();
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setToolTip(QStringLiteral("Select the highlighted food item."));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { chooseFood(); });
    QPushButton *row[] = {ok, button(FrameButton::Home), button(FrameButton::Cancel), button(FrameButton::Help)};
    const int gap = (designSize().width() - 4 * ButtonWidth) / 5;
    const int top = designSize().height() - ButtonHeight - ButtonBottomMargin;
    for (int i = 0; i < 4; ++i)
        row[i]->setGeometry(gap + i * (ButtonWidth + gap), top, ButtonWidth, ButtonHeight);
    QWidget::setTabOrder(RzCalList, ok);
    returnToTop();
}

void TCalDlg::returnToTop()
{
    RzCalList->setCurrentRow(0);
    RzCalList->scrollToTop();
    RzCalList->setFocus();
}

void TCalDlg::chooseFood()
{
    const int row = RzCalList->currentRow();
    if (row < 0 || row >= FoodCount)
        return;
    FoodChoice &choice = selectedFood();
    choice.name = RzCalList->item(row)->text();
    choice.index = row + 1;
    choice.data = QString::fromUtf8(foods()[row].data);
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
    : CalculatorFrame(owner, DataFrame)
{
    shownDataWindow = this;
    for (const char *name : {"CalDtaTitle", "CalDtaFoodLabel"}) {
        auto *label = control<QLabel>(name);
        QFont f = label->font();
        f.setBold(true);
        f.setPixelSize(name[6] == 'T' ? 20 : 16);
        label->setFont(f);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colorFromSetting(MainButtonText));
        label->setPalette(p);
    }
    QWidget *panel = control("DataPanel");
    panel->setToolTip(QStringLiteral("Display of nutritional information"));
    for (int i = 0; i < 15; ++i) {
        const int column = i < 8 ? 0 : 1;
        const int row = column == 0 ? i : i - 8;
        const FigureLabel &figure = FigureLabels[3 + i];
        auto *caption = new QLabel(QString::fromLatin1(figure.caption), panel);
        caption->setObjectName(QString::fromLatin1(DataRows[i][0]));
        caption->setGeometry(8 + column * 282, 6 + row * 28, 190, 24);
        auto *value = new QLabel(panel);
        value->setObjectName(QString::fromLatin1(DataRows[i][1]));
        value->setGeometry(200 + column * 282, 6 + row * 28, 76, 24);
    }
    connect(button(FrameButton::Home), &QPushButton::pressed, this, [] { selectedFood().homeClicked = true; });
    fill();
}

void TCalData::fill()
{
    control<QLabel>("CalDtaFoodLabel")->setText(selectedFood().name);
    const FieldTexts figures = nutritionFigures(selectedFood().data, userSeparator());
    for (const FigureLabel &l : FigureLabels)
        control<QLabel>(l.name)->setText(figures[l.name]);
}

bool TCalData::event(QEvent *event)
{
    // Every activation shows the figures of the chosen food again.
    if (event->type() == QEvent::WindowActivate)
        fill();
    return CalculatorFrame::event(event);
}

} // namespace velmar::household

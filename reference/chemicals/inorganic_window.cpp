#include "reference/chemicals/inorganic_window.h"

#include "reference/chemicals/chemical_text.h"
#include "platform/incremental_list.h"
#include "reference/chemicals/inorganic.h"

#include "core/global.h"
#include "core/launcher.h"
#include "core/window_fonts.h"
#include "platform/file_utils.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace velmar::chemicals {

namespace {

using namespace design;



void setColours(QWidget *w, int background, int text)
{
    setWidgetColour(w, background, true);
    setWidgetColour(w, text, false);
}

// ---- The picker -----------------------------------------------------------------------

constexpr Box PickerBoxes[] = {
    panel("ListPanel", {8, 8, 624, 348}),
};

constexpr Note PickerNotes[] = {
    {.name = "SearchLabel", .text = "Search string:", .rect = {120, 366, 110, 24}, .align = Align::Right},
    {.name = "EscNote", .text = "(Press 'ESC' to clear.)", .rect = {236, 394, 260, 22}},
};

Report noReport(const FieldTexts &)
{
    return {};
}

const FrameOptions PickerFrame{
    .className = "TMiscDlg",
    .caption = QStringLiteral("Inorganic Chemicals"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CancelBtn"),
    .homeButton = QStringLiteral("HomeBtn"),
    .copyButton = QStringLiteral("InorgCopyBtn"),
    .printButton = QStringLiteral("InorgPrintBtn"),
    .popupMenu = QStringLiteral("PopupMenu1"),
    .design = {.boxes = PickerBoxes, .notes = PickerNotes},
    .report = noReport,
    .firstFocus = "RzInorgList",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
    .paintBackground = &ListBackground,
};

QPointer<QDialog> shownDataSheet;

// ---- The data sheet ---------------------------------------------------------------------

constexpr Box SheetBoxes[] = {
    panel("InorgPanel", {8, 52, 624, 180}),
};

constexpr Note SheetNotes[] = {
    {.name = "InorgItemName", .text = "Temporary Chemical", .rect = {8, 8, 624, 36}, .align = Align::Centre},
    {.name = "FormulaWeightLabel", .text = "Formula Weight:", .rect = {8, 8, 196, 24}, .parent = "InorgPanel",
     .align = Align::Right},
    {.name = "ColorLabel", .text = "Color:", .rect = {8, 36, 196, 24}, .parent = "InorgPanel", .align = Align::Right},
    {.name = "CrystallineFormLabel", .text = "Crystalline form:", .rect = {8, 64, 196, 24}, .parent = "InorgPanel",
     .align = Align::Right},
    {.name = "DensityLabel", .text = "Density:", .rect = {8, 92, 196, 24}, .parent = "InorgPanel",
     .align = Align::Right},
    {.name = "MeltingPointLabel", .text = "Melting Point, ºC :", .rect = {8, 120, 196, 24}, .parent = "InorgPanel",
     .align = Align::Right},
    {.name = "BoilingPointLabel", .text = "Boiling Point, ºC :", .rect = {8, 148, 196, 24}, .parent = "InorgPanel",
     .align = Align::Right},
    {.name = "FormulaWeight", .text = "", .rect = {212, 8, 404, 24}, .parent = "InorgPanel"},
    {.name = "ColorEdit", .text = "", .rect = {212, 36, 404, 24}, .parent = "InorgPanel"},
    {.name = "CrystallineForm", .text = "", .rect = {212, 64, 404, 24}, .parent = "InorgPanel"},
    {.name = "Density", .text = "", .rect = {212, 92, 404, 24}, .parent = "InorgPanel"},
    {.name = "MeltingPoint", .text = "", .rect = {212, 120, 404, 24}, .parent = "InorgPanel"},
    {.name = "BoilingPoint", .text = "", .rect = {212, 148, 404, 24}, .parent = "InorgPanel"},
};

const FrameOptions SheetFrame{
    .className = "TInorgData",
    .caption = QStringLiteral("Inorganic Chemical Data"),
    .helpButton = QStringLiteral("InorgHelp"),
    .cancelButton = QStringLiteral("CalcClose"),
    .homeButton = QStringLiteral("ClosetoClass"),
    .copyButton = QStringLiteral("CopyButton"),
    .printButton = QStringLiteral("PrintInorg"),
    .popupMenu = QStringLiteral("InorgPopUp"),
    .design = {.boxes = SheetBoxes, .notes = SheetNotes},
    .report = inorganicReport,
    .firstFocus = "CalcClose",
    .altOnlyAccelerators = false,
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = ChemicalFace,
    .paintBackground = &ListBackground,
    .onSheet = true,
};

constexpr const char *SheetCaptions[] = {
    "FormulaWeightLabel", "ColorLabel", "CrystallineFormLabel", "DensityLabel", "MeltingPointLabel", "BoilingPointLabel",
};

} // namespace

// ---- TMiscDlg ----------------------------------------------------------------------------

TMiscDlg::TMiscDlg(QWidget *owner)
    : CalculatorFrame(owner, PickerFrame)
{
    RzInorgList = new IncrementalListBox(control("ListPanel"));
    RzInorgList->setObjectName(QStringLiteral("RzInorgList"));
    RzInorgList->setToolTip(QStringLiteral("Select the inorganic chemical"));
    RzInorgList->setGeometry(6, 6, 612, 336);
    RzInorgList->setFont(chemicalFont(15, true));
    RzInorgList->setBeepOnNoMatch(false);
    RzInorgList->setEntries(inorganicList());
    RzInorgList->setScrollHint(QAbstractItemView::PositionAtTop);
    QPalette listPalette = RzInorgList->palette();
    listPalette.setColor(QPalette::Base, colorFromSetting(ListColor));
    listPalette.setColor(QPalette::Text, Qt::black);   // the settings hold no list text colour
    RzInorgList->setPalette(listPalette);

    InorgSearchStr = new QLineEdit(this);
    InorgSearchStr->setObjectName(QStringLiteral("InorgSearchStr"));
    InorgSearchStr->setToolTip(QStringLiteral("Press 'ESC' to clear search string."));
    InorgSearchStr->setReadOnly(true);
    InorgSearchStr->setFocusPolicy(Qt::NoFocus);
    InorgSearchStr->setGeometry(236, 364, 260, 26);
    QFont searchFont = arialFont(15, true);
    InorgSearchStr->setFont(searchFont);
    QPalette searchPalette = InorgSearchStr->palette();
    searchPalette.setColor(QPalette::Base, Qt::black);
    searchPalette.setColor(QPalette::Text, QColor(0x00, 0xFF, 0x00));
    InorgSearchStr->setPalette(searchPalette);
    InorgSearchStr->installEventFilter(this);

    EscNote = control<QLabel>("EscNote");
    EscNote->setFont(arialFont(13, true, true));
    QPalette notePalette = EscNote->palette();
    notePalette.setColor(QPalette::WindowText, Qt::red);
    EscNote->setPalette(notePalette);

    // The list window offers no Copy or Print: its row holds OK, Home, Cancel and Help.
    button(FrameButton::Copy)->hide();
    button(FrameButton::Print)->hide();
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setToolTip(QStringLiteral("Select the highlighted chemical"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    auto *escButton = new QPushButton(QStringLiteral("EscButton"), this);
    escButton->setObjectName(QStringLiteral("EscButton"));
    escButton->setGeometry(0, 0, 1, 1);
    escButton->hide();
    connect(escButton, &QPushButton::clicked, this, [this] { EscButtonClick(); });

    QPushButton *row[] = {ok, button(FrameButton::Home), button(FrameButton::Cancel), button(FrameButton::Help)};
    const int gap = (designSize().width() - 4 * ButtonWidth) / 5;
    const int top = designSize().height() - ButtonHeight - ButtonBottomMargin;
    for (int i = 0; i < 4; ++i)
        row[i]->setGeometry(gap + i * (ButtonWidth + gap), top, ButtonWidth, ButtonHeight);
    QWidget::setTabOrder(RzInorgList, ok);

    connect(RzInorgList, &QListWidget::itemDoubleClicked, this, [this] { OKBtnClick(); });
    connect(RzInorgList, &IncrementalListBox::searchStringChanged, this,
            [this](const QString &search) { InorgSearchStr->setText(search.toUpper()); });
    connect(RzInorgList, &IncrementalListBox::keyReleased, this, [this](int key) {
        if (key == Qt::Key_Escape)
            InorgSearchStr->clear();
    });
    EscButtonClick();
}

void TMiscDlg::EscButtonClick()
{
    InorgSearchStr->clear();
    RzInorgList->forgetSearch();
    RzInorgList->setVisible(true);
    if (RzInorgList->count() > 0) {
        RzInorgList->setCurrentRow(0);
        RzInorgList->scrollToTop();
    }
    RzInorgList->setFocus();
}

void TMiscDlg::OKBtnClick()
{
    const int row = RzInorgList->currentRow();
    if (row < 0 || row >= RzInorgList->count() || !RzInorgList->item(row)->isSelected())
        return;   // nothing highlighted: nothing to show
    InorganicChoice &choice = inorganicChoice();
    choice.index = row;
    choice.homeClicked = false;
    LaunchSteps steps;
    steps.hide = this;
    launchWindow(this, QStringLiteral("TInorgData"), std::move(steps));
    if (std::exchange(choice.homeClicked, false)) {
        homeClicked();
        return;
    }
    // Back from the sheet: the list starts again at its first entry.
    EscButtonClick();
}

QDialog *TMiscDlg::openDataSheet()
{
    return shownDataSheet;
}

void TMiscDlg::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc only empties the search display.
    if (event->key() == Qt::Key_Escape) {
        InorgSearchStr->clear();
        RzInorgList->forgetSearch();
        event->accept();
        return;
    }
    CalculatorFrame::keyPressEvent(event);
}

bool TMiscDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == InorgSearchStr) {
        if (event->type() == QEvent::MouseButtonPress)
            EscNote->show();
        else if (event->type() == QEvent::MouseButtonRelease)
            EscNote->hide();
    }
    return CalculatorFrame::eventFilter(watched, event);
}

const design::Design &inorganicSheetDesign()
{
    return SheetFrame.design;
}

// ---- TInorgData --------------------------------------------------------------------------

TInorgData::TInorgData(QWidget *owner)
    : CalculatorFrame(owner, SheetFrame)
{
    shownDataSheet = this;
    auto *title = control<QLabel>("InorgItemName");
    title->setFont(chemicalFont(21, false));
    setColours(title, ConversionBackground, TitleText);
    for (const char *name : SheetCaptions) {
        auto *caption = control<QLabel>(name);
        caption->setFont(arialFont(15));
        setColours(caption, ConversionBackground, ConversionText);
    }
    for (size_t i = 1; i < InorganicFields.size(); ++i) {
        auto *value = control<QLabel>(InorganicFields[i]);
        value->setFont(chemicalFont(15, true));
        value->setIndent(4);
        setColours(value, ConversionEditWindow, ConversionEditText);
    }
    connect(button(FrameButton::Home), &QPushButton::pressed, this, [] { inorganicChoice().homeClicked = true; });
    // The record of the picker's position. (The sheet is modal over the picker,
    // whose position cannot change while it is open: one reading is enough.)
    run([this](Sheet &s) {
        // Found without regard to case: setup installs it as "Inorg.sto".
        if (!showInorganicRecord(s, findFileNoCase(ProgramDir, InorganicFileName), inorganicChoice().index))
            showApplicationError(this, QStringLiteral("Error. Cannot open file ") + InorganicFileName);
    });
}

} // namespace velmar::chemicals

#include "reference/chemicals/inorganic_window.h"

#include "reference/chemicals/chemical_text.h"
#include "reference/chemicals/inorganic.h"

#include "core/design_builder.h"
#include "core/global.h"
#include "core/launcher.h"
#include "platform/file_utils.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace velmar::chemicals {

namespace {

using namespace design;

// The data sheet's colour settings.
constexpr design::Colour ConversionBackgroundColour = design::Colour::setting(&ConversionBackground);
constexpr design::Colour TitleTextColour = design::Colour::setting(&TitleText);

// ---- The picker -----------------------------------------------------------------------

constexpr const char *PickerList = "RzInorgList";
constexpr const char *SearchShown = "InorgSearchStr";

constexpr Box PickerBoxes[] = {
    panel("ListPanel", {8, 8, 624, 348}),
};

constexpr Note PickerNotes[] = {
    {.name = "SearchLabel", .text = "Search string:", .rect = {120, 366, 110, 24}, .align = Align::Right},
    {.name = "EscNote", .text = "(Press 'ESC' to clear.)", .rect = {236, 394, 260, 22}, .colour = Colour::Red,
     .bold = true, .italic = true},
};

constexpr Button PickerButtons[] = {
    {.name = "OKBtn", .caption = "&OK", .hint = "Select the highlighted chemical"},
    // Hidden: it starts the list again (as coming back from the sheet does).
    {.name = "EscButton", .caption = "EscButton", .rect = {0, 0, 1, 1}},
};

const Control *pickerControls()
{
    static const Items entries(inorganicList());
    static const Control list[] = {
        List{.name = PickerList, .parent = "ListPanel", .rect = {6, 6, 612, 336},
             .items = entries.items(), .hint = "Select the inorganic chemical", .typeAhead = true,
             .colour = Colour::Black, .background = Colour::ListColour, .bold = true, .face = Face::Chemical,
             .pixels = 15, .quiet = true, .escapeClears = true},
        // The search string, shown (it takes no typing of its own), lime on black.
        Line{.name = SearchShown, .rect = {236, 364, 260, 26},
             .hint = "Press 'ESC' to clear search string.", .readOnly = true, .colour = Colour::Lime,
             .background = Colour::Black, .bold = true, .pixels = 15, .focus = Focus::None},
    };
    return list;
}

Report noReport(const FieldTexts &)
{
    return {};
}

// The picker offers no Copy or Print: its row holds OK, Home, Cancel and Help.
constexpr const char *PickerButtonRow[] = {"OKBtn", "HomeBtn", "CancelBtn", "HelpBtn"};

// Made at first use: the list's entries come from the data table.
const FrameOptions &pickerFrame()
{
    static const FrameOptions options{
        .className = "TMiscDlg",
        .caption = QStringLiteral("Inorganic Chemicals"),
        .helpButton = QStringLiteral("HelpBtn"),
        .cancelButton = QStringLiteral("CancelBtn"),
        .homeButton = QStringLiteral("HomeBtn"),
        .copyButton = QStringLiteral("InorgCopyBtn"),
        .printButton = QStringLiteral("InorgPrintBtn"),
        .popupMenu = QStringLiteral("PopupMenu1"),
        .design = {.boxes = PickerBoxes, .notes = PickerNotes, .buttons = PickerButtons,
                   .controls = std::span(pickerControls(), 2)},
        .firstFocus = PickerList,
        .focusWhen = FocusWhen::EveryActivation,
        .altOnlyAccelerators = false,
        .paintBackground = &ListBackground,
        .computeButton = "OKBtn",
        .buttonRow = PickerButtonRow,
    };
    return options;
}

QPointer<QDialog> shownDataSheet;

// ---- The data sheet ---------------------------------------------------------------------

constexpr Box SheetBoxes[] = {
    panel("InorgPanel", {8, 52, 624, 180}),
};

// The sheet in the Calculation window's colour settings: the captions on its
// background, the figures as its edit fields.
constexpr Note sheetCaption(const char *name, const char *text, int y)
{
    return {.name = name, .text = text, .rect = {8, y, 196, 24}, .parent = "InorgPanel",
            .colour = Colour::ConversionText, .align = Align::Right, .background = ConversionBackgroundColour,
            .pixels = 15};
}
constexpr Note sheetFigure(const char *name, int y)
{
    return {.name = name, .text = "", .rect = {212, y, 404, 24}, .parent = "InorgPanel",
            .colour = Colour::ConversionEditText, .bold = true, .background = Colour::ConversionEditWindow,
            .face = Face::Chemical, .pixels = 15, .qt = {{"indent", 4}}};
}

constexpr Note SheetNotes[] = {
    {.name = "InorgItemName", .text = "Temporary Chemical", .rect = {8, 8, 624, 36}, .colour = TitleTextColour,
     .align = Align::Centre, .background = ConversionBackgroundColour, .face = Face::Chemical, .pixels = 21},
    sheetCaption("FormulaWeightLabel", "Formula Weight:", 8),
    sheetCaption("ColorLabel", "Color:", 36),
    sheetCaption("CrystallineFormLabel", "Crystalline form:", 64),
    sheetCaption("DensityLabel", "Density:", 92),
    sheetCaption("MeltingPointLabel", "Melting Point, ºC :", 120),
    sheetCaption("BoilingPointLabel", "Boiling Point, ºC :", 148),
    sheetFigure("FormulaWeight", 8),
    sheetFigure("ColorEdit", 36),
    sheetFigure("CrystallineForm", 64),
    sheetFigure("Density", 92),
    sheetFigure("MeltingPoint", 120),
    sheetFigure("BoilingPoint", 148),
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
    .firstFocus = "CalcClose",
    .altOnlyAccelerators = false,
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = ChemicalFace,
    .paintBackground = &ListBackground,
};

} // namespace

// ---- TMiscDlg ----------------------------------------------------------------------------

const design::Design &inorganicPickerDesign()
{
    return pickerFrame().design;
}

void showSearch(Sheet &s, const QString &search)
{
    s.setText(QString::fromLatin1(SearchShown), search.toUpper());
}

void startPickerAgain(Sheet &s)
{
    s.forgetSearch(QString::fromLatin1(PickerList));
    showSearch(s, QString());
    if (!s.items(QString::fromLatin1(PickerList)).isEmpty())
        s.setIndex(QString::fromLatin1(PickerList), 0);
}

TMiscDlg::TMiscDlg(QWidget *owner)
    : CalculatorFrame(owner, pickerFrame())
{
    onReport(noReport);

    showControl("EscButton", false);

    buttonControl("OKBtn").onClick([this](Sheet &s) { openSheetOfChosen(s); });
    buttonControl("EscButton").onClick([this](Sheet &s) { startAgain(s); });
    list(PickerList).onActivate([this](Sheet &s) { openSheetOfChosen(s); });
    // The display follows the search after each key the list takes, and
    // empties at the release of Esc.
    list(PickerList).onEdit([](Sheet &s) { showSearch(s, s.search(QString::fromLatin1(PickerList))); });
    run([this](Sheet &s) { startAgain(s); });
}

void TMiscDlg::startAgain(Sheet &s)
{
    startPickerAgain(s);
    focusControl(PickerList);
}

void TMiscDlg::openSheetOfChosen(Sheet &s)
{
    const int row = s.index(QString::fromLatin1(PickerList));
    if (row < 0 || row >= s.items(QString::fromLatin1(PickerList)).size())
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
    startAgain(s);
}

QDialog *TMiscDlg::openDataSheet()
{
    return shownDataSheet;
}

void TMiscDlg::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc only empties the search display.
    if (event->key() == Qt::Key_Escape) {
        run([](Sheet &s) {
            s.forgetSearch(QString::fromLatin1(PickerList));
            showSearch(s, QString());
        });
        event->accept();
        return;
    }
    CalculatorFrame::keyPressEvent(event);
}

bool TMiscDlg::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the search string (the window sees its line's events) shows how to clear it.
    if (watched->objectName() == QLatin1String(SearchShown)) {
        if (event->type() == QEvent::MouseButtonPress)
            showControl("EscNote", true);
        else if (event->type() == QEvent::MouseButtonRelease)
            showControl("EscNote", false);
    }
    return CalculatorFrame::eventFilter(watched, event);
}

// ---- TInorgData --------------------------------------------------------------------------

TInorgData::TInorgData(QWidget *owner)
    : CalculatorFrame(owner, SheetFrame)
{
    onReport(inorganicReport);
    shownDataSheet = this;
    onHome([] { inorganicChoice().homeClicked = true; });
    // The record of the picker's position. (The sheet is modal over the picker,
    // whose position cannot change while it is open: one reading is enough.)
    run([this](Sheet &s) {
        // Found without regard to case: setup installs it as "Inorg.sto".
        QString damage;
        if (!showInorganicRecord(s, findFileNoCase(ProgramDir, InorganicFileName), inorganicChoice().index, &damage))
            showApplicationError(this, QStringLiteral("Error. Cannot open file ") + InorganicFileName);
        else if (!damage.isEmpty())
            showApplicationError(this, damage);
    });
}

} // namespace velmar::chemicals

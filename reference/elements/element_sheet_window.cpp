#include "reference/elements/element_sheet_window.h"

#include "reference/elements/element_file.h"
#include "reference/elements/elements_window_support.h"
#include "reference/elements/periodic_table.h"

#include "core/global.h"
#include "core/launcher.h"
#include "platform/file_utils.h"
#include "platform/number_format.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace velmar::elements {

namespace {

// The data sheet's colour settings.
constexpr design::Colour DataBackColour = design::Colour::setting(&DataBack);
constexpr design::Colour DataValueBackColour = design::Colour::setting(&DataValueBack);
constexpr design::Colour DataTextColour = design::Colour::setting(&DataText);
constexpr design::Colour PropertiesBackColour = design::Colour::setting(&PropertiesBack);
constexpr design::Colour PropertiesTextColour = design::Colour::setting(&PropertiesText);

Report sheetReport(const FieldTexts &t)
{
    return elementReport(t);
}

// The six values: caption and component name, in reading order.
struct ValueBox {
    const char *caption;
    const char *name;
    const char *captionName;
};
constexpr ValueBox Values[] = {
    {"Atomic Number:", "ElAtNo", "ElAtNoLabel"},
    {"Atomic Weight:", "ElAtWt", "ElAtWtLabel"},
    {"Oxidation States:", "ElOxidation", "ElOxidationLabel"},
    {"Density, g/cm³, 20 °C:", "ElDensity", "ElDensityLabel"},
    {"Melting Point, °C:", "ElMP", "ElMPLabel"},
    {"Boiling Point, °C:", "ElBP", "ElBPLabel"},
};

// The framed title takes the sheet's own colours, not the frame panels' ListColor.
constexpr design::Box Boxes[] = {
    design::group("ElTitlePanel", "", {8, 8, 528, 44}, nullptr, DataTextColour,
                  DataBackColour),
};

// Name and symbol in the framed title, then six captions over their values in
// two rows of three.
constexpr std::array<design::Note, 2 + 2 * 6> makeNotes()
{
    using design::Align;
    using design::Colour;
    using design::Face;
    std::array<design::Note, 2 + 2 * 6> notes{{
        {.name = "ElName", .text = "", .rect = {6, 4, 330, 36}, .parent = "ElTitlePanel", .colour = DataTextColour,
         .align = Align::Centre, .background = DataBackColour, .face = Face::TimesNewRoman, .pixels = 24},
        {.name = "ElSymbol", .text = "", .rect = {340, 4, 182, 36}, .parent = "ElTitlePanel",
         .colour = DataTextColour, .align = Align::Centre, .background = DataBackColour,
         .face = Face::TimesNewRoman, .pixels = 24},
    }};
    for (int i = 0; i < 6; ++i) {
        const int x = 8 + (i % 3) * 180;
        const int y = 60 + (i / 3) * 52;
        notes[2 + 2 * i] = {.name = Values[i].captionName, .text = Values[i].caption, .rect = {x, y, 168, 18},
                            .colour = DataTextColour, .align = Align::Centre, .background = DataBackColour};
        notes[3 + 2 * i] = {.name = Values[i].name, .text = "", .rect = {x, y + 20, 168, 26},
                            .colour = DataTextColour, .align = Align::Centre, .bold = true,
                            .background = DataValueBackColour, .edge = design::Edge::Sunken,
                            .wraps = false};
    }
    return notes;
}
constexpr auto Notes = makeNotes();

// The browse buttons, side by side above the button row.
constexpr int BrowseWidth = 44;
constexpr int BrowseGap = 6;
constexpr int browseX(int i)
{
    return (544 - 4 * BrowseWidth - 3 * BrowseGap) / 2 + i * (BrowseWidth + BrowseGap);
}
constexpr design::Button Buttons[] = {
    {.name = "FirstBtn", .caption = "|<", .rect = {browseX(0), 346, BrowseWidth, 28}, .hint = "Go to first element"},
    {.name = "BackBtn", .caption = "<", .rect = {browseX(1), 346, BrowseWidth, 28}, .hint = "Go back one element"},
    {.name = "ForwardBtn", .caption = ">", .rect = {browseX(2), 346, BrowseWidth, 28},
     .hint = "Go forward one element"},
    {.name = "LastBtn", .caption = ">|", .rect = {browseX(3), 346, BrowseWidth, 28}, .hint = "Go to last element"},
};

// The 25 text lines: a read-only text box that scrolls, its lines whole, in the
// properties colours.
constexpr design::Control Controls[] = {
    design::Text{.name = "ElementMemo", .rect = {8, 166, 528, 174}, .readOnly = true,
                 .colour = PropertiesTextColour, .background = PropertiesBackColour,
                 .bold = true, .face = design::Face::TimesNewRoman, .pixels = 14, .wraps = false},
};

const FrameOptions SheetFrame = [] {
    FrameOptions o = elementFrame("TElementForm", QStringLiteral("Elements"));
    o.printHint = QStringLiteral("Print conversion result");
    o.design = {.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls};
    o.reportFont = QStringLiteral("Times New Roman");
    o.paintBackground = &DataBack;
    return o;
}();

QPointer<TElementForm> shownSheet;

} // namespace

TElementForm::TElementForm(QWidget *owner)
    : CalculatorFrame(owner, SheetFrame)
{
    onReport(sheetReport);
    shownSheet = this;

    buttonControl("FirstBtn").onClick([this](Sheet &s) { browseTo(s, firstElement()); });
    buttonControl("BackBtn").onClick([this](Sheet &s) { browseTo(s, previousElement(ElementNumber)); });
    buttonControl("ForwardBtn").onClick([this](Sheet &s) { browseTo(s, nextElement(ElementNumber)); });
    buttonControl("LastBtn").onClick([this](Sheet &s) { browseTo(s, lastElement()); });

    // Home closes the window that opened the sheet too.
    onHome([] { SheetHomeClicked = true; });

    GetElement();
}

void TElementForm::GetElement()
{
    run([this](Sheet &s) { readElement(s); });
}

void TElementForm::readElement(Sheet &s)
{
    // Found without regard to case: setup installs it as "Elements.sto".
    const QString path = findFileNoCase(ProgramDir, ElementFileName);
    QString message;
    const auto lines = showElement(s, path, ElementNumber, userDecimalSeparator(), &message);
    // A file that cannot be read, or is cut short, is told once until a read
    // succeeds or the user browses. Without a record the sheet keeps what it
    // shows; a record cut short shows as far as it goes.
    if (!message.isEmpty() && !std::exchange(m_errorShown, true))
        showApplicationError(this, message);
    if (!lines)
        return;
    if (message.isEmpty())
        m_errorShown = false;
    s.setText("ElementMemo", QStringList(lines->begin(), lines->end()).join(QLatin1Char('\n')));
}

void TElementForm::browseTo(Sheet &s, int number)
{
    ElementNumber = number;
    m_errorShown = false;
    readElement(s);
}

void TElementForm::keyPressEvent(QKeyEvent *event)
{
    // Esc presses Home, the first of the two cancel buttons.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        homeClicked();
        return;
    }
    CalculatorFrame::keyPressEvent(event);
}

TElementForm *shownElementSheet()
{
    return shownSheet;
}

void openElementSheet(QDialog *caller, int number, bool fromPicker)
{
    if (number >= 1 && number <= ElementCount)
        ElementNumber = number;
    TableFlag = fromPicker;
    SheetHomeClicked = false;
    LaunchSteps steps;
    steps.hide = caller;
    if (fromPicker) {
        // The picker steps aside while the sheet is shown, whatever Clean Screen says.
        steps.beforeShow = [caller](QDialog *) { caller->hide(); };
        steps.afterClose = [caller] {
            if (!SheetHomeClicked)
                caller->show();
        };
    }
    launchWindow(caller, QStringLiteral("TElementForm"), std::move(steps));
    if (std::exchange(SheetHomeClicked, false)) {
        // Home on the sheet: the picker (TableFlag) or the table closes as well.
        goHome(caller);
    }
}

} // namespace velmar::elements

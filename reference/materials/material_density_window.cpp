/*
 * Runs three linked windows: a list where materials are picked, a sheet of figures for one
 * material, and a comparison of two. OK on the list writes names, row numbers and densities or
 * their texts into the shared densityHandOver() object, then launches a result window whose
 * constructor reads them back, so the data has to be in place before the launch. The result window
 * answers through the same object: its Cancel, Esc and Home set flags, which the list reads and
 * clears once launchWindow returns. Layouts are tables handed to CalculatorFrame through
 * FrameOptions.
 */
#include "reference/materials/material_density_window.h"

#include "core/global.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace velmar::materials {

namespace {

using namespace design;

// The data sheet's colour settings.
constexpr design::Colour MatDenBackColour = design::Colour::setting(&MatDenBack);
constexpr design::Colour MatDenTitleBackColour = design::Colour::setting(&MatDenTitleBack);
constexpr design::Colour MatDenTitleTextColour = design::Colour::setting(&MatDenTitleText);
constexpr design::Colour MatDenHeaderBackColour = design::Colour::setting(&MatDenHeaderBack);
constexpr design::Colour MatDenHeaderTextColour = design::Colour::setting(&MatDenHeaderText);
constexpr design::Colour MatDenUnitLabelTextColour = design::Colour::setting(&MatDenUnitLabelText);
constexpr design::Colour MatDenValueTextColour = design::Colour::setting(&MatDenValueText);

// ---- The list ---------------------------------------------------------------------------

Report noReport(const FieldTexts &)
{
    // An empty report. The list installs it as its report function, while the two result windows
    // install real ones.
    return {};
}

// The list has no Copy or Print: its row holds OK, Clear Selections, Home, Cancel and Help.
constexpr const char *ListButtonRow[] = {"OKBtn", "ClrSelectBtn", "MatDenHomeBtn", "CancelBtn", "HelpBtn"};
constexpr ButtonCaption ListCaptions[] = {{FrameButton::Cancel, "&Cancel"}};

// Made at first use: the list's entries come from the density table.
const FrameOptions &listFrame()
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the returned reference stays valid for each later list window.
    static const FrameOptions options{
        .className = "TMatDenDlg",
        .caption = QStringLiteral("MATERIAL DENSITY"),
        .helpButton = QStringLiteral("HelpBtn"),
        .cancelButton = QStringLiteral("CancelBtn"),
        .homeButton = QStringLiteral("MatDenHomeBtn"),
        .copyButton = QStringLiteral("MatDenListCopy"),
        .printButton = QStringLiteral("MatDenListPrint"),
        .design = densityListDesign(),
        .firstFocus = MaterialList,
        .focusWhen = FocusWhen::EveryActivation,
        .altOnlyAccelerators = false,
        .computeButton = "OKBtn",
        .buttonRow = ListButtonRow,
        .captions = ListCaptions,
    };
    return options;
}

// ---- The single-material window -----------------------------------------------------------

constexpr Box SingleBoxes[] = {
    panel("Panel1", {8, 50, 374, 30}, nullptr, MatDenHeaderBackColour),
    panel("Panel2", {390, 50, 240, 30}, nullptr, MatDenHeaderBackColour),
};

// Caption labels (Tag 1) of the five columns, top to bottom, and the value label (Tag 2).
struct Column {
    // First index is the line from top to bottom, second picks name (0) or text (1): in the first
    // column, captions[2][0] is "Label7" and captions[2][1] is "g/cm³".
    const char *captions[3][2];   // name, text
    const char *value;
};
constexpr Column Columns[5] = {
    {{{"Label4", "gram per cubic"}, {"Label6", "centimeter,"}, {"Label7", "g/cm³"}}, "Label19"},
    {{{"Label8", "kilogram per"}, {"Label9", "cubic meter,"}, {"Label10", "kg/m³"}}, "Label20"},
    {{{"Label11", "pound per"}, {"Label12", "cubic foot,"}, {"Label13", "lb/ft³"}}, "Label21"},
    {{{"Label5", "cubic meter "}, {"Label14", "per tonne,"}, {"Label15", "m³/tonne"}}, "Label22"},
    {{{"Label16", "cubic foot"}, {"Label17", "per ton,"}, {"Label18", "ft³/ton"}}, "Label23"},
};
// Left edges, matched to the panels above. The first three columns sit under Panel1, the last
// ending at 258 + 118 = 376 inside its right edge of 382; the other two sit under Panel2, the last
// ending at 512 + 118 = 630, exactly its right edge. Change these together with SingleBoxes and
// ColumnWidth.
constexpr int ColumnX[5] = {8, 133, 258, 390, 512};
constexpr int ColumnWidth = 118;

// The title, the two headings, then per column its three captions and its
// value; in the window's own colour settings.
constexpr std::array<Note, 3 + 4 * 5> makeSingleNotes()
{
    // The size has to equal what is written: 3 fixed notes plus 4 for each of 5 columns, 23 in
    // all. The braces fill the first three and the loop the rest.
    std::array<Note, 3 + 4 * 5> notes{{
        {.name = "Label1", .text = "", .rect = {8, 6, 622, 38}, .colour = MatDenTitleTextColour,
         .align = Align::Centre, .bold = true, .background = MatDenTitleBackColour, .pixels = 22},
        {.name = "Label2", .text = "Weight per Unit Volume", .rect = {2, 2, 370, 26}, .parent = "Panel1",
         .colour = MatDenHeaderTextColour, .align = Align::Centre, .bold = true,
         .background = MatDenHeaderBackColour},
        {.name = "Label3", .text = "Volume per Unit Weight", .rect = {2, 2, 236, 26}, .parent = "Panel2",
         .colour = MatDenHeaderTextColour, .align = Align::Centre, .bold = true,
         .background = MatDenHeaderBackColour},
    }};
    // Next free slot, just past the three fixed notes. Column 0 takes slots 3 to 6 and column 4
    // takes 19 to 22, the last of the array.
    int n = 3;
    for (int c = 0; c < 5; ++c) {
        // Caption lines are 20 high and start at 88, 108 and 128, so they end at 148 and leave a
        // gap of 6 above the value at 154.
        for (int i = 0; i < 3; ++i)
            notes[n++] = {.name = Columns[c].captions[i][0], .text = Columns[c].captions[i][1],
                          .rect = {ColumnX[c], 88 + i * 20, ColumnWidth, 20}, .colour = MatDenUnitLabelTextColour,
                          .align = Align::Centre, .background = MatDenBackColour};
        notes[n++] = {.name = Columns[c].value, .text = "", .rect = {ColumnX[c], 154, ColumnWidth, 28},
                      .colour = MatDenValueTextColour, .align = Align::Centre, .bold = true,
                      .background = MatDenBackColour, .pixels = 18};
    }
    return notes;
}
// Being constexpr, the table is filled by the compiler, so a write past its end in the loop would
// stop the build.
constexpr auto SingleNotes = makeSingleNotes();

const FrameOptions SingleFrame{
    .className = "TMatDenSDlg",
    .caption = QStringLiteral("MATERIAL DENSITY"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CancelBtn"),
    .homeButton = QStringLiteral("ClosetoClass"),
    .copyButton = QStringLiteral("BitBtn2"),
    .printButton = QStringLiteral("BitBtn1"),
    .printHint = QStringLiteral("Print the data"),
    .design = {.boxes = SingleBoxes, .notes = SingleNotes},
    .firstFocus = "CancelBtn",
    .altOnlyAccelerators = false,
    .paintBackground = &MatDenBack,
};

// ---- The comparison window -----------------------------------------------------------------

const FrameOptions CompareFrame{
    .className = "TMatDenCDlg",
    .caption = QStringLiteral("Material Density Comparison"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CancelBtn"),
    .homeButton = QStringLiteral("ClosetoClass"),
    .copyButton = QStringLiteral("MatDenCompCopyBtn"),
    .printButton = QStringLiteral("MatDenCompPrintBtn"),
    .popupMenu = QStringLiteral("MatDenCPop"),
    .printHint = QStringLiteral("Print the data"),
    .design = densityComparisonDesign(),
    .firstFocus = "FromCIEdit",
    .altOnlyAccelerators = false,
};

constexpr const char *VolumeFields[] = {"FromCIEdit", "FromCFEdit", "FromCCEdit", "FromCMEdit",
                                        "ToCIEdit",   "ToCFEdit",   "ToCCEdit",   "ToCMEdit"};

// Esc is the Cancel button's key: the dialog takes it without pressing the
// button, so it is watched on its own.
class EscapeCancels : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type is checked first because the cast to QKeyEvent is valid only for key events.
        // Esc with a modifier such as Shift held is not counted as Cancel.
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                densityHandOver().cancelled = true;
        }
        // The filter only records the flag. Passing the event to the base class, which returns
        // false, lets the window still receive Esc and act on it.
        return QObject::eventFilter(watched, event);
    }
};

// The result windows' Cancel (or Esc) empties the list's selection; their Home
// closes it.
void watchResultButtons(CalculatorFrame *window)
{
    // The flag is set before cancelClicked, so it is already in place when the list gets control
    // back and looks at it.
    window->onButton(FrameButton::Cancel, [window] {
        densityHandOver().cancelled = true;
        window->cancelClicked();
    });
    // The window is the filter's parent, so Qt deletes the filter together with the window.
    window->installEventFilter(new EscapeCancels(window));
    window->onHome([] { densityHandOver().homeClicked = true; });
}

} // namespace

// ---- TMatDenDlg ---------------------------------------------------------------------------

TMatDenDlg::TMatDenDlg(QWidget *owner)
    : CalculatorFrame(owner, listFrame())
{
    onReport(noReport);

    // A change in the list does not settle the selection: m_picks holds it, and the handlers below
    // write it back to the list. Code that alters m_picks has to call showPicks afterwards, or the
    // two drift apart.
    list(MaterialList).onChange([this](Sheet &s) { pickToggled(s); });
    buttonControl("OKBtn").onClick([this](Sheet &s) { OKBtnClick(s); });
    buttonControl("ClrSelectBtn").onClick([this](Sheet &s) {
        m_picks.clear();
        showPicks(s);
    });
    list(MaterialList).onActivate([this](Sheet &s) { OKBtnClick(s); });
    // The focus mark on the first material, none chosen.
    run([](Sheet &s) { s.setCaret(MaterialList, 0); });
}

void TMatDenDlg::pickToggled(Sheet &s)
{
    // A click (or Space) toggled one row: find it and let the picks decide.
    const QList<int> chosen = s.chosen(MaterialList);
    // The toggled row is the one where the list and the picks disagree. With row 2 picked and the
    // list showing 2 and 5, only row 5 differs and is toggled.
    for (int row = 0; row < MaterialCount; ++row)
        if (chosen.contains(row) != m_picks.isSelected(row))
            m_picks.toggle(row);
    showPicks(s);
}

void TMatDenDlg::showPicks(Sheet &s) const
{
    // Sorts a copy, because the order inside m_picks matters: OKBtnClick takes rows[0] as the
    // first material and rows[1] as the second.
    QList<int> rows(m_picks.rows().begin(), m_picks.rows().end());
    std::sort(rows.begin(), rows.end());
    s.setChosen(MaterialList, rows);
}

void TMatDenDlg::OKBtnClick(Sheet &s)
{
    const std::vector<int> rows = m_picks.rows();
    // With nothing picked OK does nothing, which also keeps rows[0] below within bounds.
    if (rows.empty())
        return;
    DensityHandOver &h = densityHandOver();
    // Clears answers left from an earlier result window, so that only the one about to open can
    // set them.
    h.homeClicked = false;
    h.cancelled = false;
    const Material &first = materialTable()[rows[0]];
    QString window;
    if (rows.size() == 1) {
        h.selectedName = QStringLiteral("  ") + QString::fromUtf8(first.name);
        // Rows count from 0 but the handed-over index counts from 1, so row 0 is passed as 1.
        h.selectedIndex = rows[0] + 1;
        h.densityTexts = densityTexts(first.density);
        window = QStringLiteral("TMatDenSDlg");
    } else {
        const Material &second = materialTable()[rows[1]];
        const QString refusal = pairRefusal(first, second);
        // A non-empty text means the pair can't be compared. The message is shown and the list
        // stays open with its picks unchanged; no material data has been handed over yet.
        if (!refusal.isEmpty()) {
            messages().information(this, refusal, QStringLiteral("Material Density Comparison"));
            return;
        }
        h.selectedName = QString::fromUtf8(first.name);
        h.selectedIndex = rows[0] + 1;
        h.selectedData = QString::fromUtf8(second.name);
        h.selectedIndex2 = rows[1] + 1;
        h.firstDensity = static_cast<double>(first.density);
        h.secondDensity = static_cast<double>(second.density);
        window = QStringLiteral("TMatDenCDlg");
    }
    LaunchSteps steps;
    steps.hide = this;
    launchWindow(this, window, std::move(steps));
    // Home is tested first and ends the method, so the selection and focus are not touched.
    // std::exchange reads the flag and resets it in one step.
    if (std::exchange(h.homeClicked, false)) {
        homeClicked();
        return;
    }
    // After Cancel or Esc the list starts again with no picks. If the result window set neither
    // flag, the picks stay for another OK.
    if (std::exchange(h.cancelled, false)) {
        m_picks.clear();
        showPicks(s);
    }
    focusControl(MaterialList);
}

// ---- TMatDenSDlg --------------------------------------------------------------------------

TMatDenSDlg::TMatDenSDlg(QWidget *owner)
    : CalculatorFrame(owner, SingleFrame)
{
    onReport(singleDensityReport);
    watchResultButtons(this);
    run([](Sheet &s) { showDensityFigures(s, densityHandOver(), QLatin1Char(userDecimalSeparator())); });
}

// ---- TMatDenCDlg --------------------------------------------------------------------------

TMatDenCDlg::TMatDenCDlg(QWidget *owner)
    : CalculatorFrame(owner, CompareFrame)
{
    onReport(densityComparisonReport);
    const DensityHandOver &h = densityHandOver();
    const Comparison c = compareDensities(h.selectedName, h.firstDensity, h.selectedData, h.secondDensity);
    // Kept in a member because the key-up handlers need the ratio after the constructor has
    // returned and its local c is gone.
    DensityRatio = c.ratio;

    // One handler serves the eight volume fields. Each captures its own copy of the field name, so
    // volumeTyped can tell which field was typed in.
    for (const char *name : VolumeFields)
        onKeyUp(name, [this, field = QString::fromLatin1(name)](Sheet &s) { volumeTyped(s, field, DensityRatio); });
    // c is captured by copy since it is a local of this constructor; h refers to the shared
    // hand-over object, not to a local.
    run([&h, c](Sheet &s) { showComparison(s, h, c); });
    watchResultButtons(this);
}

} // namespace velmar::materials

#include "reference/materials/thermal_expansion_window.h"

#include "reference/materials/thermal_expansion.h"

#include "core/design_builder.h"

namespace velmar::materials {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("CoeffExpTitle", "Coefficient of Expansion", {8, 6, 624, 36}),
    panel("Panel1", {8, 48, 624, 336}),
};

constexpr const char *ConditionNames[MaxExpansionPairs] = {"EL1", "EL2", "EL3", "EL4", "EL5", "EL6"};
constexpr const char *CoefficientNames[MaxExpansionPairs] = {"EE1", "EE2", "EE3", "EE4", "EE5", "EE6"};

// The title, the heading, then each condition above its coefficient.
constexpr std::array<Note, 2 + 2 * MaxExpansionPairs> makeNotes()
{
    std::array<Note, 2 + 2 * MaxExpansionPairs> notes{{
        {.name = "L1", .text = "Coefficient of Linear Expansion per °C", .rect = {308, 8, 308, 22},
         .parent = "Panel1", .align = Align::Centre, .bold = true, .underline = true},
        {.name = "L2", .text = "", .rect = {308, 32, 308, 22}, .parent = "Panel1", .align = Align::Centre},
    }};
    for (int k = 0; k < MaxExpansionPairs; ++k) {
        notes[2 + 2 * k] = {.name = ConditionNames[k], .text = "", .rect = {308, 60 + k * 46, 308, 20},
                            .parent = "Panel1", .align = Align::Centre, .face = Face::Chemical, .pixels = 13,
                            .oneLine = true};
        notes[3 + 2 * k] = {.name = CoefficientNames[k], .text = "", .rect = {358, 80 + k * 46, 208, 22},
                            .parent = "Panel1", .colour = Colour::Black, .align = Align::Centre,
                            .background = Colour::White, .face = Face::Chemical, .pixels = 13,
                            .edge = Edge::Sunken, .oneLine = true, .hint = "Read the coefficient of expansion"};
    }
    return notes;
}
constexpr auto Notes = makeNotes();

const design::Items TypeTexts(expansionTypes());

// The list is filled with the first type's materials when the window opens.
const Control Controls[] = {
    {.kind = ControlKind::Choice, .name = "ExpCombo", .parent = "Panel1", .rect = {10, 10, 290, 26},
     .items = TypeTexts.items(), .hint = "Select a material type", .editable = true,
     // Typed text can only be (the start of) a type name: letters, commas and spaces.
     .pattern = "[A-Za-z ,]*"},
    {.kind = ControlKind::List, .name = "CoeffExpListBox", .parent = "Panel1", .rect = {10, 42, 290, 286},
     .hint = "Select a material"},
};

// The report of the texts shown: pairs after the first count while their
// condition label holds a text.
Report expansionWindowReport(const FieldTexts &t)
{
    QList<ExpansionPair> pairs = {{t["EL1"], t["EE1"]}};
    for (int k = 1; k < MaxExpansionPairs; ++k) {
        const QString condition = t[QString::fromLatin1(ConditionNames[k])];
        if (!condition.isEmpty())
            pairs.append({condition, t[QString::fromLatin1(CoefficientNames[k])]});
    }
    return thermalExpansionReport(t["L1"], t["L2"], pairs);
}

const FrameOptions ExpansionFrame{
    .className = "TCoeffExpDlg",
    .caption = QStringLiteral("Thermal Expansion Coefficient"),
    .helpButton = QStringLiteral("CoeffExpHelp"),
    .cancelButton = QStringLiteral("CoeffExpCloseBtn"),
    .homeButton = QStringLiteral("CloseToClassBtn"),
    .copyButton = QStringLiteral("CoeffExpCopyBtn"),
    .printButton = QStringLiteral("CoeffExpPrint"),
    .popupMenu = QStringLiteral("CoeffExpPop"),
    .exitItem = QStringLiteral("Exit"),
    .copyHint = QStringLiteral("Copy result to clipboard and file"),
    .printHint = QStringLiteral("Print result"),
    .design = {.boxes = Boxes, .notes = Notes, .controls = Controls},
    .firstFocus = "CoeffExpListBox",
    .altOnlyAccelerators = false,
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = QStringLiteral("Chemical"),
};

} // namespace

const design::Design &thermalExpansionDesign()
{
    return ExpansionFrame.design;
}

TCoeffExpDlg::TCoeffExpDlg(QWidget *owner)
    : CalculatorFrame(owner, ExpansionFrame)
{
    onReport(expansionWindowReport);

    // Pair 1 always stands; pairs 2 to 6 while the material has them.
    onShown([this](const Sheet &s) {
        for (int k = 1; k < MaxExpansionPairs; ++k) {
            const bool shown = !s.text(QString::fromLatin1(ConditionNames[k])).isEmpty();
            showControl(ConditionNames[k], shown);
            showControl(CoefficientNames[k], shown);
        }
    });

    // A type chosen from the box, even the one chosen before typing into it.
    onActivate("ExpCombo", expansionTypeChosen);
    onEdit("ExpCombo", expansionTypeTyped);
    onChange("CoeffExpListBox", expansionMaterialChosen);
    run(expansionTypeChosen);
}

} // namespace velmar::materials

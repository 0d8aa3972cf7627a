#pragma once
// The calculator frame's row kinds (part of the frame, calculator_frame.h):
// one adapter per kind of row of the design -- title, panel, group box, page
// control, page, rule, numeric field, note and label, button, and the twelve
// control kinds -- the only place that knows a kind's widget. An adapter
// builds the control of its row (buildDesign), gives it its look (where its
// colours show, calculator_frame_looks.h), watches its keys where it is typed
// in (the characters it refuses), reads what the user changed into the sheet,
// shows what a handler wrote, tells the frame of a change by the user, and
// gives the report text of such a control the window made outside its table.
// The row's entry on the sheet as the window opens is made without widgets
// (designSheet, field_sheet.h), so the logic and its tests have it too; what a
// report takes of it and what its settings key keeps follow from that entry
// (Sheet::reportTexts, Sheet::settingText).
//
// A new kind of control is one adapter here and one ControlKind in the design
// (calculator_design.h); the frame's loops go through the adapters.

#include "core/calculator_design.h"
#include "core/calculator_frame_looks.h"
#include "core/field_sheet.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QLabel;
class QObject;
class QWidget;

namespace velmar::frame {

class Building;

struct KindAdapter {
    // The kind's name in messages.
    const char *kind = "";
    // The control of a row of the design's controls (buildDesign names it,
    // places it, gives it its hint and label).
    QWidget *(*build)(const design::Control &row, QWidget *parent) = nullptr;
    // The control of a row of the design's boxes (title, panel, group box,
    // page control, page, rule).
    void (*buildBox)(const design::Box &row, Building &window) = nullptr;
    // What the control shows into the sheet.
    void (*pull)(QWidget *control, Sheet &sheet, const QString &name) = nullptr;
    // The sheet's entry shown by the control.
    void (*push)(QWidget *control, const Sheet &sheet, const QString &name) = nullptr;
    // Calls `changed` whenever the user changes the control; null for a kind
    // that has no change of its own (a note, a field: its keys are watched).
    void (*watch)(QWidget *control, QObject *context, const std::function<void()> &changed) = nullptr;
    // The look: where the control shows the colours its row or a handler gives it.
    Surface surface = Surface::Plain;
    // The report text of a control of this kind that the window made outside
    // its table (the sheet has no entry for it); false for a widget of another kind.
    bool (*shown)(const QWidget *control, QString &text) = nullptr;
    // The keys: the frame watches the control's keys (its key releases run
    // the key-up handlers); a key it refuses goes in with a beep; the first
    // character of a text the row does not take, told of when the control is
    // left or Enter is pressed (empty: none).
    bool typedIn = false;
    bool (*refuses)(const design::Control &row, const QKeyEvent *press) = nullptr;
    QString (*stray)(const design::Control &row, const QString &text) = nullptr;
};

// A window's table being built, and what it made for the frame to keep.
class Building {
public:
    // `labelColour`: of the labels of fields and controls that have none of their own.
    Building(QWidget *window, const char *className, design::Colour labelColour);

    // The control a row names as its parent; the window for none.
    QWidget *parentFor(const char *name) const;
    // A row's name, new in the window (a name repeated or missing stops the program).
    QString newName(const char *name) const;
    // A control on the sheet, by its adapter.
    void bind(QWidget *control, const KindAdapter &adapter);
    // The look a row asks for (the control's lettering is given at once).
    void look(QWidget *control, const KindAdapter *adapter, design::Colour colour, design::Colour background,
              const Lettering &lettering, bool shownWithText = false, SettingColours settings = SettingColours::None);
    // The label before or above a field or control (`<name>Label`) and after a field (`<name>Unit`).
    // `field` (null for a unit): a label on the field's line, left of it, stands right-aligned by it.
    QLabel *label(QWidget *parent, const QString &name, const char *text, const design::Rect &rect,
                  const design::Rect *field, const Lettering &lettering, design::Colour colour);

    const char *className() const { return m_className; }

    // The controls on the sheet, by name, with their adapters, in table order.
    QList<std::pair<QWidget *, const KindAdapter *>> bound;
    QList<Look> looks;
    QStringList inputs;   // the entries the user changes, in table order
    QList<std::pair<design::Setting, QString>> settings;
    QHash<QString, const design::Control *> controlRows;
    design::Colour labelColour;

private:
    QWidget *m_window;
    const char *m_className;
};

// Builds every row of the design in `window`, in the table's order (boxes,
// fields, notes, buttons, controls), so that a parent comes first.
void buildDesign(const design::Design &d, Building &window);

// The adapter of a design row's kind.
const KindAdapter &adapterOf(design::ControlKind kind);
const KindAdapter &adapterOf(design::BoxKind kind);
// The adapters of the other rows: numeric fields, notes and the labels of
// fields and controls, the table's buttons.
const KindAdapter &numberAdapter();
const KindAdapter &labelAdapter();
const KindAdapter &buttonAdapter();

// The report text of a control the window made outside its table, by the
// first kind it is of; none for a widget of no kind (a panel, a frame).
std::optional<QString> shownOutsideTable(const QWidget *control);

// Whether a control of the table is a label (a title, a note, the label of a
// field or control): a text a compute writes as one of its results.
bool isLabel(const KindAdapter *adapter);
// Holds a numeric field's text while its key-up handler runs: the handler's
// writes to it are not shown (no other kind holds its text).
void holdText(QWidget *control, bool hold);

// A button of a radio group (its parent): every button keeps its place in the
// Tab order, the chosen one is the group's Tab stop.
bool isRadioButton(const QWidget *control);

// The places of a radio group's buttons in a group box of `width` x `height`
// (design coordinates) by the row's layout.
design::Rect radioRect(const design::Control &row, int index, int width, int height);

} // namespace velmar::frame

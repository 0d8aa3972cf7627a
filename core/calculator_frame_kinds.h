#pragma once
// The calculator frame's control kinds (part of the frame, calculator_frame.h):
// one adapter per kind, the only place that knows a kind's widget. An adapter
// builds the control of a design row, reads what the user changed into the
// sheet, shows what a handler wrote, and tells the frame of a change by the
// user. The row's entry on the sheet as the window opens is made without
// widgets (designSheet, field_sheet.h), so the logic and its tests have it too. What a report takes of it and what its settings key keeps follow
// from its entry on the sheet (Sheet::reportTexts, Sheet::settingText).
//
// A new kind of control is one adapter here and one ControlKind in the design
// (calculator_design.h); the frame's loops go through the adapters.

#include "core/calculator_design.h"
#include "core/field_sheet.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace velmar::frame {

struct KindAdapter {
    // The kind's name in messages.
    const char *kind = "";
    // The control of a design row (the frame names it, places it, gives it its
    // hint and label); null for the kinds the frame makes from other rows
    // (numeric fields, notes, page controls).
    QWidget *(*build)(const design::Control &row, QWidget *parent) = nullptr;
    // What the control shows into the sheet.
    void (*pull)(QWidget *control, Sheet &sheet, const QString &name) = nullptr;
    // The sheet's entry shown by the control.
    void (*push)(QWidget *control, const Sheet &sheet, const QString &name) = nullptr;
    // Calls `changed` whenever the user changes the control; null for a kind
    // that has no change of its own (a note, a field: its keys are watched).
    void (*watch)(QWidget *control, QObject *context, const std::function<void()> &changed) = nullptr;
};

// The adapter of a design row's kind.
const KindAdapter &adapterOf(design::ControlKind kind);
// The adapters of the frame's own rows: numeric fields (NumericEdit), notes and
// other labels (QLabel, and the captions of group boxes), the table's buttons
// (their captions), page controls.
const KindAdapter &numberAdapter();
const KindAdapter &labelAdapter();
const KindAdapter &captionAdapter();
const KindAdapter &buttonAdapter();
const KindAdapter &pagesAdapter();

// The places of a radio group's buttons in a group box of `width` x `height`
// (design coordinates) by the row's layout.
design::Rect radioRect(const design::Control &row, int index, int width, int height);

} // namespace velmar::frame

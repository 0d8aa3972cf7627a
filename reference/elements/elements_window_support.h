#pragma once
// What the three element windows share on the calculator frame: the names of
// the frame's buttons, the platform's ordinary accelerator keys, and for the
// table and the picker a button row without Copy, Print and Cancel.

#include "core/calculator_frame.h"

namespace velmar::elements {

// The frame's options of an element window, without a report.
FrameOptions elementFrame(const char *className, const QString &caption);

// Clean Screen (HideUnusedForms) for the table and the picker, which the main
// window opens without hiding itself: the window hides the main window when it
// is shown and shows it again when it closes.
void hideMainWindowOnShow();
void showMainWindowOnClose();

// Hides Copy, Print and Cancel of the frame's button row (the table and the
// picker have only Home and Help of it).
void hideReportButtons(CalculatorFrame &window);

} // namespace velmar::elements

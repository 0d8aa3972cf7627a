#pragma once
// What the three element windows share on the calculator frame: the names of
// the frame's buttons and the platform's ordinary accelerator keys, and for the
// table and the picker the main window hidden while they are shown.

#include "core/calculator_frame.h"

namespace velmar::elements {

// The frame's options of an element window.
FrameOptions elementFrame(const char *className, const QString &caption);
// The report of the table and the picker: Copy and Print have nothing to take.
Report noReport(const FieldTexts &);

// Clean Screen (HideUnusedForms) for the table and the picker, which the main
// window opens without hiding itself: the window hides the main window when it
// is shown and shows it again when it closes.
void hideMainWindowOnShow();
void showMainWindowOnClose();

} // namespace velmar::elements

#include "reference/elements/element_picker_window.h"

#include "reference/elements/elements_window_support.h"
#include "reference/elements/element_sheet_window.h"
#include "reference/elements/periodic_table.h"

#include "core/global.h"

#include <QEvent>
#include <QKeyEvent>

#include <span>

namespace velmar::elements {

namespace {

// The row holds OK, Home and Help.
constexpr const char *PickerButtonRow[] = {"OKBtn", "HomeBtn", "HelpBtn"};

// Made when the picker first opens, not before the program starts.
const FrameOptions &pickerFrame()
{
    static const FrameOptions frame = [] {
        FrameOptions o = elementFrame("TElementDlg", QStringLiteral("Elements"));
        o.design = elementPickerDesign();
        // The list has the focus when the picker opens; coming back to the picker
        // (from the sheet or Help) the focus is where it was.
        o.firstFocus = "ElementList";
        o.computeButton = "OKBtn";
        o.buttonRow = PickerButtonRow;
        return o;
    }();
    return frame;
}

} // namespace

TElementDlg::TElementDlg(QWidget *owner)
    : CalculatorFrame(owner, pickerFrame())
{
    onReport(noReport);
    // The sheet of the entry chosen (nothing with none), by OK or a double
    // click on the entry; back from it the list starts again at its first entry.
    const SheetHandler choose = [this](Sheet &s) {
        const int number = atomicNumberAtPickerIndex(s.index("ElementList"));
        if (number == 0)
            return;
        openElementSheet(this, number, true);
        s.setIndex("ElementList", 0);
    };
    buttonControl("OKBtn").onClick(choose);
    list("ElementList").onActivate(choose);
}

bool TElementDlg::event(QEvent *event)
{
    if (event->type() == QEvent::Show && !event->spontaneous())
        hideMainWindowOnShow();
    return CalculatorFrame::event(event);
}

void TElementDlg::done(int result)
{
    showMainWindowOnClose();
    CalculatorFrame::done(result);
}

void TElementDlg::keyPressEvent(QKeyEvent *event)
{
    // Esc does nothing here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CalculatorFrame::keyPressEvent(event);
}

} // namespace velmar::elements

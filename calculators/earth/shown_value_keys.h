#pragma once
// Key-up handlers that run on every key release, Tab included, as the windows'
// twin fields do (tabbing into a field re-derives its twins from the value it
// shows), but not for the release of Tab, Shift+Tab or Shift that brings the
// focus into a field showing no value: there the handler has nothing to compute
// from, and would empty the field just left, which still holds what the user
// typed (a value out of range, told when that field is left).

#include "core/calculator_frame.h"

#include <utility>

namespace velmar {

inline void onKeyUpFromShownValue(CalculatorFrame &window, const char *name, CalculatorFrame::SheetHandler handler)
{
    window.onKeyRelease(name, [field = QString::fromLatin1(name), handler = std::move(handler)](Sheet &s, int key) {
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift) && !s[field].known())
            return;
        handler(s);
    });
}

} // namespace velmar

#pragma once
// "Miscellaneous I": the first menu window, 39 launch buttons (among them the
// conversion lists "Data Transfer Rate" and "Data Size"), then "M&isc II",
// "Ho&me" and "&Help". Esc closes it like Home.

#include "app/misc_select_menu.h"

namespace velmar {

class TMiscSelect : public MenuSelectWindow {
    Q_OBJECT
public:
    static constexpr int HelpContext = 66;

    explicit TMiscSelect(QWidget *owner = nullptr);

public slots:
    void PipeBtnClick();

protected:
    void launchButtonClick(const MenuButton &button) override;
};

// The form variable "MiscSelect"; null when the window does not exist.
TMiscSelect *MiscSelect();

} // namespace velmar

#pragma once
// The nutrition windows: the food list (TCalDlg) and the figures of the chosen
// food (TCalData), opened by the list.

#include "core/calculator_frame.h"

namespace velmar::household {

class TCalDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TCalDlg(QWidget *owner = nullptr);

    // The data window while it is shown (for tests), else null.
    static QDialog *openDataWindow();

private:
    // OK and a double-click: hands the chosen food to the data window and shows it.
    void chooseFood(Sheet &s);
    void returnToTop(Sheet &s);
};

class TCalData : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TCalData(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;
};

} // namespace velmar::household

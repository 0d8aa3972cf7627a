#pragma once
// The Volatile Organic Compounds window: VOC content of coatings and yearly emissions.

#include "calculators/engineering/voc.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &vocDesign();

class TVOCDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TVOCDlg(QWidget *owner = nullptr);

protected:
    // A character typed on a check box clears every choice first.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMessages(const QStringList &shown);
};

} // namespace velmar::engineering

#pragma once
// The Volatile Organic Compounds window: VOC content of coatings and yearly emissions.

#include "calculators/engineering/voc.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TVOCDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TVOCDlg(QWidget *owner = nullptr);

private:
    void showMessages(const QStringList &shown);
};

} // namespace velmar::engineering

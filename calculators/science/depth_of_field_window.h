#pragma once
// The Depth of Field window (TDepthFieldDlg); logic in depth_of_field.h.

#include "core/calculator_frame.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace velmar {

class TDepthFieldDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDepthFieldDlg(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    bool digital() const;
    void FormatBoxChange();
    void calculate();

    QComboBox *FormatBox;
    QComboBox *FocalBox;
    QComboBox *AperBox;
    QLineEdit *m_results[8] = {};
    QLabel *m_problem;
};

} // namespace velmar

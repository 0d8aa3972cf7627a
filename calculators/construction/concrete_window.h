#pragma once
// The Concrete window: cubic yards from feet and inches on the page "Imperial",
// cubic meters from meters on the page "Metric", recomputed on every key
// release in a dimension field.

#include "core/calculator_frame.h"
#include "calculators/construction/concrete.h"

class QLabel;

namespace velmar {

class NumericEdit;
class PageControl;

class TConcrete : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TConcrete(QWidget *owner = nullptr);

    PageControl *pages() const { return ConcreteTabPage; }

protected:
    CalculatorReport report() const override;
    void clear() override;
    void shown() override;

private:
    void rowKeyUp(ConcreteRow row, NumericEdit *feet, NumericEdit *inches);
    void WFeetEditKeyUp() { rowKeyUp(ConcreteRow::Width, WFeetEdit, WInchesEdit); }
    void LFeetEditKeyUp() { rowKeyUp(ConcreteRow::Length, LFeetEdit, LInchesEdit); }
    void DFeetEditKeyUp() { rowKeyUp(ConcreteRow::Depth, DFeetEdit, DInchesEdit); }
    void MetersEditKeyUp();

    ConcreteImperial m_imperial;

    PageControl *ConcreteTabPage;
    QWidget *ImperialTabSheet;
    QWidget *MetricTabSheet;
    NumericEdit *WFeetEdit, *WInchesEdit, *LFeetEdit, *LInchesEdit, *DFeetEdit, *DInchesEdit;
    NumericEdit *CubicYardsEdit;
    NumericEdit *WMetersEdit, *LMetersEdit, *DMetersEdit;
    NumericEdit *CubicMeters;
    QLabel *Label8, *Label9;
};

} // namespace velmar

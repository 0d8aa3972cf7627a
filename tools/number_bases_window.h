#pragma once
// The number-base converter (TBaseConv): a whole number of 32 bits in decimal,
// hexadecimal, binary and octal, converted on every key release; logic in
// number_bases.h.

#include "core/calculator_frame.h"
#include "tools/number_bases.h"

#include <array>

class QLabel;
class QLineEdit;

namespace velmar::tools {

class TBaseConv : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBaseConv(QWidget *owner = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void memoKeyUp(BaseField source);
    void showUpdate(const BaseUpdate &u);
    void showTexts(const std::array<QString, 4> &texts, const std::array<int, 4> &digits);

    std::array<QLineEdit *, 4> m_memos{};    // by BaseField
    std::array<QString, 4> m_shown;          // the texts of the last number shown
    std::array<QString, 4> m_left;           // what the window last left in each field
    int m_badField = -1;                     // the field holding a character it cannot take
    std::array<QLabel *, 4> m_counters{};
    QLineEdit *DecimalMemo = nullptr;
};

} // namespace velmar::tools

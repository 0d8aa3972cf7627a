#pragma once
// TClrMem: "Clear Memory", the editor of the calculator's memory registers 0 to 9
// behind its Clr Mem key. Save and Clear take effect in the registers at once and
// are written to custom.ini at the same time.

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace velmar {

class CalculatorEngine;

class TClrMem : public QDialog {
    Q_OBJECT
public:
    TClrMem(QWidget *owner, CalculatorEngine &engine);

    std::array<QLineEdit *, 10> Mem{};
    QPushButton *SaveBtn = nullptr;
    QPushButton *ClearBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

public slots:
    void SaveBtnClick();
    void ClearBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void writeRegisters();

    CalculatorEngine &m_engine;
    QChar m_separator;
};

} // namespace velmar

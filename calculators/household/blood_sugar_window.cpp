#include "calculators/household/blood_sugar_window.h"

#include "calculators/household/blood_sugar.h"

#include "platform/numeric_edit.h"

#include <QGroupBox>
#include <QLabel>

namespace velmar {

TBloodSugarDlg::TBloodSugarDlg(QWidget *owner)
    : CalculatorFrame(owner, FrameSpec{.className = "TBloodSugarDlg",
                                       .caption = QStringLiteral("Blood Sugar Converter"),
                                       .helpButton = QStringLiteral("BloodSugarHelpBtn"),
                                       .cancelButton = QStringLiteral("BloodSugarCloseBtn"),
                                       .copyButton = QStringLiteral("BloodSugarCopyBtn"),
                                       .printButton = QStringLiteral("BloodSugarPrintBtn"),
                                       .clearButton = QStringLiteral("BloodSugarClearBtn")})
{
    addTitlePanel(this, QStringLiteral("BloodSugarTitle"), QStringLiteral("Blood Sugar Level"), QRect(8, 6, 484, 36));

    QGroupBox *us = addGroupBox(this, QStringLiteral("USGroup"), QStringLiteral(" U.S. Blood Sugar Level "),
                                QRect(8, 52, 238, 92));
    addLabel(us, QStringLiteral("USLabel"), QStringLiteral("Milligrams per deciliter, mg/dL:"), QRect(10, 24, 220, 20));
    USBSEnter = addNumericField(us, QStringLiteral("USBSEnter"), QRect(10, 52, 150, 24), BloodSugarDecimals,
                                QStringLiteral("Enter U.S. blood sugar level"));

    QGroupBox *eu = addGroupBox(this, QStringLiteral("EUGroup"), QStringLiteral(" European Blood Sugar Level "),
                                QRect(254, 52, 238, 92));
    addLabel(eu, QStringLiteral("EULabel"), QStringLiteral("Millimoles per Liter, mmol/L:"), QRect(10, 24, 220, 20));
    EUBSEnter = addNumericField(eu, QStringLiteral("EUBSEnter"), QRect(10, 52, 150, 24), BloodSugarDecimals,
                                QStringLiteral("Enter European blood sugar level"));

    m_note = addLabel(this, QStringLiteral("BloodSugarNote"),
                      QStringLiteral("Enter blood sugar level in one unit to convert to the other unit."),
                      QRect(8, 156, 484, 36), Qt::AlignCenter);

    // Every key release converts, whatever the key.
    onKeyUp(USBSEnter, [this](int) { USBSEnterKeyUp(); });
    onKeyUp(EUBSEnter, [this](int) { EUBSEnterKeyUp(); });
    finishDesign();
}

void TBloodSugarDlg::USBSEnterKeyUp()
{
    EUBSEnter->setValue(europeanFromUS(USBSEnter->value()));
}

void TBloodSugarDlg::EUBSEnterKeyUp()
{
    USBSEnter->setValue(usFromEuropean(EUBSEnter->value()));
}

CalculatorReport TBloodSugarDlg::report() const
{
    return bloodSugarReport(USBSEnter->text(), EUBSEnter->text());
}

void TBloodSugarDlg::shown()
{
    QPalette p = m_note->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    m_note->setPalette(p);
}

void TBloodSugarDlg::activated()
{
    USBSEnter->setFocus();
}

} // namespace velmar

#pragma once
// The Volatile Organic Compounds window: VOC content of coatings and yearly emissions.

#include "calculators/engineering/voc.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

class QCheckBox;

namespace velmar {

class TVOCDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TVOCDlg(QWidget *owner = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showChoice();
    void showMessages(const QStringList &messages);
    QList<QCheckBox *> m_boxes;
    engineering::Voc m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar

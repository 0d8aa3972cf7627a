#pragma once
// The Earth Distance window: distance and initial heading between two points
// typed in or pasted from the place file.

#include "core/calculator_frame.h"

#include <QStringList>

namespace velmar::earth {

class TEarthDis : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TEarthDis(QWidget *owner = nullptr);

private:
    QStringList m_coordinates;   // index-aligned with the place list
};

} // namespace velmar::earth

#pragma once
// The drawings of the construction windows: the roof of the Roof window and the
// three tank shapes of the Tank Volume window, painted to the widget's size.

#include "calculators/construction/tank.h"

#include <QWidget>

namespace velmar::construction {

class RoofPicture : public QWidget {
public:
    explicit RoofPicture(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class TankPicture : public QWidget {
public:
    TankPicture(TankShape shape, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TankShape m_shape;
};

} // namespace velmar::construction

// TMoon: picture control showing the moon as it looks on a given date.
#pragma once

#include "calculators/earth/astronomy/moon_picture.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <optional>

namespace velmar::moon {

class TMoon : public QWidget {
    Q_OBJECT

public:
    explicit TMoon(QWidget *parent = nullptr);

    TMoonSize MoonSize() const { return m_size; }
    // Resizes the control to the size's picture and redraws.
    void setMoonSize(TMoonSize size);

    TDateTime Date() const { return m_date; }
    // Recomputes the phase (mirrored when Mirrored is set) and redraws.
    void setDate(TDateTime date);

    // The picture shown: the full moon with the unlit part painted black.
    const QImage &Picture() const;
    // Phase angle of the picture, 0..360 (after mirroring).
    long double PhaseAngle() const;
    // Icon of the current phase at the style's large icon size.
    QIcon Icon() const;

    // Mirrors the picture left to right (southern hemisphere); takes effect
    // at the next setDate.
    bool Mirrored = false;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TMoonSize m_size = ms64;
    TDateTime m_date = 0;
    bool m_mirroredAtDate = false;   // Mirrored as it was at setDate
    // Of m_date and m_size, once asked for.
    mutable std::optional<long double> m_angle;
    mutable QImage m_picture;
};

}  // namespace velmar::moon

/*
 * Shows the moon at a given date as a widget of fixed size. The setters only store values, drop
 * what was derived from them and ask for a repaint; the angle and then the picture are worked out
 * when first requested, usually by painting. A new date discards both, a new size only the
 * picture.
 */
#include "calculators/earth/astronomy/moon_widget.h"

#include <QDateTime>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace velmar::moon {

namespace {

TDateTime CurrentUniversalTime()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate date = now.date();
    const QTime time = now.time();
    return EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                          time.second() + time.msec() / 1000.0);
}

}  // namespace

TMoon::TMoon(QWidget *parent) : QWidget(parent)
{
    // Qt then leaves the background unerased, so painting must cover the whole widget. It does,
    // because widget and picture take their size from the same table row.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_date = CurrentUniversalTime();
    setMoonSize(ms64);
}

void TMoon::setMoonSize(TMoonSize size)
{
    m_size = size;
    const MoonSizeRow &row = MoonSizeInfo(size);
    setFixedSize(row.size, row.size);
    // The angle is kept, as it depends on the date and mirroring alone.
    m_picture = QImage();
    update();
}

void TMoon::setDate(TDateTime date)
{
    m_date = date;
    // Taken now because the angle is worked out later; a change to Mirrored in between must not
    // reach it.
    m_mirroredAtDate = Mirrored;
    m_angle.reset();
    m_picture = QImage();
    update();
}

long double TMoon::PhaseAngle() const
{
    // Worked out when asked for: a window sets its date more than once as it
    // opens, and the phase takes the moon's and the sun's places.
    if (!m_angle)
        m_angle = MoonPictureAngle(m_date, m_mirroredAtDate);
    return *m_angle;
}

const QImage &TMoon::Picture() const
{
    // A null picture marks the cache as stale, so anything that alters the look has to reset it.
    if (m_picture.isNull())
        m_picture = MoonPhaseImage(m_size, PhaseAngle());
    return m_picture;
}

QIcon TMoon::Icon() const
{
    const int extent = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    return QIcon(QPixmap::fromImage(MoonIconImage(PhaseAngle(), QSize(extent, extent))));
}

void TMoon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, Picture());
}

}  // namespace velmar::moon

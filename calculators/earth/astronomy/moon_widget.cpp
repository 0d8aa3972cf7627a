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
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_date = CurrentUniversalTime();
    m_angle = MoonPictureAngle(m_date, Mirrored);
    setMoonSize(ms64);
}

void TMoon::setMoonSize(TMoonSize size)
{
    m_size = size;
    const MoonSizeRow &row = MoonSizeInfo(size);
    setFixedSize(row.size, row.size);
    Redraw();
}

void TMoon::setDate(TDateTime date)
{
    m_date = date;
    m_angle = MoonPictureAngle(date, Mirrored);
    Redraw();
}

QIcon TMoon::Icon() const
{
    const int extent = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    return QIcon(QPixmap::fromImage(MoonIconImage(m_angle, QSize(extent, extent))));
}

void TMoon::Redraw()
{
    m_picture = MoonPhaseImage(m_size, m_angle);
    update();
}

void TMoon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

}  // namespace velmar::moon

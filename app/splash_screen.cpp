#include "app/splash_screen.h"

#include "app/pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace velmar {

TSplashScreen::TSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(359, 287);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(splashPicture());
    image->setGeometry(0, 0, 360, 287);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
}

} // namespace velmar

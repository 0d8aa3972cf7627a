#pragma once
// The splash window shown while the program starts: borderless, centred on the
// screen, client area 359 x 287, filled from the left by the 360 x 287 picture.

#include <QPointer>
#include <QWidget>

namespace velmar {

class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget *parent = nullptr);
};

// The splash window of this start, empty unless it was created.
inline QPointer<TSplashScreen> SplashScreen;

} // namespace velmar

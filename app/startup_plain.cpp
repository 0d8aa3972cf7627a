// The peer of the start-up bench: a plain Qt Widgets program, linked with Qt
// alone, that shows a window like Velmar's main window as it first appears (the
// menu bar's titles, six small picture buttons, a title picture, the panel of
// thirty-three captioned buttons in the same font and places, a status bar),
// written the plain way, up to its first paint; then it ends. Run by hand:
//   velmar_startup_plain
// and time it against velmar_startup_bench velmar DIR (see startup_bench.cpp).
// With VELMAR_BENCH_SCREENSHOT set to a file name it saves a picture of the window.
#include "app/first_paint.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

using velmar::FirstPaint;

namespace {

// A small picture in the way the real ones are drawn: a few strokes and fills.
QIcon picture(int seed)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.4));
    p.setBrush(QColor(0xc0, 0xc0, 0xc0));
    p.drawRect(QRectF(2.5 + seed % 3, 1.5, 9, 12));
    p.drawLine(QPointF(4, 8), QPointF(14.5, 8));
    return QIcon(pm);
}

QPixmap title()
{
    QPixmap pm(250, 35);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    p.drawRoundedRect(QRectF(4, 2, 31, 31), 5, 5);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(26);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0xff, 0xff, 0xf0));
    p.drawText(QRect(42, -1, 206, 35), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velmar"));
    return pm;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmar"));
    for (const char *menu : {"E&xit", "Lo&cate", "&Print", "C&alculator", "C&ustom", "P&references", "&Help"})
        window.menuBar()->addMenu(QLatin1String(menu))->addAction(QStringLiteral("Item"));

    auto *area = new QWidget(&window);
    area->resize(630, 378);
    for (int i = 0; i < 6; ++i) {
        auto *b = new QToolButton(area);
        b->setAutoRaise(true);
        b->setIcon(picture(i));
        b->setGeometry(i < 4 ? i * 28 : 576 + (i - 4) * 28, 0, 28, 24);
    }
    auto *image = new QLabel(area);
    image->setPixmap(title());
    image->setGeometry(191, 5, 250, 35);

    auto *panel = new QFrame(area);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    panel->setGeometry(9, 40, 613, 331);
    const char *const captions[] = {
        "Acceleration", "Angle", "Area", "Capacity", "Concentration", "Constants", "Custom", "Density",
        "Elements", "Electricity/Magnetism", "Energy", "Energy/Unit Area Time", "Flow", "Force",
        "Force per Unit Length", "Geometry", "Heat", "Length", "Light", "Mass", "Mass per Unit Area",
        "Mass per Unit Length", "Miscellaneous I", "Miscellaneous II", "Periodic Table", "Power ", "Pressure",
        "Radiation", "Temperature", "Time", "Torque ", "Velocity", "Viscosity",
    };
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setPixelSize(13);
    bold.setBold(true);
    const QIcon glyph = picture(0);
    for (int i = 0; i < 33; ++i) {
        auto *b = new QPushButton(QLatin1String(captions[i]), panel);
        b->setFont(bold);
        b->setIcon(glyph);
        b->setLayoutDirection(Qt::RightToLeft);
        b->setGeometry(15 + i / 11 * 196, 12 + i % 11 * 28, 188, 26);
    }
    window.setCentralWidget(area);
    auto *status = new QStatusBar(&window);
    status->setFixedHeight(23);
    window.setStatusBar(status);
    window.resize(640, 457);
    FirstPaint done(&window);
    window.show();
    const int result = app.exec();
    // As the bench's velmar run: a picture of the window as it came up.
    const QString shot = qEnvironmentVariable("VELMAR_BENCH_SCREENSHOT");
    if (!shot.isEmpty())
        window.grab().save(shot);
    return result;
}

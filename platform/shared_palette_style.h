#pragma once
// A style that draws exactly as the application's own style, but hands it the
// one shared copy of every distinct palette.
//
// Qt's styles keep the images of button bevels, scroll bars and frames in the
// pixmap cache under a key made from the palette's serial number. Every window
// that sets its own colours gets palettes with new serial numbers, even when the
// colours are the same as those of the window opened a moment before, so each
// opening of such a window adds images that are never looked up again until the
// cache is full. Drawing with one shared palette per set of colours gives the
// same key to the same picture, whichever window asks for it.
//
// It also makes the style's standard icons only when one is first drawn or
// measured: the menu bar asks for the picture of its overflow button when it is
// created, which costs a search of the icon themes at every start, although the
// main window is never narrower than its menus. An icon the style makes of
// picture files in a few sizes reads only the files of the sizes drawn.

#include <QIcon>
#include <QList>
#include <QProxyStyle>
#include <QSize>
#include <QString>

namespace velmar {

class SharedPaletteStyle : public QProxyStyle {
public:
    // Wraps `base`, or the style the application would use by default.
    explicit SharedPaletteStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // The shared palette with the colours of `palette` (every group and role);
    // its current colour group is that of `palette`.
    static QPalette shared(const QPalette &palette);
    // How many distinct palettes are kept (at most a bounded number).
    static int sharedCount();
};

// One picture file of an icon: the file, the size it is given as, and the state
// of the icon it shows.
struct IconFile {
    QString path;
    QSize size;
    QIcon::State state = QIcon::Off;
};

// The icon an icon made by QIcon::addFile of each of `files` in turn (at its
// size, in the normal mode) is, drawing the same pixels, but which reads a file
// only when a picture of it is first asked for: Qt's own reads every file as it
// is added. Missing files are left out, as Qt leaves them out.
QIcon iconOfFiles(const QList<IconFile> &files);

// Makes the application draw through a SharedPaletteStyle over its present style
// (once; a second call changes nothing).
void installSharedPaletteStyle();

} // namespace velmar

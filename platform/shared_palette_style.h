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
// main window is never narrower than its menus.

#include <QProxyStyle>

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

// Makes the application draw through a SharedPaletteStyle over its present style
// (once; a second call changes nothing).
void installSharedPaletteStyle();

} // namespace velmar

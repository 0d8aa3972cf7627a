#include "platform/shared_palette_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace velmar;

namespace {

QPalette coloured(QColor window, QColor text)
{
    QWidget w;
    QPalette p = w.palette();
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::ButtonText, text);
    w.setPalette(p);
    return w.palette();
}

// A small window with its own colours and a few controls whose pictures the
// style keeps, drawn with `style`.
QImage drawWindow(QStyle *style)
{
    QDialog d;
    d.setStyle(style);
    QPalette p = d.palette();
    p.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    p.setColor(QPalette::ButtonText, Qt::darkBlue);
    d.setPalette(p);
    d.resize(220, 160);
    auto *ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setGeometry(10, 10, 90, 28);
    ok->setDefault(true);
    auto *off = new QPushButton(QStringLiteral("Off"), &d);
    off->setGeometry(110, 10, 90, 28);
    off->setEnabled(false);
    auto *check = new QCheckBox(QStringLiteral("Check"), &d);
    check->setGeometry(10, 50, 90, 24);
    check->setChecked(true);
    auto *edit = new QLineEdit(QStringLiteral("12.5"), &d);
    edit->setGeometry(110, 50, 90, 24);
    auto *bar = new QScrollBar(Qt::Horizontal, &d);
    bar->setGeometry(10, 90, 190, 18);
    for (QWidget *w : d.findChildren<QWidget *>())
        w->setStyle(style);
    return d.grab().toImage();
}

} // namespace

// The same colours give one shared palette, and so one cache key, whatever widget
// they come from; other colours another. The current colour group stays that of
// the palette asked for, and a palette changed after it was shared gets the twin
// of its new colours.
TEST(SharedPaletteStyle, EqualColoursShareOnePalette)
{
    const QPalette a1 = coloured(Qt::gray, Qt::blue);
    QPalette a2 = coloured(Qt::gray, Qt::blue);
    a2.setCurrentColorGroup(QPalette::Inactive);
    const QPalette b = coloured(Qt::gray, Qt::red);
    ASSERT_NE(a1.cacheKey(), a2.cacheKey()) << "Qt gives each widget's palette its own key";

    const QPalette sa1 = SharedPaletteStyle::shared(a1);
    const QPalette sa2 = SharedPaletteStyle::shared(a2);
    const QPalette sb = SharedPaletteStyle::shared(b);
    EXPECT_EQ(sa1.cacheKey(), sa2.cacheKey());
    EXPECT_NE(sa1.cacheKey(), sb.cacheKey());
    EXPECT_EQ(sa1.color(QPalette::ButtonText), QColor(Qt::blue));
    EXPECT_EQ(sb.color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(sa1.currentColorGroup(), QPalette::Active);
    EXPECT_EQ(sa2.currentColorGroup(), QPalette::Inactive);

    QPalette changed = a1;
    ASSERT_EQ(SharedPaletteStyle::shared(changed).color(QPalette::ButtonText), QColor(Qt::blue));
    changed.setColor(QPalette::ButtonText, Qt::red);
    EXPECT_EQ(SharedPaletteStyle::shared(changed).cacheKey(), sb.cacheKey());
    EXPECT_EQ(SharedPaletteStyle::shared(changed).color(QPalette::ButtonText), QColor(Qt::red));
}

// Drawing through the style gives the very pixels of the style it wraps.
TEST(SharedPaletteStyle, DrawsAsTheStyleItWraps)
{
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    ASSERT_TRUE(plain);
    SharedPaletteStyle shared(QStyleFactory::create(name));
    const QImage expected = drawWindow(plain.get());
    EXPECT_EQ(drawWindow(&shared), expected);
    // A second window with the same colours draws from the shared pictures.
    EXPECT_EQ(drawWindow(&shared), expected);
}

namespace {

const QIcon::Mode AllModes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
const QIcon::State AllStates[] = {QIcon::Off, QIcon::On};

// The icon painted into a picture of `size` pixels at `ratio` device pixels to
// the pixel.
QImage painted(const QIcon &icon, int size, qreal ratio, QIcon::Mode mode, QIcon::State state)
{
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    icon.paint(&p, QRect(0, 0, size, size), Qt::AlignCenter, mode, state);
    p.end();
    return image;
}

// Expects `icon` to give what `expected` gives: its sizes, and its pictures of
// every mode and state, at sizes between and beyond those it has, on a screen
// of one and of two device pixels to the pixel, as pixmaps and painted.
void expectSameIcon(const QIcon &icon, const QIcon &expected)
{
    EXPECT_EQ(icon.isNull(), expected.isNull());
    for (QIcon::State state : AllStates) {
        for (QIcon::Mode mode : AllModes) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " state " << int(state));
            EXPECT_EQ(icon.availableSizes(mode, state), expected.availableSizes(mode, state));
            for (QSize size : {QSize(8, 8), QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(30, 16),
                               QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128), QSize(200, 200)}) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
                EXPECT_EQ(icon.actualSize(size, mode, state), expected.actualSize(size, mode, state));
                EXPECT_EQ(icon.pixmap(size, mode, state).toImage(), expected.pixmap(size, mode, state).toImage());
            }
            for (int size : {16, 24, 32, 64}) {
                SCOPED_TRACE(size);
                const QPixmap sharp = icon.pixmap(QSize(size, size), 2.0, mode, state);
                const QPixmap wanted = expected.pixmap(QSize(size, size), 2.0, mode, state);
                EXPECT_EQ(sharp.size(), wanted.size());
                EXPECT_EQ(sharp.devicePixelRatio(), wanted.devicePixelRatio());
                EXPECT_EQ(sharp.toImage(), wanted.toImage());
                for (qreal ratio : {1.0, 2.0})
                    EXPECT_EQ(painted(icon, size, ratio, mode, state), painted(expected, size, ratio, mode, state))
                        << "painted at " << ratio;
            }
        }
    }
}

// A picture of one colour, square unless a height is given, written as a PNG file.
QString writePicture(const QString &path, int size, QColor colour, int height = 0)
{
    QImage image(size, height > 0 ? height : size, QImage::Format_ARGB32);
    image.fill(colour);
    // A corner of another colour shows how the picture is scaled.
    for (int y = 0; y < image.height() / 4; ++y)
        for (int x = 0; x < size / 4; ++x)
            image.setPixelColor(x, y, Qt::black);
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    return path;
}

QColor centre(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Every standard icon is that of the wrapped style, pixel for pixel, in every
// mode and state, whether it is made of the style's picture files read as they
// are drawn or by the style itself; a copy of an icon (as a button keeps it)
// draws the same.
TEST(SharedPaletteStyle, StandardIconsAreThoseOfTheWrappedStyle)
{
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    SharedPaletteStyle shared(QStyleFactory::create(name));
    const QMetaEnum kinds = QMetaEnum::fromType<QStyle::StandardPixmap>();
    for (int k = 0; k < kinds.keyCount(); ++k) {
        const auto sp = QStyle::StandardPixmap(kinds.value(k));
        if (sp >= QStyle::NStandardPixmap)
            continue;
        SCOPED_TRACE(kinds.key(k));
        const QIcon icon = shared.standardIcon(sp);
        expectSameIcon(icon, plain->standardIcon(sp));
        const QIcon copy = icon;
        EXPECT_EQ(copy.pixmap(24).toImage(), plain->standardIcon(sp).pixmap(24).toImage());
    }
}

// An icon of files draws as Qt's icon of the same files does: the file chosen
// for each size and state (and the other state's where one has none), scaled
// and made disabled or selected alike; a missing file is left out, and a file
// whose picture is not of the size it is added as counts with its picture's
// size once it has been drawn, as in Qt's icon. A file is
// read only when a picture of it is drawn: one changed after the icon first
// drew another is read as it is then.
TEST(SharedPaletteStyle, AnIconOfFilesDrawsAsQtsIconOfThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<IconFile> files = {
        {writePicture(dir.filePath(QStringLiteral("off-16.png")), 16, Qt::red), QSize(16, 16), QIcon::Off},
        {writePicture(dir.filePath(QStringLiteral("on-24.png")), 24, Qt::cyan), QSize(24, 24), QIcon::On},
        {writePicture(dir.filePath(QStringLiteral("off-128.png")), 128, Qt::blue), QSize(128, 128), QIcon::Off},
        {dir.filePath(QStringLiteral("missing-64.png")), QSize(64, 64), QIcon::Off},
        {writePicture(dir.filePath(QStringLiteral("off-32.png")), 32, Qt::green), QSize(32, 32), QIcon::Off},
        {writePicture(dir.filePath(QStringLiteral("off-48.png")), 48, Qt::darkGreen, 40), QSize(48, 48), QIcon::Off},
    };
    QIcon qts;
    for (const IconFile &f : files)
        qts.addFile(f.path, f.size, QIcon::Normal, f.state);
    ASSERT_EQ(qts.availableSizes(), QList<QSize>({QSize(16, 16), QSize(128, 128), QSize(32, 32), QSize(48, 48)}));
    expectSameIcon(iconOfFiles(files), qts);
    {
        SCOPED_TRACE("files of one state only");
        QIcon on;
        on.addFile(files.at(1).path, files.at(1).size, QIcon::Normal, QIcon::On);
        expectSameIcon(iconOfFiles({files.at(1)}), on);
    }
    EXPECT_TRUE(iconOfFiles({files.at(3)}).isNull());
    EXPECT_TRUE(iconOfFiles({}).isNull());

    const QIcon lazy = iconOfFiles(files);
    EXPECT_EQ(centre(lazy.pixmap(16)), QColor(Qt::red));
    writePicture(files.at(2).path, 128, Qt::yellow);
    EXPECT_EQ(centre(lazy.pixmap(100)), QColor(Qt::yellow)) << "the largest file read only when drawn";
    EXPECT_EQ(centre(qts.pixmap(100)), QColor(Qt::blue)) << "Qt's icon read it as it was made";
}

// With an icon theme in use the style asks the theme for its icons first, and
// the icons are those it makes.
TEST(SharedPaletteStyle, StandardIconsOfAThemeAreTheStyles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString theme = QStringLiteral("velmar-test-theme");
    ASSERT_TRUE(QDir(dir.path()).mkpath(theme + QStringLiteral("/16x16/places")));
    QFile index(dir.filePath(theme + QStringLiteral("/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Test\nDirectories=16x16/places\n\n"
                "[16x16/places]\nSize=16\nType=Fixed\n");
    index.close();
    writePicture(dir.filePath(theme + QStringLiteral("/16x16/places/folder.png")), 16, Qt::magenta);

    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(theme);
    {
        const QString name = QApplication::style()->name();
        std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
        SharedPaletteStyle shared(QStyleFactory::create(name));
        const QIcon expected = plain->standardIcon(QStyle::SP_DirIcon);
        ASSERT_EQ(centre(expected.pixmap(16)), QColor(Qt::magenta)) << "the style takes the theme's folder";
        const QIcon icon = shared.standardIcon(QStyle::SP_DirIcon);
        EXPECT_EQ(icon.pixmap(16).toImage(), expected.pixmap(16).toImage());
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    }
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
}

// A standard icon asked for again is the icon made before: its pictures are
// filed in the pixmap cache under its key, so a new icon for each window that
// asks (the System Information window's tree at each opening) would add
// pictures that are never looked up again.
TEST(SharedPaletteStyle, AStandardIconAskedForAgainIsTheSameIcon)
{
    const QString name = QApplication::style()->name();
    SharedPaletteStyle shared(QStyleFactory::create(name));
    QWidget one, other;
    for (QStyle::StandardPixmap sp : {QStyle::SP_ComputerIcon, QStyle::SP_DirIcon, QStyle::SP_FileIcon}) {
        SCOPED_TRACE(int(sp));
        const QIcon first = shared.standardIcon(sp, nullptr, &one);
        EXPECT_EQ(shared.standardIcon(sp, nullptr, &other).cacheKey(), first.cacheKey());
        EXPECT_EQ(shared.standardIcon(sp).cacheKey(), first.cacheKey());
        EXPECT_NE(shared.standardIcon(QStyle::SP_TrashIcon).cacheKey(), first.cacheKey()) << "one icon per kind";
    }
    // Another style makes icons of its own.
    SharedPaletteStyle second(QStyleFactory::create(name));
    EXPECT_NE(second.standardIcon(QStyle::SP_DirIcon).cacheKey(), shared.standardIcon(QStyle::SP_DirIcon).cacheKey());
}

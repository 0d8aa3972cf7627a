#include "platform/shared_palette_style.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QVersionNumber>

#include <initializer_list>

#include <iterator>
#include <utility>

namespace velmar {

namespace {

// Distinct palettes kept at most; past that the list starts again (the pictures
// drawn with the old ones age out of the pixmap cache as before).
constexpr int MaxSharedPalettes = 256;

// Of the active colours: palettes alike there are alike in the others mostly,
// and the candidates are compared whole.
size_t contentHash(const QPalette &p)
{
    size_t h = 0;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const QBrush &b = p.brush(QPalette::Active, QPalette::ColorRole(r));
        h = qHashMulti(h, b.color().rgba(), int(b.style()));
    }
    return h;
}

struct Registry {
    QHash<size_t, QList<QPalette>> byContent;
    int count = 0;
    // The shared twins of the palettes met lately, by their cache keys (a key
    // names one unchanging palette), so a widget's palette is compared once.
    QHash<qint64, QPalette> byKey;
};

// Palettes remembered by key at most; past that the memory starts again.
constexpr int MaxRememberedKeys = 1024;

Registry *g_registry = nullptr;

Registry &registry()
{
    if (!g_registry) {
        g_registry = new Registry;
        // Released with the application.
        qAddPostRoutine([] {
            delete g_registry;
            g_registry = nullptr;
        });
    }
    return *g_registry;
}

// Puts the shared twin of the option's palette into the option while `draw`
// runs, and the option's own palette back afterwards.
template <typename Draw>
void withSharedPalette(const QStyleOption *option, Draw &&draw)
{
    if (!option) {
        draw();
        return;
    }
    // The option belongs to the caller, who made it for this call; only its
    // palette is swapped, and restored before returning.
    auto *o = const_cast<QStyleOption *>(option);
    QPalette own = std::move(o->palette);
    o->palette = SharedPaletteStyle::shared(own);
    draw();
    o->palette = std::move(own);
}

// The picture of `icon` its engine makes for `size` device pixels at `scale`
// device pixels to the pixel.
QPixmap scaledPixmapOf(const QIcon &icon, const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (!(scale > 1.0))
        return icon.pixmap(size, 1.0, mode, state);
    return icon.pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
}

// Paints as Qt's icon engines paint: the picture for the device pixels of
// `rect` drawn into it. (Handing the painting to QIcon::paint would fit the
// picture into the rectangle a second time, which moves a picture that is not
// square.)
void paintScaled(QIconEngine *engine, QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, engine->scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

// An icon of picture files, each read when it is first drawn (iconOfFiles).
//
// It chooses the file for a picture as Qt's icon of the same files chooses
// among them (QPixmapIconEngine, whose files are all read as they are added):
// among the files of the state asked for, or of the other state where that has
// none, the smallest whose area is at least that of the picture asked for, or
// else the largest. The picture itself is made by an icon of Qt's of that one
// file, which scales it and makes its disabled and selected forms as the whole
// icon would.
class FileIconEngine : public QIconEngine {
public:
    explicit FileIconEngine(const QList<IconFile> &files)
    {
        for (const IconFile &f : files) {
            if (QFileInfo::exists(f.path))
                m_entries.append(Entry{f, QIcon(), false});
        }
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        paintScaled(this, painter, rect, mode, state);
    }
    // `size` is in device pixels here, as the icon engines receive it.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const int i = choose(size, state);
        if (i < 0)
            return QPixmap();
        Entry &e = m_entries[i];
        if (!e.read) {
            e.read = true;
            e.icon.addFile(e.file.path, e.file.size, QIcon::Normal, e.file.state);
        }
        const QPixmap made = scaledPixmapOf(e.icon, size, mode, state, scale);
        // A file whose picture is not of the size it was added as counts with
        // its picture's size once drawn, as in Qt's icon.
        const QList<QSize> sizes = e.icon.availableSizes(QIcon::Normal, e.file.state);
        if (!sizes.isEmpty())
            e.file.size = sizes.first();
        return made;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State state) override
    {
        const int i = choose(size, state);
        if (i < 0)
            return QSize();
        QSize actual = m_entries.at(i).file.size;
        if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode != QIcon::Normal)
            return sizes;
        for (const Entry &e : std::as_const(m_entries)) {
            if (e.file.state == state && !e.file.size.isEmpty())
                sizes.append(e.file.size);
        }
        return sizes;
    }
    QString iconName() override { return QString(); }
    bool isNull() override { return m_entries.isEmpty(); }
    QString key() const override { return QStringLiteral("velmar-files"); }
    QIconEngine *clone() const override { return new FileIconEngine(*this); }

private:
    struct Entry {
        IconFile file;
        QIcon icon; // of this file alone, once read
        bool read;
    };

    static qint64 area(const QSize &s) { return qint64(s.width()) * s.height(); }

    // The entry a picture of `size` (device pixels) in `state` is made from, or -1.
    int choose(const QSize &size, QIcon::State state) const
    {
        const QIcon::State other = state == QIcon::On ? QIcon::Off : QIcon::On;
        for (QIcon::State s : {state, other}) {
            int best = -1;
            for (int i = 0; i < m_entries.size(); ++i) {
                if (m_entries.at(i).file.state != s)
                    continue;
                if (best < 0) {
                    best = i;
                    continue;
                }
                // Qt compares each entry with the best so far, in the order added.
                const qint64 wanted = area(size);
                const qint64 a = area(m_entries.at(i).file.size);
                const qint64 b = area(m_entries.at(best).file.size);
                const qint64 kept = qMin(a, b) >= wanted ? qMin(a, b) : qMax(a, b);
                if (kept == a)
                    best = i;
            }
            if (best >= 0)
                return best;
        }
        return -1;
    }

    QList<Entry> m_entries;
};

// The picture files the Fusion style of Qt 6.4 makes the standard icon `which`
// of (QCommonStyle::standardIcon, where no icon theme is asked), in the order it
// adds them; none for an icon it makes otherwise.
QList<IconFile> fusionIconFiles(QStyle::StandardPixmap which)
{
    QList<IconFile> files;
    const auto add = [&files](const char *name, std::initializer_list<int> sizes, QIcon::State state = QIcon::Off) {
        for (int px : sizes) {
            files.append(IconFile{QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                      .arg(QLatin1String(name))
                                      .arg(px),
                                  QSize(px, px), state});
        }
    };
    switch (which) {
    case QStyle::SP_DirIcon:
        add("dirclosed", {16, 32, 128});
        add("diropen", {16, 32, 128}, QIcon::On);
        break;
    case QStyle::SP_FileIcon: add("file", {16, 32, 128}); break;
    case QStyle::SP_TrashIcon: add("trash", {16, 32, 128}); break;
    case QStyle::SP_FileDialogDetailedView: add("viewdetailed", {16, 32, 128}); break;
    case QStyle::SP_FileDialogContentsView: add("filecontents", {16, 32, 128}); break;
    case QStyle::SP_FileDialogListView: add("viewlist", {16, 32, 128}); break;
    case QStyle::SP_DialogOkButton: add("standardbutton-ok", {16, 32, 128}); break;
    case QStyle::SP_DialogSaveButton: add("standardbutton-save", {16, 32, 128}); break;
    case QStyle::SP_BrowserReload: add("refresh", {24, 32}); break;
    case QStyle::SP_ArrowRight: add("right", {16, 32, 128}); break;
    default: break;
    }
    return files;
}

// Whether `base` makes the standard icon `which` of exactly fusionIconFiles():
// the Fusion style of Qt 6.4 does where no icon theme is in use and the program
// reads left to right (the arrows turn for a language read right to left), and
// where every one of the files is there.
bool madeOfFusionFiles(const QStyle *base, const QList<IconFile> &files)
{
    if (files.isEmpty() || qstrcmp(base->metaObject()->className(), "QFusionStyle") != 0)
        return false;
    const QVersionNumber qt = QLibraryInfo::version();
    if (qt.majorVersion() != 6 || qt.minorVersion() != 4)
        return false;
    if (QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty())
        return false;
    if (QGuiApplication::isRightToLeft())
        return false;
    for (const IconFile &f : files) {
        if (!QFileInfo::exists(f.path))
            return false;
    }
    return true;
}

// An icon made by the style when it is first needed: of its picture files, each
// read when first drawn, where the style's icon is known to be those files, and
// otherwise the style's own.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(const_cast<QStyle *>(style))
        , m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        paintScaled(this, painter, rect, mode, state);
    }
    // `size` is in device pixels here, as the icon engines receive it.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmapOf(icon(), size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return scaledPixmapOf(icon(), size, mode, state, scale);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("velmar-deferred"); }
    QIconEngine *clone() const override
    {
        auto *copy = new DeferredIconEngine(m_style, m_which);
        copy->m_icon = m_icon;
        copy->m_made = m_made;
        return copy;
    }

private:
    const QIcon &icon()
    {
        if (!m_made) {
            m_made = true;
            if (auto *style = qobject_cast<QProxyStyle *>(m_style.data())) {
                const QStyle *base = style->baseStyle();
                const QList<IconFile> files = fusionIconFiles(m_which);
                m_icon = madeOfFusionFiles(base, files) ? iconOfFiles(files) : base->standardIcon(m_which);
            }
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_made = false;
};

// The standard icons asked for without an option, by style and kind: each is
// made once and handed to every window that asks for it. A new icon is a new
// key for its pictures in the pixmap cache, so an icon made for each window
// that opens would add pictures that are never looked up again. (The base
// style draws its standard icons alike for every widget.)
QHash<std::pair<const QStyle *, int>, QIcon> &standardIcons()
{
    static QHash<std::pair<const QStyle *, int>, QIcon> icons;
    return icons;
}

} // namespace

SharedPaletteStyle::SharedPaletteStyle(QStyle *base)
    : QProxyStyle(base)
{
    // The icons go with the style (the application deletes its style as it ends).
    connect(this, &QObject::destroyed, [style = static_cast<const QStyle *>(this)] {
        auto &icons = standardIcons();
        for (auto it = icons.begin(); it != icons.end();)
            it = it.key().first == style ? icons.erase(it) : std::next(it);
    });
}

QPalette SharedPaletteStyle::shared(const QPalette &palette)
{
    Registry &r = registry();
    QPalette result;
    const auto known = r.byKey.constFind(palette.cacheKey());
    if (known != r.byKey.cend()) {
        result = *known;
    } else {
        const size_t h = contentHash(palette);
        QList<QPalette> &candidates = r.byContent[h];
        bool found = false;
        for (const QPalette &c : std::as_const(candidates)) {
            // QPalette's own comparison: every brush of the three groups,
            // at once for copies of one palette.
            if (c == palette) {
                result = c;
                found = true;
                break;
            }
        }
        if (!found) {
            if (r.count >= MaxSharedPalettes) {
                r.byContent.clear();
                r.byKey.clear();
                r.count = 0;
            }
            result = palette;
            result.setCurrentColorGroup(QPalette::Active);
            r.byContent[h].append(result);
            ++r.count;
        }
        if (r.byKey.size() >= MaxRememberedKeys)
            r.byKey.clear();
        r.byKey.insert(palette.cacheKey(), result);
    }
    result.setCurrentColorGroup(palette.currentColorGroup());
    return result;
}

int SharedPaletteStyle::sharedCount()
{
    return g_registry ? g_registry->count : 0;
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                       const QWidget *widget) const
{
    withSharedPalette(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    withSharedPalette(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                            QPainter *painter, const QWidget *widget) const
{
    withSharedPalette(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

QIcon SharedPaletteStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                       const QWidget *widget) const
{
    // An option belongs to its caller's moment: such an icon is made at once.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const std::pair<const QStyle *, int> key(this, int(standardIcon));
    if (const auto known = standardIcons().constFind(key); known != standardIcons().cend())
        return *known;
    const QIcon icon(new DeferredIconEngine(this, standardIcon));
    standardIcons().insert(key, icon);
    return icon;
}

QIcon iconOfFiles(const QList<IconFile> &files)
{
    return QIcon(new FileIconEngine(files));
}

void installSharedPaletteStyle()
{
    if (dynamic_cast<SharedPaletteStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new SharedPaletteStyle);
}

} // namespace velmar

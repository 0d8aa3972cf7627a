#include "core/window_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>

#include <dlfcn.h>

namespace velmar {

namespace {

struct DesignFamily {
    const char *design;
    const char *standIns[2]; // metric-compatible families, the first installed one is taken
};

const DesignFamily kDesignFamilies[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
};

// Design family -> installed family, filled once by useDesignFonts.
QHash<QString, QString> &resolved()
{
    static QHash<QString, QString> table;
    return table;
}

// Qt's platform layer enters other names of a family in the font database with
// QPlatformFontDatabase::registerAliasToFontFamily (fontconfig's alternative
// family names come in that way). It is no part of Qt's public interface, so it
// is looked up in the loaded Qt library; where it is missing the design's
// names are still found, by Qt's own slower search.
using RegisterAlias = void (*)(const QString &family, const QString &alias);
RegisterAlias registerAlias()
{
    static const auto function = reinterpret_cast<RegisterAlias>(
        dlsym(RTLD_DEFAULT, "_ZN21QPlatformFontDatabase25registerAliasToFontFamilyERK7QStringS2_"));
    return function;
}

void enterNames()
{
    const RegisterAlias enter = registerAlias();
    if (!enter)
        return;
    for (auto it = resolved().cbegin(); it != resolved().cend(); ++it)
        if (it.key() != it.value())
            enter(it.value(), it.key());
}

} // namespace

void useDesignFonts()
{
    if (!resolved().isEmpty())
        return;
    // A family is installed where the font database knows its styles (asking
    // for the family's name would take fontconfig's stand-in for a missing one).
    const auto installed = [](const QString &family) { return !QFontDatabase::styles(family).isEmpty(); };
    for (const DesignFamily &f : kDesignFamilies) {
        QString family = QLatin1String(f.design);
        if (!installed(family)) {
            for (const char *standIn : f.standIns)
                if (installed(QLatin1String(standIn))) {
                    family = QLatin1String(standIn);
                    break;
                }
        }
        resolved().insert(QLatin1String(f.design), family);
    }
    enterNames();
}

QString designFamily(const QString &designName)
{
    return resolved().value(designName, designName);
}

QFont arialFont(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The family fixed-pitch text is drawn in: the system's fixed font where the
// font database reports it fixed pitch, else the first installed family it
// reports so (fontconfig leaves some "mono" faces, Noto Sans Mono among them,
// unmarked); either way one whose Latin letters and digits really share one
// advance, so that columns of text line up. Where there is none, the system's
// fixed font as it is.
QString fixedPitchFamily()
{
    static const QString chosen = [] {
        const auto fixed = [](const QString &family) {
            if (!QFontDatabase::isFixedPitch(family) || !QFontDatabase::isSmoothlyScalable(family)
                || !QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin))
                return false;
            QFont font(family);
            font.setPixelSize(16);
            const QFontMetricsF metrics(font);
            const qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
            for (const QChar c : QStringLiteral("iW0. "))
                if (metrics.horizontalAdvance(c) != advance)
                    return false;
            return true;
        };
        // The family a name is drawn with (an alias such as "monospace" names another).
        const auto drawnWith = [](const QString &family) { return QFontInfo(QFont(family)).family(); };
        const QString system = drawnWith(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        if (fixed(system))
            return system;
        const QStringList families = QFontDatabase::families(QFontDatabase::Latin);
        for (const QString &family : families) {
            if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isFixedPitch(family))
                continue;
            const QString drawn = drawnWith(family);
            if (fixed(drawn))
                return drawn;
        }
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return chosen;
}

} // namespace velmar

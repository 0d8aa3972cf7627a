#include "core/window_fonts.h"

#include <QFontDatabase>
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

} // namespace velmar

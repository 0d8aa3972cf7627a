#include "core/chemical_font.h"

#include "core/global.h"
#include "core/write_refusal.h"

#include "platform/file_utils.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace velmar {

namespace {

struct ChemicalFont {
    QString path;
    int id = -1;           // of the font added, -1 while none is
    bool tried = false;    // added, or refused, since the file was found
};

ChemicalFont &font()
{
    static ChemicalFont f;
    return f;
}

void noticeFailure(QWidget *parent)
{
    try {
        notifySilenceable(parent, IniFileName, QStringLiteral("FontFail"), QStringLiteral("Failed to install font."),
                          QStringLiteral("The Chemical.ttf font resource could not be loaded."));
    } catch (const IniWriteError &e) {
        reportRefusedSettingsWrite(parent, e, IniFileName);
    }
    FontFail = IniFile(IniFileName).readBool(DoNotAskSection, QStringLiteral("FontFail"), false);
}

} // namespace

bool findChemicalFont(QWidget *parent, const QStringList &folders)
{
    removeChemicalFont();
    const QString path = findFileInFolders(folders, QStringLiteral("CHEMICAL.ttf"));
    if (!QFileInfo(path).isFile()) {
        noticeFailure(parent);
        return false;
    }
    font().path = path;
    return true;
}

bool useChemicalFont(QWidget *parent)
{
    ChemicalFont &f = font();
    if (f.tried || f.path.isEmpty())
        return f.id >= 0;
    f.tried = true;
    f.id = QFontDatabase::addApplicationFont(f.path);
    if (f.id < 0)
        noticeFailure(parent);
    return f.id >= 0;
}

bool chemicalFontAdded()
{
    return font().id >= 0;
}

QString chemicalFontPath()
{
    return font().path;
}

void removeChemicalFont()
{
    ChemicalFont &f = font();
    if (f.id >= 0)
        QFontDatabase::removeApplicationFont(f.id);
    f = ChemicalFont();
}

} // namespace velmar

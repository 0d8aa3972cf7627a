#include "platform/program_modules.h"

#include "platform/file_utils.h"

#include <QHash>
#include <QLibrary>

namespace velmar {

namespace {

QString &moduleFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void *programModuleEntry(const char *file, const char *entry, QString *error)
{
    // One library per path, kept for the rest of the run: the objects a module
    // made must outlive any caller, so a module is never unloaded.
    static QHash<QString, QLibrary *> loaded;
    const QString folder = moduleFolder().isEmpty() ? executableFolder() : withTrailingSlash(moduleFolder());
    const QString path = folder + QLatin1String(file);
    QLibrary *&library = loaded[path];
    if (!library)
        library = new QLibrary(path);
    if (!library->isLoaded() && !library->load()) {
        if (error)
            *error = QStringLiteral("%1 could not be loaded (%2)").arg(path, library->errorString());
        return nullptr;
    }
    void *function = reinterpret_cast<void *>(library->resolve(entry));
    if (!function && error)
        *error = QStringLiteral("%1 has no entry %2").arg(path, QLatin1String(entry));
    return function;
}

void setProgramModuleFolder(const QString &folder)
{
    moduleFolder() = folder;
}

} // namespace velmar

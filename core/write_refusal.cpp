#include "core/write_refusal.h"

#include "core/file_locations.h"

#include "platform/ini_file.h"
#include "platform/message_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <atomic>

namespace velmar {

namespace {

QSet<QString> &reported()
{
    static QSet<QString> files;
    return files;
}

} // namespace

bool reportRefusedSettingsWrite(QWidget *parent, const IniWriteError &error, const QString &path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    if (reported().contains(key))
        return false;
    reported().insert(key);
    messages().error(parent, error.message());
    return true;
}

QString settingsHeldMessage(const QString &path)
{
    return QStringLiteral("Another copy of Velmar held %1 while your changes were being saved. They were saved "
                          "without waiting longer for it.")
        .arg(QDir::toNativeSeparators(path));
}

void tellUserFilesNotices(QWidget *parent)
{
    if (const QString notice = userFilesNotice(); !notice.isEmpty())
        messages().warning(parent, notice);
    static std::atomic<bool> told{false};
    told = false;
    QPointer<QWidget> owner(parent);
    IniFile::setLockBusyNotice([owner](const QString &path) {
        if (!QCoreApplication::instance() || told.exchange(true))
            return;
        // Told once the write is done and the program is back in its event
        // loop, never in the middle of a handler's writes.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [owner, path] { messages().information(owner, settingsHeldMessage(path)); });
    });
}

} // namespace velmar

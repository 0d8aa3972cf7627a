#include "core/write_refusal.h"

#include "platform/ini_file.h"
#include "platform/message_service.h"

#include <QFileInfo>
#include <QSet>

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

} // namespace velmar

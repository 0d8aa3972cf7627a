#include "calculators/earth/earth_window_support.h"

#include "core/global.h"
#include "platform/ini_file.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace velmar {

QString readEarthSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    return IniFile(IniFileName).readString(section, key, defaultValue);
}

void writeEarthSetting(const QString &section, const QString &key, const QString &value)
{
    try {
        IniFile(IniFileName).writeString(section, key, value);
    } catch (const IniWriteError &) {
    }
}

void colourLabel(QLabel *label, const QColor &text, const QColor &background)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
}

} // namespace velmar

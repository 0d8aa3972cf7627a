#include "calculators/science/science_window_support.h"

#include "core/global.h"

#include "platform/ini_file.h"
#include "platform/numeric_edit.h"

#include <QLabel>

#include <limits>

namespace velmar {

QString readOwnSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    return IniFile(IniFileName).readString(section, key, defaultValue);
}

void writeOwnSetting(const QString &section, const QString &key, const QString &value)
{
    try {
        IniFile(IniFileName).writeString(section, key, value);
    } catch (const IniWriteError &) {
    }
}

QLabel *addProblemLine(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setGeometry(rect);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    QPalette p = line->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    line->setPalette(p);
    return line;
}

void overwriteTyped(NumericEdit *edit, long double value)
{
    const bool held = edit->isTextHeld();
    edit->holdText(false);
    edit->setValue(value);
    edit->holdText(held);
}

long double readShown(const NumericEdit *edit)
{
    long double v = 0;
    return edit->tryValue(v) ? v : std::numeric_limits<long double>::quiet_NaN();
}

} // namespace velmar

#include "calculators/household/health_window.h"

#include "core/global.h"

#include "platform/ini_file.h"
#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

#include <cmath>

namespace velmar::health {

void showWrittenFields(CalculatorFrame &window, ShownFields &fields)
{
    for (const QString &name : fields.takeWritten()) {
        NumericEdit *edit = window.field(name.toLatin1().constData());
        edit->setValue(fields.isEmpty(name) ? NAN : fields[name]);
    }
}

long double fieldValue(const CalculatorFrame &window, const char *name)
{
    return window.field(name)->value();
}

void styleLabel(QLabel *label, const QColor &colour, bool bold, const QColor &background)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

QComboBox *addComboBox(QWidget *parent, const char *name, const QRect &rect, const QStringList &items,
                       const QString &hint, bool editable)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setToolTip(hint);
    box->setGeometry(rect);
    return box;
}

namespace {

const QString FormulaKey = QStringLiteral("Formula");

class ChoiceKeeper : public QObject {
public:
    ChoiceKeeper(QWidget *window, QComboBox *box, QString section)
        : QObject(window), m_box(box), m_section(std::move(section))
    {
        const int stored = IniFile(IniFileName).readInteger(m_section, FormulaKey, 0);
        box->setCurrentIndex(stored >= 0 && stored < box->count() ? stored : 0);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowDeactivate) {
            try {
                IniFile(IniFileName).writeInteger(m_section, FormulaKey, m_box->currentIndex());
            } catch (const IniWriteError &) {
                // The geometry written at the same moment has already reported
                // that custom.ini cannot be written.
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox *m_box;
    QString m_section;
};

} // namespace

void keepChoiceInSettings(QWidget *window, QComboBox *box, const QString &section)
{
    new ChoiceKeeper(window, box, section);
}

} // namespace velmar::health

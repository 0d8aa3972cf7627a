#include "calculators/roads/road_window_support.h"

#include "core/global.h"

#include "platform/ini_file.h"
#include "platform/numeric_edit.h"

#include <QPushButton>

namespace velmar::roads {

void FieldsSync::pull()
{
    for (const QString &name : m_fields->names()) {
        long double v = 0;
        const NumericEdit *edit = m_window->field(name.toLatin1().constData());
        // An emptied field (it holds no number) counts as 0.
        m_fields->setTyped(name, edit->tryValue(v) ? v : 0);
    }
}

void FieldsSync::push()
{
    for (const QString &name : m_fields->takeWritten()) {
        NumericEdit *edit = m_window->field(name.toLatin1().constData());
        if (!edit->isTextHeld())
            edit->setValue((*m_fields)[name]);
    }
}

void FieldsSync::run(const std::function<void()> &work)
{
    pull();
    work();
    push();
}

void FieldsSync::keyUps(const std::function<void(const QString &)> &handler)
{
    for (const QString &name : m_fields->names()) {
        const QByteArray latin = name.toLatin1();
        m_window->onKeyUp(latin.constData(), [this, name, handler] { run([&] { handler(name); }); });
    }
}

void setTabChain(CalculatorFrame *window, const QStringList &names)
{
    QList<QWidget *> order;
    for (const QString &name : names)
        order << window->control(name.toLatin1().constData());
    for (FrameButton b : {FrameButton::Clear, FrameButton::Print, FrameButton::Copy, FrameButton::Home,
                          FrameButton::Cancel, FrameButton::Help})
        if (QPushButton *button = window->button(b))
            order << button;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void placeButtonRow(CalculatorFrame *window, const QList<QWidget *> &row)
{
    const int n = int(row.size());
    const int gap = (window->designSize().width() - n * CalculatorFrame::ButtonWidth) / (n + 1);
    const int top = window->designSize().height() - CalculatorFrame::ButtonHeight - CalculatorFrame::ButtonBottomMargin;
    for (int i = 0; i < n; ++i)
        row[i]->setGeometry(gap + i * (CalculatorFrame::ButtonWidth + gap), top, CalculatorFrame::ButtonWidth,
                            CalculatorFrame::ButtonHeight);
}

void colourGroupCaption(QWidget *group, const char *colour)
{
    group->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(QLatin1String(colour)));
}

QString readRoadSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    return IniFile(IniFileName).readString(section, key, defaultValue);
}

void writeRoadSetting(const QString &section, const QString &key, const QString &value)
{
    try {
        IniFile(IniFileName).writeString(section, key, value);
    } catch (const IniWriteError &) {
    }
}

} // namespace velmar::roads

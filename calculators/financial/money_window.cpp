#include "calculators/financial/money_window.h"

#include "core/global.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "popup_calculator/calculator_link.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace velmar::financial {

void styleAmountBox(QWidget *box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, QColor(0, 255, 0));
    box->setPalette(p);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QButtonGroup *addRadioGroup(QWidget *parent, const char *name, const QString &caption, const QRect &rect,
                            const QStringList &items, int firstTop, int step, int columns, int itemWidth)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    auto *group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(name) + QStringLiteral("Buttons"));
    const int rows = (int(items.size()) + columns - 1) / columns;
    const int width = (rect.width() - 16) / columns;
    for (int j = 0; j < items.size(); ++j) {
        auto *radio = new QRadioButton(items[j], box);
        radio->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item%1").arg(j));
        radio->setGeometry(8 + (j / rows) * width, firstTop + (j % rows) * step, itemWidth > 0 ? itemWidth : width, 20);
        group->addButton(radio, j);
    }
    return group;
}

QComboBox *addList(QWidget *parent, const char *name, const QRect &rect, const QStringList &items, const QString &hint)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setGeometry(rect);
    list->setToolTip(hint);
    list->setMaxVisibleItems(15);
    return list;
}

QSpinBox *addSpin(QWidget *parent, const char *name, const QRect &rect, int minimum, int maximum, int value)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setGeometry(rect);
    spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return spin;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &rect, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(align);
    return label;
}

void arrangeMoneyButtons(CalculatorFrame &window, const QString &topic, const QString &closeHint,
                         const QList<QStringList> &rows, const QString &clearHint)
{
    if (QPushButton *home = window.button(FrameButton::Home)) {
        home->hide();
        home->setEnabled(false);
    }
    QPushButton *close = window.button(FrameButton::Cancel);
    close->setText(QStringLiteral("&Close"));
    close->setToolTip(closeHint);
    if (QPushButton *clear = window.button(FrameButton::Clear); clear && !clearHint.isEmpty())
        clear->setToolTip(clearHint);

    // Help: the calculator's button help when a calculator is open.
    QPushButton *help = window.button(FrameButton::Help);
    help->disconnect(&window);
    QObject::connect(help, &QPushButton::clicked, &window, [&window, help, topic] {
        if (calculatorOpen())
            showCalculatorButtonHelp(help, topic);
        else
            window.helpClicked();
    });

    constexpr int height = 26, gap = 6, margin = 8;
    const QSize size = window.designSize();
    int top = size.height() - margin - int(rows.size()) * height - (int(rows.size()) - 1) * gap;
    for (const QStringList &row : rows) {
        const int n = int(row.size());
        const int width = (size.width() - 2 * margin - (n - 1) * gap) / n;
        for (int i = 0; i < n; ++i)
            if (auto *b = window.findChild<QPushButton *>(row[i]))
                b->setGeometry(margin + i * (width + gap), top, width, height);
        top += height + gap;
    }
}

namespace {

class ListPositionKeeper : public QObject {
public:
    ListPositionKeeper(QDialog *window, QComboBox *list, QString section, QString key, bool onDeactivation)
        : QObject(window), m_list(list), m_section(std::move(section)), m_key(std::move(key))
    {
        if (onDeactivation)
            window->installEventFilter(this);
        connect(window, &QDialog::finished, this, [this] { write(); });
    }

    void write()
    {
        try {
            IniFile(IniFileName).writeInteger(m_section, m_key, m_list->currentIndex());
        } catch (const IniWriteError &) {
            // The window's geometry, written at the same moments, reports it.
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowDeactivate)
            write();
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox *m_list;
    QString m_section;
    QString m_key;
};

} // namespace

void keepListPosition(QDialog *window, QComboBox *list, const QString &section, const QString &key,
                      int defaultPosition, bool onDeactivation)
{
    const int stored = IniFile(IniFileName).readInteger(section, key, defaultPosition);
    list->setCurrentIndex(stored >= 0 && stored < list->count() ? stored : defaultPosition);
    new ListPositionKeeper(window, list, section, key, onDeactivation);
}

void sendToTape(const TapeCalls &calls)
{
    for (const QStringList &call : calls) {
        auto line = [&call](int i) { return i < call.size() ? call[i] : QString(); };
        SendLinesToTape(line(0), line(1), line(2), line(3), line(4));
    }
}

void showSolution(CalculatorFrame &window, const Solution &solution, const std::function<TapeCalls()> &tape)
{
    for (const auto &[name, text] : solution.texts)
        if (auto *box = window.findChild<QLineEdit *>(name))
            box->setText(text);
    if (solution.failed()) {
        messages().error(&window, solution.message, solution.title);
        return;
    }
    if (solution.tape)
        sendToTape(tape());
}

long double valueOf(const CalculatorFrame &window, const char *name)
{
    NumericEdit *box = window.field(name);
    // A box a Solve emptied counts as 0.
    return box->text().trimmed().isEmpty() ? 0 : box->value();
}

} // namespace velmar::financial

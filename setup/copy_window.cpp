#include "setup/copy_window.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace velmar::setup {

namespace {

QProgressBar *makeGauge(QWidget *parent, const char *name, const QString &bar, const QString &back,
                        const QString &text, const QRect &rect)
{
    auto *gauge = new QProgressBar(parent);
    gauge->setObjectName(QString::fromLatin1(name));
    gauge->setRange(0, 100);
    gauge->setValue(0);
    gauge->setTextVisible(true);
    gauge->setAlignment(Qt::AlignCenter);
    gauge->setFormat(QStringLiteral("%p%"));
    gauge->setStyleSheet(QStringLiteral("QProgressBar { background: %1; color: %3; border: 1px solid black; "
                                        "font-weight: bold; }"
                                        "QProgressBar::chunk { background: %2; }")
                             .arg(back, bar, text));
    gauge->setGeometry(rect);
    return gauge;
}

} // namespace

TCopyNDlg::TCopyNDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("CopyNDlg"));
    setWindowTitle(QStringLiteral("Installing Velmar . . ."));
    setFixedSize(380, 150);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    QFont bold = font();
    bold.setBold(true);
    Label1 = new QLabel(QStringLiteral("Copying file:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    Label1->setGeometry(16, 12, 348, 22);
    Gauge2 = makeGauge(this, "Gauge2", QStringLiteral("#00FF00"), QStringLiteral("white"), QStringLiteral("black"),
                       QRect(16, 38, 348, 22));
    Label2 = new QLabel(QStringLiteral("Total Copied:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(bold);
    Label2->setGeometry(16, 74, 348, 22);
    Gauge1 = makeGauge(this, "Gauge1", QStringLiteral("#000080"), QStringLiteral("black"), QStringLiteral("white"),
                       QRect(16, 100, 348, 22));
    for (QWidget *w : {Label1, Label2}) {
        QPalette lp = w->palette();
        lp.setColor(QPalette::Window, QColor(128, 128, 128));
        w->setPalette(lp);
    }
}

void TCopyNDlg::setGauge(QProgressBar *gauge, int percent)
{
    gauge->setValue(std::clamp(percent, 0, 100));
    gauge->repaint();
}

void TCopyNDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Label1->setAutoFillBackground(true);
    Label2->setAutoFillBackground(true);
}

} // namespace velmar::setup

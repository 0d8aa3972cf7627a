#include "setup/decomp_window.h"

#include <QFrame>
#include <QLabel>

namespace velmar::setup {

namespace {

const QColor Silver(192, 192, 192);

QLabel *makeBoldLabel(QWidget *parent, const char *name, const QString &text, const QColor &color, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Window, Silver);
    label->setPalette(pal);
    label->setGeometry(rect);
    return label;
}

QFrame *makePanel(QWidget *parent, const char *name, const QRect &rect)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Silver);
    panel->setPalette(pal);
    panel->setGeometry(rect);
    return panel;
}

} // namespace

TDecompMessage::TDecompMessage(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("DecompMessage"));
    setWindowTitle(QStringLiteral("Velmar"));
    setFixedSize(380, 160);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    Panel1 = makePanel(this, "Panel1", QRect(12, 12, 356, 46));
    Label1 = makeBoldLabel(Panel1, "Label1", QStringLiteral("SETUP is decompressing files. Please be patient..."),
                       QColor(128, 0, 0), QRect(4, 4, 348, 38));
    Panel2 = makePanel(this, "Panel2", QRect(12, 70, 356, 78));
    Label2 = makeBoldLabel(Panel2, "Label2", QStringLiteral("Decompressing file:"), QColor(0, 0, 128),
                       QRect(4, 6, 348, 26));
    Label3 = makeBoldLabel(Panel2, "Label3", QString(), QColor(0, 128, 0), QRect(4, 38, 348, 30));
}

void TDecompMessage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    for (QLabel *l : {Label1, Label2, Label3})
        l->setAutoFillBackground(true);
}

} // namespace velmar::setup

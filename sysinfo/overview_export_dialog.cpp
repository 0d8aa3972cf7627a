/*
 * Shows the text overview in a read-only memo from which it can be copied. The owner passes the
 * lines to setOverview(); the context menu then copies text through the shared clipboard service
 * or ends the program, while the Cancel button just rejects the dialog.
 */
#include "sysinfo/overview_export_dialog.h"

#include "core/global.h"
#include "core/launcher.h"
#include "core/window_geometry.h"
#include "platform/elastic_form.h"
#include "platform/services.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>

namespace velmar {

namespace {
constexpr int ExportHelpContext = 89;
}

Tdlg_msi_EO::Tdlg_msi_EO(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("dlg_msi_EO"));
    setWindowTitle(QStringLiteral("System Overview Export"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    resize(476, 354);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setGeometry(4, 4, 468, 314);
    // With this policy the memo leaves the context menu to its parent, so the right click arrives
    // in contextMenuEvent() below and opens OVPop instead of the editor's standard menu.
    Memo->setContextMenuPolicy(Qt::NoContextMenu);

    SIOverviewCancel = new QPushButton(QStringLiteral("C&ancel"), this);
    SIOverviewCancel->setObjectName(QStringLiteral("SIOverviewCancel"));
    SIOverviewCancel->setToolTip(QStringLiteral("Go back to System Information"));
    SIOverviewCancel->setGeometry(397, 324, 75, 25);
    connect(SIOverviewCancel, &QPushButton::clicked, this, &QDialog::reject);

    OVPop = new QMenu(this);
    OVPop->setObjectName(QStringLiteral("OVPop"));
    QAction *copy = OVPop->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("Copy1"));
    connect(copy, &QAction::triggered, this, &Tdlg_msi_EO::Copy1Click);
    QAction *exit = OVPop->addAction(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, &Tdlg_msi_EO::Exit1Click);

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { services().help->showContext(this, HelpFile, ExportHelpContext); });

    ElasticFormOV = new ElasticForm(this);
    m_geometry = new GeometryKeeper(this, QStringLiteral("SysInfoOV"));
}

void Tdlg_msi_EO::setOverview(const QStringList &lines)
{
    Memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void Tdlg_msi_EO::Copy1Click()
{
    // textCursor() returns a copy, so it still holds the old position after selectAll() below.
    QTextCursor cursor = Memo->textCursor();
    if (cursor.hasSelection()) {
        // The selection's paragraph separators become line breaks.
        services().clipboard->setText(cursor.selectedText().replace(QChar(0x2029), QLatin1Char('\n')));
        return;
    }
    // With nothing selected the whole text is copied. Putting the saved cursor back removes the
    // selection that selectAll() made.
    Memo->selectAll();
    services().clipboard->setText(Memo->toPlainText());
    cursor.clearSelection();
    Memo->setTextCursor(cursor);
}

void Tdlg_msi_EO::Exit1Click()
{
    // Goes to exitProgram() rather than closing this dialog alone.
    exitProgram(this, ExitVariant::EndAtOnce);
}

void Tdlg_msi_EO::contextMenuEvent(QContextMenuEvent *event)
{
    // popup() returns at once; the chosen action arrives later through its triggered signal.
    OVPop->popup(event->globalPos());
}

} // namespace velmar

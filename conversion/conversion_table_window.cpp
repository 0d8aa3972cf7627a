#include "conversion/conversion_table_window.h"

#include "conversion/calculation_window.h"
#include "conversion/conversion_table.h"
#include "core/global.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "platform/print_service.h"
#include "core/reports.h"
#include "platform/services.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"
#include "conversion/window_helpers.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velmar {

TCalcTableDlg::TCalcTableDlg(QWidget *owner, TCalc1 *calc)
    : QDialog(owner)
    , m_calc(calc ? calc : Calc1())
{
    setObjectName(QStringLiteral("CalcTableDlg"));
    setWindowTitle(QStringLiteral("Conversion Table"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(arialFont(13));
    setFixedSize(ClientWidth, ClientHeight);

    m_fromItem = new QLineEdit(this);
    m_fromItem->setObjectName(QStringLiteral("FromItem"));
    m_fromItem->setReadOnly(true);
    m_fromItem->setGeometry(8, 8, ClientWidth - 16, 24);

    auto *convertsTo = new QLabel(QStringLiteral("Converts To"), this);
    convertsTo->setObjectName(QStringLiteral("Label1"));
    convertsTo->setFont(arialFont(13, true));
    setTextColor(convertsTo, 0xFF0000);   // blue
    convertsTo->setGeometry(8, 38, 200, 18);

    m_toItems = new QListWidget(this);
    m_toItems->setObjectName(QStringLiteral("ToItems"));
    m_toItems->setGeometry(8, 58, ClientWidth - 16, 248);

    m_tableMemo = new QPlainTextEdit(this);
    m_tableMemo->setObjectName(QStringLiteral("TableMemo"));
    m_tableMemo->setFont(reportFont());
    m_tableMemo->hide();

    constexpr int top = 318, width = 90, height = 27, step = 100, left = 58;
    QPushButton *clear = makeButton(this, "ClearBtn", QStringLiteral("C&lear"), QStringLiteral("Clear the table data."),
                                    QRect(left, top, width, height));
    QPushButton *print = makeButton(this, "PrintBtn", QStringLiteral("&Print"), QStringLiteral("Print the tabulation."),
                                    QRect(left + step, top, width, height));
    QPushButton *copy = makeButton(this, "CopyBtn", QStringLiteral("&Copy"),
                                   QStringLiteral("Copy tabulation to clipboard and file"),
                                   QRect(left + 2 * step, top, width, height));
    QPushButton *cancel = makeButton(this, "CancelBtn", QStringLiteral("C&ancel"), QStringLiteral("Exit this window"),
                                     QRect(left + 3 * step, top, width, height));
    QPushButton *help = makeButton(this, "HelpBtn", QStringLiteral("&Help"), QStringLiteral("Get help"),
                                   QRect(left + 4 * step, top, width, height));
    connect(clear, &QPushButton::clicked, this, &TCalcTableDlg::ClearBtnClick);
    connect(print, &QPushButton::clicked, this, &TCalcTableDlg::PrintBtnClick);
    connect(copy, &QPushButton::clicked, this, &TCalcTableDlg::CopyBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);   // the cancel button: Esc too
    connect(help, &QPushButton::clicked, this, &TCalcTableDlg::HelpBtnClick);

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *exit = m_popupMenu->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("TableExit"));
    connect(exit, &QAction::triggered, this, &TCalcTableDlg::TableExitClick);
}

QStringList TCalcTableDlg::rows() const
{
    QStringList list;
    for (int i = 0; i < m_toItems->count(); ++i)
        list << m_toItems->item(i)->text();
    return list;
}

bool TCalcTableDlg::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TCalcTableDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
        // The first activation, also where the platform does not report one.
        FormActivate();
    }
}

void TCalcTableDlg::contextMenuEvent(QContextMenuEvent *e)
{
    m_popupMenu->popup(e->globalPos());
}

void TCalcTableDlg::FormActivate()
{
    if (!m_calc)
        return;
    const Calculation &calc = m_calc->calculation();
    if (const auto line = tableFromLine(calc.fromUnitChosen(), m_calc->fromField()->text(), calc.fromUnitName()))
        m_fromItem->setText(*line);
    if (!calc.tableRows().isEmpty()) {
        m_toItems->clear();
        m_toItems->addItems(calc.tableRows());
    }
}

void TCalcTableDlg::ClearBtnClick()
{
    if (m_calc)
        m_calc->calculation().clearTableRows();
    m_toItems->clear();
    m_fromItem->clear();
}

void TCalcTableDlg::CopyBtnClick()
{
    const QString fromLine = m_fromItem->text();
    const QStringList list = rows();
    if (!tableHasReport(fromLine, list))
        return;
    m_tableMemo->setPlainText(tableClipboardText(fromLine, list));
    // The table appends in the current folder.
    copyReport(this,
               Report{.clipboard = m_tableMemo->toPlainText().split(QLatin1Char('\n')),
                      .file = tableFileLines(fromLine, list),
                      .leadIn = LeadIn::Table,
                      .clipboardEnd = ClipboardEnd::BetweenLines},
               CopyOptions{.folder = QDir::currentPath()});
    m_tableMemo->clear();
}

void TCalcTableDlg::PrintBtnClick()
{
    const QString fromLine = m_fromItem->text();
    const QStringList list = rows();
    if (!tableHasReport(fromLine, list))
        return;
    // The table prints on the printer only; the print-to-file choice is not offered.
    const PrintDialogAnswer answer = printService().printDialog(this);
    if (!answer.accepted)
        return;
    printOnPrinter(this, Report{.clipboard = tablePrintLines(fromLine, list)}, m_tableMemo->font(),
                   QStringLiteral("Conversion Table"));
}

void TCalcTableDlg::HelpBtnClick()
{
    services().help->showContext(this, HelpFile, HelpContext);
}

void TCalcTableDlg::TableExitClick()
{
    exitProgram(this);
}

void showConversionTable(TCalc1 *calc)
{
    if (!calc)
        return;
    auto *table = new TCalcTableDlg(calc, calc);
    setFormVariable(QStringLiteral("CalcTableDlg"), table);
    runModal(table);
    setFormVariable(QStringLiteral("CalcTableDlg"), nullptr);
    delete table;
}

} // namespace velmar

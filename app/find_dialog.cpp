#include "app/find_dialog.h"

#include "app/find_dialog_lookup.h"
#include "platform/incremental_list.h"

#include "conversion/conversion_registration.h"
#include "conversion/find_list.h"

#include "platform/elastic_form.h"
#include "core/global.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "core/module_table.h"
#include "platform/services.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"
#include "core/window_geometry.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmar {

namespace {

QString workFolder()
{
    return WorkDir.isEmpty() ? QDir::currentPath() : WorkDir;
}

} // namespace

TFindDlg::TFindDlg(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("FindDlg"));
    setProperty("handlesHelpKey", true);   // F1: keyPressEvent
    setWindowTitle(QStringLiteral("Find Unit"));
    setFont(arialFont(12));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(550, 410);
    buildControls();
    new GeometryKeeper(this, QStringLiteral("FindDlg"));
    m_elasticForm = new ElasticForm(this);
    m_elasticForm->setObjectName(QStringLiteral("ElasticFormFind"));
}

void TFindDlg::buildControls()
{
    m_findTitle = new QLabel(this);
    m_findTitle->setObjectName(QStringLiteral("FindTitle"));
    m_findTitle->setGeometry(121, 5, 301, 29);
    m_findTitle->setFont(arialFont(19));
    m_findTitle->setAlignment(Qt::AlignCenter);
    // The raised frame appears with the first category name: an empty framed
    // box above the list would look like a missing caption.
    m_findTitle->setFrameStyle(QFrame::NoFrame);
    QPalette tp = m_findTitle->palette();
    tp.setColor(QPalette::WindowText, QColor(128, 0, 0));   // maroon
    m_findTitle->setPalette(tp);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(10, 38, 521, 289);

    m_findList = new IncrementalListBox(panel);
    m_findList->setObjectName(QStringLiteral("FindList"));
    m_findList->setGeometry(6, 6, 509, 276);
    m_findList->setFont(arialFont(15));
    m_findList->setToolTip(QStringLiteral("Search for specific unit?"));
    m_findList->setUniformItemSizes(true);
    m_findList->addItems(findDialogNames());
    m_findList->setProperty("helpContext", HelpContext);

    auto *searchLabel = new QLabel(QStringLiteral("Search string:"), this);
    searchLabel->setObjectName(QStringLiteral("InorgSearchLabel"));
    searchLabel->setGeometry(18, 336, 81, 16);
    searchLabel->setFont(arialFont(13));

    m_findSearchStr = new QLineEdit(this);
    m_findSearchStr->setObjectName(QStringLiteral("FindSearchStr"));
    m_findSearchStr->setGeometry(102, 334, 177, 24);
    m_findSearchStr->setFont(arialFont(13));
    m_findSearchStr->setReadOnly(true);
    m_findSearchStr->setEnabled(false);
    m_findSearchStr->setToolTip(QStringLiteral("Press 'ESC' to clear search string."));
    QPalette sp = m_findSearchStr->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        sp.setColor(group, QPalette::Base, Qt::black);
        sp.setColor(group, QPalette::Text, QColor(0, 255, 0));   // lime
    }
    m_findSearchStr->setPalette(sp);

    auto *escLabel = new QLabel(QStringLiteral("'Esc' to clear."), this);
    escLabel->setObjectName(QStringLiteral("Label1"));
    escLabel->setGeometry(283, 339, 76, 15);
    escLabel->setFont(arialFont(12, true));

    m_okBtn = new QPushButton(QStringLiteral("OK"), this);
    m_okBtn->setObjectName(QStringLiteral("FindOKBtn"));
    m_okBtn->setGeometry(373, 336, 75, 25);
    m_okBtn->setToolTip(QStringLiteral("Go to highlighted item."));
    m_okBtn->setDefault(true);

    m_helpBtn = new QPushButton(QStringLiteral("&Help"), this);
    m_helpBtn->setObjectName(QStringLiteral("FindHelpBtn"));
    m_helpBtn->setGeometry(456, 336, 75, 25);
    m_helpBtn->setToolTip(QStringLiteral("Get help."));
    m_helpBtn->setAutoDefault(false);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("FindPop"));
    QAction *exit = m_popup->addAction(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("FindExit"));
    connect(exit, &QAction::triggered, this, &TFindDlg::FindExitClick);

    connect(m_findList, &QListWidget::currentRowChanged, this, &TFindDlg::FindListClick);
    connect(m_findList, &QListWidget::itemClicked, this, &TFindDlg::FindListClick);
    connect(m_findList, &QListWidget::itemDoubleClicked, this, [this] {
        // A name without an entry leaves the dialog open.
        if (LoadModuleStrings())
            accept();
    });
    connect(m_findList, &IncrementalListBox::searchStringChanged, this,
            [this](const QString &text) { m_findSearchStr->setText(text.toUpper()); });
    connect(m_okBtn, &QPushButton::clicked, this, &TFindDlg::FindOKBtnClick);
    connect(m_helpBtn, &QPushButton::clicked, this, &TFindDlg::FindHelpBtnClick);
    m_findList->installEventFilter(this);
}

bool TFindDlg::LoadModuleStrings()
{
    QListWidgetItem *item = m_findList->currentItem();
    if (!item || !item->isSelected())
        return true;
    const FindLookup found = lookUpUnit(workFolder(), item->text());
    if (!found.ok) {
        messages().error(this, found.error);
        return false;
    }
    FindCategory = found.category;
    FindUnitIndex = found.unitIndex;
    return true;
}

void TFindDlg::showCategory()
{
    const QString title = findCategoryTitle(FindCategory);
    if (!title.isEmpty()) {
        m_findTitle->setText(title);
        m_findTitle->setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
    // Highlighting alone is no choice.
    FindCategory = 0;
    FindUnitIndex = -1;
}

void TFindDlg::FindListClick()
{
    // A click, a change of highlight and the key release after it come for the
    // same row: it is looked up once.
    const int row = m_findList->currentRow();
    if (row == m_shownRow)
        return;
    m_shownRow = row;
    if (LoadModuleStrings())
        showCategory();
}

void TFindDlg::FindOKBtnClick()
{
    // The dialog closes also when the name has no entry: nothing opens then.
    LoadModuleStrings();
    accept();
}

void TFindDlg::FindHelpBtnClick()
{
    services().help->showContext(this, HelpFile, HelpContext);
}

void TFindDlg::FindExitClick()
{
    exitProgram(this);
}

void TFindDlg::FormActivate()
{
    m_findList->forgetSearch();
    {
        const QSignalBlocker block(m_findList);
        m_findList->setCurrentRow(0);
    }
    m_shownRow = -1;
    m_findSearchStr->clear();
    setFieldColors(m_findList, ListColor, 0);
    m_findList->setFocus();
}

// ---- Events ---------------------------------------------------------------------

bool TFindDlg::event(QEvent *e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        FormActivate();
    }
    return handled;
}

void TFindDlg::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        FindHelpBtnClick();
        return;
    }
    // Esc clears the search string (on its release); with none shown it closes
    // the dialog, the keyboard's way out of a dialog without a Cancel button.
    if (e->key() == Qt::Key_Escape) {
        if (m_findSearchStr->text().isEmpty())
            reject();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFindDlg::keyReleaseEvent(QKeyEvent *e)
{
    // FormKeyUp
    if (e->key() == Qt::Key_Escape)
        m_findSearchStr->clear();
    QDialog::keyReleaseEvent(e);
}

bool TFindDlg::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_findList && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape && m_findSearchStr->text().isEmpty()) {
        reject();
        return true;
    }
    if (watched == m_findList && e->type() == QEvent::KeyRelease) {
        // FindListKeyUp
        const auto *key = static_cast<QKeyEvent *>(e);
        if (key->isAutoRepeat())
            return QDialog::eventFilter(watched, e);
        if (key->key() == Qt::Key_Escape)
            m_findSearchStr->clear();
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_F1)
            FindListClick();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TFindDlg::contextMenuEvent(QContextMenuEvent *e)
{
    m_popup->popup(e->globalPos());
    e->accept();
}

// ---- The command ------------------------------------------------------------------

void FindMenuClick(QWidget *mainWindow)
{
    FindCategory = 0;
    LaunchSteps steps;   // the main window stays visible
    steps.hide = nullptr;
    if (launchWindow(mainWindow, QStringLiteral("TFindDlg"), std::move(steps)) == -1)
        return;
    const int code = FindCategory;
    FindCategory = 0;
    const FindBlock *block = findBlock(code);
    if (!block) {
        FindUnitIndex = -1;
        return;
    }
    if (block->caption.empty())
        openCategory(mainWindow, block->categoryId);
    else
        openCalculationWithCaption(mainWindow, block->categoryId,
                                   QString::fromUtf8(block->caption.data(), qsizetype(block->caption.size())));
    // Whatever happened, the next Calculation window chooses no unit by itself.
    FindUnitIndex = -1;
}

} // namespace velmar

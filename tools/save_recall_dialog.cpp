#include "tools/save_recall_dialog.h"

#include "tools/saved_equations.h"

#include "core/calculator_frame.h"
#include "core/global.h"
#include "core/launcher.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace velmar::tools {

namespace {

QGroupBox *makeGroup(QWidget *parent, const QString &caption, const QRect &rect)
{
    auto *g = new QGroupBox(caption, parent);
    g->setGeometry(rect);
    return g;
}

QLineEdit *makeShownField(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(rect);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint, int x)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setGeometry(x, 352, 78, 30);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TSaveRecallDlg::TSaveRecallDlg(QWidget *owner, SavedFormula &window, const QString &iniPath)
    : QDialog(owner)
    , m_window(window)
    , m_path(iniPath)
{
    setObjectName(QStringLiteral("SaveRecallDlg"));
    setWindowTitle(QStringLiteral("Save/Recall"));
    setProperty("helpContext", SaveRecallHelpContext);
    setFont(arialFont(13));
    setFixedSize(440, 392);

    auto *title = new QLabel(QStringLiteral("Save / Recall Equation"), this);
    title->setObjectName(QStringLiteral("Panel1"));
    title->setGeometry(8, 6, 424, 32);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setFont(arialFont(19, true));
    setWidgetColour(title, ListColor, true);
    setWidgetColour(title, TitleText, false);

    QGroupBox *nameGroup = makeGroup(this, QStringLiteral(" Equation Name "), QRect(8, 44, 424, 54));
    SaveRecallCombo = new QComboBox(nameGroup);
    SaveRecallCombo->setObjectName(QStringLiteral("SaveRecallCombo"));
    SaveRecallCombo->setGeometry(10, 20, 404, 26);
    SaveRecallCombo->setEditable(true);
    SaveRecallCombo->setInsertPolicy(QComboBox::NoInsert);
    SaveRecallCombo->setCompleter(nullptr);   // the text is what was typed, nothing completed
    SaveRecallCombo->setToolTip(QStringLiteral("Read/Enter equation name"));

    QGroupBox *equationGroup = makeGroup(this, QStringLiteral(" Equation "), QRect(8, 102, 424, 54));
    ParseEquation = makeShownField(equationGroup, QStringLiteral("ParseEquation"), QRect(10, 20, 404, 26));

    QGroupBox *userGroup = makeGroup(this, QStringLiteral(" User-Defined Variables "), QRect(8, 160, 424, 84));
    userGroup->setToolTip(QStringLiteral("Read user-defined variables"));
    for (int i = 0; i < 8; ++i)
        U[std::size_t(i)] = makeShownField(userGroup, QStringLiteral("U%1").arg(i + 1),
                                           QRect(10 + (i % 4) * 102, 20 + (i / 4) * 30, 96, 26));

    QGroupBox *descriptionGroup = makeGroup(this, QStringLiteral(" Equation Description "), QRect(8, 248, 424, 96));
    Description = new QPlainTextEdit(descriptionGroup);
    Description->setObjectName(QStringLiteral("Description"));
    Description->setGeometry(10, 20, 370, 68);
    Description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Description->setToolTip(QStringLiteral("Enter description of equation"));
    auto *copyToMemo = new QToolButton(descriptionGroup);
    copyToMemo->setObjectName(QStringLiteral("CopyToMemo"));
    copyToMemo->setGeometry(388, 20, 26, 26);
    copyToMemo->setArrowType(Qt::DownArrow);
    copyToMemo->setFocusPolicy(Qt::NoFocus);   // the field being copied keeps the focus
    copyToMemo->setToolTip(QStringLiteral("Copy focused text to description"));

    QPushButton *deleteBtn =
        makeButton(this, "DeleteBtn", QStringLiteral("&Delete"), QStringLiteral("Delete current equation"), 12);
    QPushButton *save = makeButton(this, "ParseSaveBtn", QStringLiteral("&Save"), QStringLiteral("Save current equation"), 96);
    QPushButton *recall = makeButton(this, "ParseRecallBtn", QStringLiteral("&Recall"),
                                     QStringLiteral("Send current equation back to Parser module"), 180);
    QPushButton *done = makeButton(this, "SRCancelBtn", QStringLiteral("D&one"), QStringLiteral("Exit this window"), 264);
    done->setDefault(true);
    QPushButton *help = makeButton(this, "ParseSaveHelpBtn", QStringLiteral("&Help"), QStringLiteral("Get help"), 348);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *exit = PopupMenu1->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, [this] { exitProgram(this, ExitVariant::EndAtOnce); });

    auto guardedClick = [this](QAbstractButton *b, void (TSaveRecallDlg::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] {
            try {
                (this->*handler)();
            } catch (const IniWriteError &e) {
                showApplicationError(this, e.message());
            }
        });
    };
    guardedClick(save, &TSaveRecallDlg::ParseSaveBtnClick);
    guardedClick(recall, &TSaveRecallDlg::ParseRecallBtnClick);
    guardedClick(deleteBtn, &TSaveRecallDlg::DeleteBtnClick);
    guardedClick(copyToMemo, &TSaveRecallDlg::CopyToMemoClick);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { services().help->showContext(this, HelpFile, SaveRecallHelpContext); });
    connect(SaveRecallCombo, &QComboBox::editTextChanged, this, &TSaveRecallDlg::SaveRecallComboChange);

    // Opening: the saved names, and what the window holds now.
    fillNames();
    showEquationName(QString());
    ParseEquation->setText(m_window.formula);
    for (int i = 0; i < 8; ++i)
        U[std::size_t(i)]->setText(m_window.names[std::size_t(i)]);
    setTabOrder(SaveRecallCombo, ParseEquation);
    SaveRecallCombo->setFocus();
}

void TSaveRecallDlg::fillNames()
{
    const QSignalBlocker block(SaveRecallCombo);
    const QString text = SaveRecallCombo->currentText();
    SaveRecallCombo->clear();
    SaveRecallCombo->addItems(savedEquationNames(m_path));
    SaveRecallCombo->setEditText(text);
}

void TSaveRecallDlg::showEquationName(const QString &name)
{
    const QSignalBlocker block(SaveRecallCombo);
    SaveRecallCombo->setEditText(name);
}

void TSaveRecallDlg::SaveRecallComboChange(const QString &name)
{
    if (!equationSaved(m_path, name))
        return;
    MessageRequest question{MessageKind::Confirmation, QStringLiteral("Confirm"),
                            QStringLiteral("Load saved equation ") + name + QStringLiteral("?"),
                            QMessageBox::Yes | QMessageBox::No};
    question.helpContext = SaveRecallHelpContext;
    if (messages().show(this, question) != QMessageBox::Yes)
        return;
    const std::optional<SavedEquation> e = loadEquation(m_path, name);
    if (!e)
        return;
    ParseEquation->setText(e->equation);
    for (int i = 0; i < 8; ++i)
        U[std::size_t(i)]->setText(e->users[std::size_t(i)]);
    Description->setPlainText(e->description.join(QLatin1Char('\n')));
    Description->verticalScrollBar()->setValue(0);
}

void TSaveRecallDlg::ParseSaveBtnClick()
{
    const QString name = SaveRecallCombo->currentText();
    if (const QString problem = equationNameProblem(name); !problem.isEmpty()) {
        messages().show(this, {MessageKind::Information, QStringLiteral("Velmar"), problem, QMessageBox::Ok});
        return;
    }
    // Nothing is saved without a formula: a record is never left half-overwritten.
    if (m_window.formula.isEmpty()) {
        messages().show(this, {MessageKind::Information, QStringLiteral("Velmar"), EquationMissing, QMessageBox::Ok});
        return;
    }
    if (equationSaved(m_path, name)) {
        MessageRequest question{MessageKind::Warning, QStringLiteral("Warning"), OverwriteQuestion,
                                QMessageBox::Yes | QMessageBox::No};
        question.helpContext = SaveRecallHelpContext;
        if (messages().show(this, question) != QMessageBox::Yes)
            return;
    }
    std::array<QString, SavedUserNames> users;
    for (int i = 0; i < SavedUserNames; ++i)
        users[std::size_t(i)] = m_window.names[std::size_t(i)];
    saveEquation(m_path, name, m_window.formula, users, descriptionLines(Description->toPlainText()));
    fillNames();
    showEquationName(name);
}

void TSaveRecallDlg::ParseRecallBtnClick()
{
    m_window.formula = ParseEquation->text();
    for (int i = 0; i < 8; ++i)
        m_window.names[std::size_t(i)] = U[std::size_t(i)]->text();
    accept();
}

void TSaveRecallDlg::DeleteBtnClick()
{
    deleteEquation(m_path, SaveRecallCombo->currentText());
    ParseEquation->clear();
    for (QLineEdit *u : U)
        u->clear();
    Description->clear();
    showEquationName(QString());
    fillNames();
}

void TSaveRecallDlg::CopyToMemoClick()
{
    QWidget *focus = focusWidget();
    QString text;
    if (focus == SaveRecallCombo || focus == SaveRecallCombo->lineEdit())
        text = SaveRecallCombo->currentText();
    else if (focus == ParseEquation || std::find(U.begin(), U.end(), focus) != U.end())
        text = static_cast<QLineEdit *>(focus)->text();
    else
        return;
    Description->appendPlainText(text);
}

void TSaveRecallDlg::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->popup(event->globalPos());
}

} // namespace velmar::tools

#include "setup/drive_window.h"

#include "setup/admin_window.h"
#include "setup/copy_window.h"
#include "setup/decomp_window.h"
#include "setup/destination.h"
#include "setup/group_window.h"
#include "setup/install_sequence.h"
#include "setup/install_window.h"
#include "setup/prior_install_window.h"
#include "setup/safe_folder.h"
#include "setup/setup_app.h"
#include "setup/uninstall_record.h"

#include "platform/message_service.h"

#include <QComboBox>
#include <array>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace velmar::setup {

const QString TDriveNDlg::FirstMessage = QStringLiteral(
    "Setup is about to install Velmar, the Orvantis on your system. The default installation is shown above. "
    "If this is not correct, make the necessary changes before selecting 'OK'.");

namespace {

const QColor Navy(0, 0, 128);
const QColor Lime(0, 255, 0);

// The emblem of the title block: a ruler under a "V".
QPixmap logoPicture()
{
    QPixmap pix(64, 64);
    pix.fill(Navy);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::yellow, 2));
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(38);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(2, 0, 60, 50), Qt::AlignCenter, QStringLiteral("V"));
    p.setPen(QPen(Lime, 2));
    p.drawLine(QPointF(14, 48), QPointF(50, 48));
    for (int x = 14; x <= 50; x += 6)
        p.drawLine(QPointF(x, 48), QPointF(x, x % 12 == 2 ? 42 : 45));
    return pix;
}

QLabel *makeColouredLabel(QWidget *parent, const char *name, const QString &text, const QColor &color, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setGeometry(rect);
    return label;
}

QString diskSpaceText(std::uint64_t bytes)
{
    const QString n = QString::number(bytes);
    return QStringLiteral("Velmar requires at least ") + n
        + QStringLiteral(" bytes of disk space. Be sure that you have at least ") + n
        + QStringLiteral(" bytes free and rerun SETUP.");
}

QString untrustedLinkText(const QString &link)
{
    return QStringLiteral("Setup does not follow the link %1, which belongs to another user. Please choose another "
                          "folder.")
        .arg(link);
}

// The windows as the installation sequence drives them.
class WindowInstallUi : public InstallUi {
public:
    WindowInstallUi(SetupApp &app, TDriveNDlg &drive)
        : m_app(app), m_drive(drive)
    {
    }
    void beginCopying(const QString &destination) override
    {
        for (QWidget *w : windows())
            w->setCursor(Qt::WaitCursor);
        setMessageLine(messageLine(CopyingLine));
        m_drive.setWindowTitle(destination);
        m_app.CopyNDlg->show();
        m_app.CopyNDlg->raise();
    }
    void setMessageLine(const QString &line) override
    {
        m_drive.Label2->setText(line);
        m_drive.Label2->repaint();
    }
    void setCopyLabel(const QString &label) override
    {
        m_app.CopyNDlg->Label1->setText(label);
        m_app.CopyNDlg->Label1->repaint();
    }
    void setGauges(int filePercent, int totalPercent) override
    {
        TCopyNDlg::setGauge(m_app.CopyNDlg->Gauge2, filePercent);
        TCopyNDlg::setGauge(m_app.CopyNDlg->Gauge1, totalPercent);
    }
    void normalCursor() override
    {
        for (QWidget *w : windows())
            w->unsetCursor();
    }
    void beginExpanding() override
    {
        m_app.CopyNDlg->hide();
        m_drive.BrowseBtn->setVisible(false);
        m_app.DecompMessage->show();
        m_app.DecompMessage->raise();
    }
    void setNotice(const QString &file) override
    {
        m_app.DecompMessage->Label3->setText(file);
        m_app.DecompMessage->Label3->repaint();
    }
    void endExpanding() override
    {
        m_app.DecompMessage->hide();
        normalCursor();
    }
    void closeAll() override
    {
        m_app.CopyNDlg->hide();
        m_drive.hide();
        m_app.InstallDlg->hide();
    }
    void pause() override { m_app.PauseInstaller(1); }
    QWidget *boxParent() override { return &m_drive; }

private:
    std::array<QWidget *, 3> windows() const { return {m_app.InstallDlg, m_app.CopyNDlg, &m_drive}; }
    SetupApp &m_app;
    TDriveNDlg &m_drive;
};

} // namespace

TDriveNDlg::TDriveNDlg(SetupApp &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_app(app)
{
    setObjectName(QStringLiteral("DriveNDlg"));
    setWindowTitle(QStringLiteral("Installation"));
    setFixedSize(520, 372);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Navy);
    setPalette(pal);

    Logo = new QLabel(this);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setPixmap(logoPicture());
    Logo->setGeometry(16, 12, 64, 64);
    ProductLabel = makeColouredLabel(this, "ProductLabel", QStringLiteral("Velmar"), Qt::yellow, QRect(96, 4, 300, 48));
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPointSize(28);
    serif.setBold(true);
    ProductLabel->setFont(serif);
    CompanyLabel = makeColouredLabel(this, "CompanyLabel", QStringLiteral("The Orvantis"), Lime, QRect(98, 52, 300, 18));
    VersionLabel = makeColouredLabel(this, "VersionLabel", QStringLiteral("Version 10.0"), Lime, QRect(98, 70, 300, 18));

    Label1 = makeColouredLabel(this, "Label1", QStringLiteral("Installing from:"), Qt::white, QRect(16, 100, 488, 18));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setGeometry(16, 118, 488, 24);
    Label3 = makeColouredLabel(this, "Label3", QStringLiteral("Installing to:"), Qt::white, QRect(16, 150, 488, 18));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(16, 168, 388, 24);
    BrowseBtn = new QPushButton(QStringLiteral("&Browse..."), this);
    BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    BrowseBtn->setGeometry(412, 166, 92, 28);

    Label2 = makeColouredLabel(this, "Label2", FirstMessage, Qt::blue, QRect(16, 204, 488, 112));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    QPalette lp = Label2->palette();
    lp.setColor(QPalette::Window, Qt::white);
    Label2->setPalette(lp);
    // Opaque from the start: blue on the navy dialog cannot be read.
    Label2->setAutoFillBackground(true);
    Label2->setMargin(4);

    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(110, 328, 90, 30);
    CancelBtn = new QPushButton(QStringLiteral("&Abort"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(215, 328, 90, 30);
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(320, 328, 90, 30);
    OKBtn->setDefault(true);
    OKBtn->setFocus();

    connect(BrowseBtn, &QPushButton::clicked, this, &TDriveNDlg::BrowseBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TDriveNDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TDriveNDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TDriveNDlg::HelpBtnClick);
    FormCreate();
}

void TDriveNDlg::FormCreate()
{
    Edit1->setText(m_app.sourceFolder);
    const UninstallRecord record = readUninstallRecord(m_app.env);
    m_app.state.PriorUserValue = record.PriorUser;
    m_app.state.PriorInstallFound = !record.InstallDir.isEmpty();
    m_priorFolder = record.InstallDir;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TDriveNDlg::begin()
{
    // For whom Velmar is installed decides where it goes by default: asked
    // before any folder is proposed, and so before anything is made or copied.
    chooseAccessType();
    Edit2->setText(m_priorFolder.isEmpty() ? defaultFolder() : m_priorFolder);
    show();
}

QString TDriveNDlg::defaultFolder() const
{
    // Only the administrator can install for all users.
    return defaultDestination(m_app.env, m_app.env.administrator ? accessType() : AccessType::ThisUser);
}

AccessType TDriveNDlg::accessType() const
{
    return m_app.AdminDlg->itemIndex() == 0 ? AccessType::AllUsers : AccessType::ThisUser;
}

void TDriveNDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    static const char *const shownKey = "velmarShownOnce";
    if (!property(shownKey).toBool()) {
        setProperty(shownKey, true);
        FormShow();
    }
}

void TDriveNDlg::FormShow()
{
    if (!m_app.state.PriorInstallFound)
        return;
    TPriorInstallDlg *prior = m_app.PriorInstallDlg;
    prior->PriorInstallLabel->setText(Edit2->text());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        prior->move(s.center().x() - prior->width() / 2, s.height() / 2 - prior->height() / 2 - 35);
    }
    prior->show();
    OKBtn->setEnabled(false);
    BrowseBtn->setEnabled(false);
}

void TDriveNDlg::BrowseBtnClick()
{
    const QString remembered = QDir::currentPath();
    const QString chosen = m_app.chooseFolder(this, Edit2->text());
    if (!chosen.isEmpty())
        Edit2->setText(browseDestination(chosen));
    QDir::setCurrent(remembered);
}

void TDriveNDlg::restoreDialog()
{
    m_app.CopyNDlg->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{BrowseBtn, Label1, Label3, Edit1, Edit2})
        w->show();
}

void TDriveNDlg::OKBtnClick()
{
    if (m_installing || m_app.terminated)
        return;
    SetupState &st = m_app.state;
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label3, Edit1, Edit2, BrowseBtn})
        w->hide();
    Label2->setAutoFillBackground(true);

    const QString text = Edit2->text();
    const QString notValid = QStringLiteral("The path you specified is not valid . . .");
    // Only a full path names one folder whatever the current folder is.
    if (!QDir::isAbsolutePath(text)) {
        messages().error(this, notValid);
        restoreDialog();
        return;
    }
    const QString destination = QDir::cleanPath(text);
    const bool root = isRootFolder(destination);
    const bool existed = QFileInfo(destination).isDir();
    if (!st.PriorInstallFound && existed && !root) {
        if (!messages().confirm(this, text + QStringLiteral(" already exists. Proceed?"))) {
            restoreDialog();
            return;
        }
    }
    if (!existed)
        CreatePathDirs(destination);

    st.DestinationParent = ParentOfDestination(destination);
    // Setup writes only into a folder it reaches without a link of another user.
    const SafeFolder target = SafeFolder::open(destination);
    if (st.DestinationParent.isEmpty() || !QFileInfo(st.DestinationParent).isDir() || !target.isOpen()) {
        messages().error(this, target.error() == FolderError::UntrustedLink ? untrustedLinkText(target.errorPath())
                                                                            : notValid);
        restoreDialog();
        return;
    }
    if (root && !messages().confirm(this, text + QStringLiteral(" is the root directory. Proceed?"))) {
        restoreDialog();
        return;
    }
    if (sameFolder(destination, m_app.setupFolder) || sameFolder(destination, m_app.sourceFolder)) {
        messages().error(this, QStringLiteral("The source and destination directories cannot be the same!"));
        restoreDialog();
        return;
    }

    const InstallSizes sizes = measureDistribution(m_app.sourceFolder);
    st.InstallTotalBytes = sizes.copyBytes;
    st.RequiredDiskSpace = sizes.requiredBytes;
    st.Counters.installTotal = st.InstallTotalBytes;
    if (!HasEnoughDiskSpace(m_app.env, destination, st.RequiredDiskSpace)) {
        messages().error(this, diskSpaceText(st.RequiredDiskSpace));
        m_app.terminate(1);
        return;
    }

    if (!installFiles(destination))
        return;
    showGroup();
}

bool TDriveNDlg::installFiles(const QString &destination)
{
    m_installing = true;
    for (QPushButton *b : {OKBtn, CancelBtn, BrowseBtn})
        b->setEnabled(false);
    WindowInstallUi ui(m_app, *this);
    m_app.state.InstallFailed = true;   // until it has finished
    const InstallResult result = runInstallSequence(m_app.sourceFolder, destination, m_app.state.Counters, ui);
    m_installing = false;
    switch (result.outcome) {
    case InstallOutcome::Aborted:
        m_app.terminate(1);
        return false;
    case InstallOutcome::Failed:
        for (QPushButton *b : {OKBtn, CancelBtn, BrowseBtn})
            b->setEnabled(true);
        ui.normalCursor();
        restoreDialog();
        return false;
    case InstallOutcome::Completed:
        break;
    }
    CancelBtn->setEnabled(true);
    m_app.state.InstallFailed = false;
    m_app.state.InstallDir = destination;
    m_app.state.ProgramName = result.programName;
    m_app.state.FilesComplete = result.complete;
    return true;
}

void TDriveNDlg::chooseAccessType()
{
    TAdminDlg *admin = m_app.AdminDlg;
    admin->setItemIndex(m_app.state.PriorUserValue == QLatin1String("0") ? 0 : 1);
    if (m_app.env.administrator) {
        m_app.runModal(admin);
        admin->hide();
    }
}

void TDriveNDlg::showGroup()
{
    SetupState &st = m_app.state;
    QString programs;
    try {
        programs = GetShellFolderPath(m_app.env, accessType() == AccessType::ThisUser ? ShellFolder::Programs
                                                                                      : ShellFolder::CommonPrograms,
                                      true);
    } catch (const SetupError &e) {
        st.InstallFailed = true;
        showHandlerError(this, e.message());
        return;
    }
    st.SubfolderList = ListSubfolders(programs);
    TGroupNDlg *group = m_app.GroupNDlg;
    group->ComboBox1->clear();
    group->ComboBox1->addItems(st.SubfolderList);
    group->ComboBox1->setEditText(QStringLiteral("Velmar"));
    group->show();
    group->raise();
}

void TDriveNDlg::CancelBtnClick()
{
    m_app.terminate(m_app.abortExitCode());
}

void TDriveNDlg::HelpBtnClick()
{
    m_app.showHelp(this);
}

void TDriveNDlg::reject()
{
    if (!m_installing)
        CancelBtnClick();
}

} // namespace velmar::setup

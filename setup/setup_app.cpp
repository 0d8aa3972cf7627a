#include "setup/setup_app.h"

#include "setup/admin_window.h"
#include "setup/copy_window.h"
#include "setup/decomp_window.h"
#include "setup/drive_window.h"
#include "setup/group_window.h"
#include "setup/install_sequence.h"
#include "setup/install_window.h"
#include "setup/prior_install_window.h"

#include "platform/file_utils.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QThread>

namespace velmar::setup {

SetupApp::SetupApp(SetupEnvironment environment, QString source, QString setup, SetupHooks h)
    : env(std::move(environment)), sourceFolder(std::move(source)), setupFolder(std::move(setup)), hooks(std::move(h))
{
}

SetupApp::~SetupApp()
{
    // The background window owns the others.
    delete InstallDlg;
}

void SetupApp::start()
{
    QApplication::setApplicationDisplayName(ApplicationTitle);
    // Nothing can be installed from a folder without the distribution: said
    // before any window asks for a destination, and nothing is made anywhere.
    if (const QStringList missing = missingDistributionFiles(sourceFolder); !missing.isEmpty()) {
        messages().error(nullptr, noDistributionText(sourceFolder, missing), ApplicationTitle);
        terminate(1);
        return;
    }
    // The help file of the distribution, found without regard to case.
    helpFile = findFileNoCase(sourceFolder, QStringLiteral("Pvelmar.hlp"));
    InstallDlg = new TInstallDlg(*this);
    DriveNDlg = new TDriveNDlg(*this, InstallDlg);
    CopyNDlg = new TCopyNDlg(InstallDlg);
    GroupNDlg = new TGroupNDlg(*this, InstallDlg);
    DecompMessage = new TDecompMessage(InstallDlg);
    PriorInstallDlg = new TPriorInstallDlg(*this, InstallDlg);
    AdminDlg = new TAdminDlg(*this, InstallDlg);
    InstallDlg->show();
}

void SetupApp::terminate(int code)
{
    if (terminated)
        return;
    terminated = true;
    exitCode = code;
    if (hooks.terminate) {
        hooks.terminate(code);
        return;
    }
    if (InstallDlg)
        InstallDlg->hide();
    QCoreApplication::exit(code);
}

int SetupApp::runModal(QDialog *dialog)
{
    if (hooks.runModal)
        return hooks.runModal(dialog);
    return dialog->exec();
}

QString SetupApp::chooseFolder(QWidget *parent, const QString &start)
{
    if (hooks.chooseFolder)
        return hooks.chooseFolder(parent, start);
    return QFileDialog::getExistingDirectory(parent, QString(), start);
}

void SetupApp::PauseInstaller(int n)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 wait = qint64(n) * hooks.pauseMilliseconds;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (timer.elapsed() < wait)
            QThread::msleep(5);
    } while (timer.elapsed() < wait);
}

void SetupApp::showHelp(QWidget *parent)
{
    if (services().help)
        services().help->showContext(parent, helpFile, SetupHelpContext);
}

QLabel *dressQuestionDialog(QDialog *dialog, const char *objectName, const QString &caption, int width,
                            int height, const QString &message, QRect labelRect)
{
    dialog->setObjectName(QLatin1String(objectName));
    dialog->setWindowTitle(caption);
    dialog->setFixedSize(width, height);
    dialog->setAutoFillBackground(true);
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    dialog->setPalette(pal);

    auto *label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setText(message);
    label->setGeometry(labelRect);
    return label;
}

} // namespace velmar::setup

#pragma once
// The installer's program block and its shared state: the seven windows, created
// in order at start, the installer-wide values and the seams (ending setup, modal
// runs, the folder picker, the pause length) that tests replace.

#include "setup/install_files.h"
#include "setup/setup_environment.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QLabel;
class QWidget;

namespace velmar::setup {

class TInstallDlg;
class TDriveNDlg;
class TCopyNDlg;
class TGroupNDlg;
class TDecompMessage;
class TPriorInstallDlg;
class TAdminDlg;

struct SetupState {
    bool PriorInstallFound = false;    // the record named an installation folder at start
    QString PriorUserValue;            // its PriorUser value
    bool FirstPaintDone = false;
    QString DestinationParent;
    std::uint64_t InstallTotalBytes = 0;   // bytes the overall gauge is scaled to
    std::uint64_t RequiredDiskSpace = 0;
    CopyCounters Counters;             // CopiedTotalBytes grows over the run
    QStringList SubfolderList;
    // Filled by the installation.
    QString InstallDir;                // the destination, as installed into
    QString ProgramName;               // the expanded program's file name
    bool FilesComplete = false;        // every file was copied and expanded
    bool InstallFailed = false;        // an installation ended in an error and did not finish since
};

struct SetupHooks {
    std::function<void(int exitCode)> terminate;   // default: close the windows, leave the event loop
    std::function<int(QDialog *)> runModal;        // default: exec()
    std::function<QString(QWidget *parent, const QString &start)> chooseFolder;   // empty: cancelled
    int pauseMilliseconds = 1000 / 6;
};

inline const QString ApplicationTitle = QStringLiteral("Velmar Setup");
inline constexpr int SetupHelpContext = 55;

class SetupApp {
public:
    // `sourceFolder`: the distribution folder (the current folder at start);
    // `setupFolder`: the folder of setup's own program file.
    SetupApp(SetupEnvironment env, QString sourceFolder, QString setupFolder, SetupHooks hooks = {});
    ~SetupApp();
    SetupApp(const SetupApp &) = delete;
    SetupApp &operator=(const SetupApp &) = delete;

    // Creates the windows in order and shows the background window; from a
    // folder without a whole distribution it says what is missing and how to
    // make one, and ends setup.
    void start();

    void terminate(int exitCode);
    // The exit status when the user ends setup: 1 after a failed installation, else 0.
    int abortExitCode() const { return state.InstallFailed ? 1 : 0; }
    int runModal(QDialog *dialog);
    QString chooseFolder(QWidget *parent, const QString &start);
    // Waits n sixths of a second with the windows kept painted.
    void PauseInstaller(int n);
    void showHelp(QWidget *parent);

    SetupEnvironment env;
    QString sourceFolder;
    QString setupFolder;
    QString helpFile;
    SetupState state;
    SetupHooks hooks;
    bool terminated = false;
    int exitCode = 0;

    TInstallDlg *InstallDlg = nullptr;
    TDriveNDlg *DriveNDlg = nullptr;
    TCopyNDlg *CopyNDlg = nullptr;
    TGroupNDlg *GroupNDlg = nullptr;
    TDecompMessage *DecompMessage = nullptr;
    TPriorInstallDlg *PriorInstallDlg = nullptr;
    TAdminDlg *AdminDlg = nullptr;
};

// The installer's grey question dialogs (prior installation, administrator): the
// object name, caption and fixed size, the grey face, and the centred message
// label "Label1" at `labelRect`, which is returned.
QLabel *dressQuestionDialog(QDialog *dialog, const char *objectName, const QString &caption, int width,
                            int height, const QString &message, QRect labelRect);

} // namespace velmar::setup

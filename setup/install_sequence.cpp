#include "setup/install_sequence.h"

#include "platform/file_utils.h"
#include "platform/message_service.h"
#include "platform/szdd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmar::setup {

namespace {

QByteArray readPart(const QString &path, qint64 from, qint64 count)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    if (from < 0)
        from = f.size() + from;
    if (from < 0 || !f.seek(from))
        return {};
    return f.read(count);
}

// What a compressed file expands to, as its header or trailer says; its own size
// when neither can be read.
std::uint64_t expandedSize(const QString &path, bool gzip, std::uint64_t compressedSize)
{
    if (gzip) {
        const QByteArray tail = readPart(path, -4, 4);
        if (tail.size() == 4) {
            const auto *b = reinterpret_cast<const unsigned char *>(tail.constData());
            return std::uint64_t(b[0]) | std::uint64_t(b[1]) << 8 | std::uint64_t(b[2]) << 16
                | std::uint64_t(b[3]) << 24;
        }
        return compressedSize;
    }
    const QByteArray head = readPart(path, 0, qint64(szdd::HeaderSize));
    std::uint32_t length = 0;
    if (szdd::announcedLength(std::string_view(head.constData(), std::size_t(head.size())), length))
        return length;
    return compressedSize;
}

// True when `name` in the folder is a file that no earlier setup left as it is
// now (so the user's: rates downloaded since, say).
bool isUsersOwnCopy(const SafeFolder &folder, const QString &name)
{
    if (folder.kind(name) != EntryKind::File)
        return false;
    for (const InstalledEntry &entry : readInstalledList(folder).value_or(QList<InstalledEntry>()))
        if (entry.name == name && installedState(folder, entry) == InstalledState::AsInstalled)
            return false;
    return true;
}

} // namespace

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showHandlerError(QWidget *parent, const QString &message)
{
    messages().error(parent, errorBoxText(message), SetupTitle);
}

InstallSizes measureDistribution(const QString &sourceFolder)
{
    InstallSizes sizes;
    auto add = [&](const char *name) {
        const std::int64_t size = QueryFileSize(findFileNoCase(sourceFolder, QString::fromLatin1(name)));
        if (size > 0)
            sizes.copyBytes += std::uint64_t(size);
        return size;
    };
    for (const CopyRow &row : FirstDiskRows)
        add(row.file);
    add(ProgramRow.file);
    sizes.requiredBytes = sizes.copyBytes;
    for (const ExpandRow &row : ExpandRows) {
        const QString path = findFileNoCase(sourceFolder, QString::fromLatin1(row.compressed));
        const std::int64_t size = QueryFileSize(path);
        if (size >= 0)
            sizes.requiredBytes += expandedSize(path, row.gzip, std::uint64_t(size));
    }
    return sizes;
}

QStringList missingDistributionFiles(const QString &sourceFolder)
{
    const auto missing = [&](const char *name) {
        return !QFileInfo(findFileNoCase(sourceFolder, QString::fromLatin1(name))).isFile();
    };
    QStringList names;
    for (const CopyRow &row : FirstDiskRows)
        if (missing(row.file))
            names << QString::fromLatin1(row.file);
    if (!names.isEmpty() && missing(ProgramRow.file))
        names << QString::fromLatin1(ProgramRow.file);
    return names;
}

QString noDistributionText(const QString &sourceFolder, const QStringList &missing)
{
    return QStringLiteral("Setup cannot install Velmar from %1: the folder holds no complete Velmar distribution. "
                          "Missing: %2.\n\nA distribution folder is made from the program's build, in the "
                          "source folder:\n"
                          "    scripts/build --program\n"
                          "    cmake --build build-program --target szdd-compress\n"
                          "    scripts/make-distribution build-program DISTRIBUTION_FOLDER\n"
                          "Then start setup from that folder (cd DISTRIBUTION_FOLDER && ./setup).")
        .arg(QDir::toNativeSeparators(sourceFolder), missing.join(QStringLiteral(", ")));
}

InstallResult runInstallSequence(const QString &sourceFolder, const QString &destination, CopyCounters &counters,
                                 InstallUi &ui)
{
    InstallResult result;
    const auto gauges = [&ui](int file, int total) { ui.setGauges(file, total); };
    // Everything goes into the folder opened here, whatever happens to its path
    // meanwhile.
    const SafeFolder target = SafeFolder::open(destination);

    // Copies one row; false when the installation has to end.
    auto copyRow = [&](const CopyRow &row) {
        ui.setCopyLabel(QString::fromLatin1(row.label));
        const QString name = QString::fromLatin1(row.file);
        const CopyResult copied = CopyInstallFile(sourceFolder, name, target, row.executable, counters, gauges);
        switch (copied.status) {
        case CopyStatus::Done:
            result.placed << InstalledEntry{name, copied.written};
            return true;
        case CopyStatus::OpenFailed:
            ui.normalCursor();
            messages().error(ui.boxParent(), CopyErrorText);
            ui.closeAll();
            result.outcome = InstallOutcome::Aborted;
            return false;
        case CopyStatus::ReadFailed:
        case CopyStatus::WriteFailed:
            ui.normalCursor();
            showHandlerError(ui.boxParent(), copied.message);
            result.outcome = InstallOutcome::Failed;
            return false;
        }
        return false;
    };

    ui.beginCopying(destination);
    for (std::size_t i = 0; i < FirstDiskRows.size(); ++i) {
        const CopyRow &row = FirstDiskRows[i];
        if (!copyRow(row)) {
            recordInstalledFiles(target, result.placed);
            return result;
        }
        if (i + 1 < FirstDiskRows.size())
            ui.pause();
        if (*row.line)
            ui.setMessageLine(messageLine(QString::fromLatin1(row.line)));
    }

    // The compressed program may come on a second disk.
    for (;;) {
        if (QFileInfo(findFileNoCase(sourceFolder, QString::fromLatin1(ProgramRow.file))).isFile())
            break;
        ui.normalCursor();
        const auto answer = messages().show(
            ui.boxParent(), {MessageKind::Warning, QStringLiteral("Warning"), InsertDiskText,
                             QMessageBox::Ok | QMessageBox::Abort});
        if (answer != QMessageBox::Ok) {
            messages().warning(ui.boxParent(), NotInstalledText);
            ui.closeAll();
            result.outcome = InstallOutcome::Aborted;
            recordInstalledFiles(target, result.placed);
            return result;
        }
    }
    ui.setMessageLine(messageLine(SecondDiskLine));
    ui.pause();
    if (!copyRow(ProgramRow)) {
        recordInstalledFiles(target, result.placed);
        return result;
    }

    ui.beginExpanding();
    ui.pause();
    for (const ExpandRow &row : ExpandRows) {
        ui.setNotice(QString::fromLatin1(row.notice));
        const QString expanded = QString::fromLatin1(row.expanded);
        if (row.gzip) {
            try {
                const FileDigest written = ExpandGzipFile(target, copiedName(row), expanded, row.executable);
                result.programName = expanded;
                result.placed << InstalledEntry{expanded, written};
            } catch (const SetupError &e) {
                ui.endExpanding();
                showHandlerError(ui.boxParent(), e.message());
                result.outcome = InstallOutcome::Failed;
                result.complete = false;
                recordInstalledFiles(target, result.placed);
                return result;
            }
        } else if (row.keepExisting && isUsersOwnCopy(target, expanded)) {
            // The user's own copy stays; the uninstaller asks before removing it.
            result.placed << InstalledEntry{expanded, std::nullopt};
        } else {
            FileDigest written;
            const std::int64_t code = ExpandLzFile(target, copiedName(row), target, expanded, row.executable, &written);
            if (code < 0) {
                result.complete = false;
                messages().show(ui.boxParent(), {MessageKind::Confirmation, QStringLiteral("Confirm"),
                                                 lzErrorText(code), QMessageBox::Ok});
            } else {
                result.placed << InstalledEntry{expanded, written};
            }
        }
        ui.pause();
        if (*row.line)
            ui.setMessageLine(messageLine(QString::fromLatin1(row.line)));
    }
    if (!recordInstalledFiles(target, result.placed)) {
        result.complete = false;
        showHandlerError(ui.boxParent(), QStringLiteral("Error writing to ") + target.filePath(InstalledListName));
    }
    ui.endExpanding();
    return result;
}

} // namespace velmar::setup

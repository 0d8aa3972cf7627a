#include "setup/install_files.h"

#include "platform/file_utils.h"
#include "platform/gzip_file.h"
#include "platform/szdd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace velmar::setup {

// Executables carry no ".exe" on Linux: the installer is "setup", the uninstaller
// "uninvelm" and the program the name its gzip header stores ("velmar").
const std::array<CopyRow, 14> FirstDiskRows = {{
    {"Copying file README.1ST . . .", "Readme.1st", "Velmar is capable of over 400,000 different conversions!", false},
    {"Copying file ELEMENTS._TO . . .", "Elements._to", "", false},
    {"Copying file LATLONG._TO . . .", "Latlong._to", "Velmar features a pop-up tape calculator!!!", false},
    {"Copying file CALC._LP . . .", "Calc._lp", "", false},
    {"Copying file PVELMAR.HLP . . .", "Pvelmar.hlp",
     "Velmar can perform currency conversions and contains a nutrition database!", false},
    {"Copying file SETUP.EXE . . .", "setup", "Velmar features a Periodic Table of the Elements!", true},
    {"Copying file UNINVELM._XE . . .", "UNINVELM._XE", "", false},
    {"Copying file INORG._TO . .", "Inorg._to", "", false},
    {"Copying file GAUGE._TO . .", "Gauge._to", "", false},
    {"Copying file FINDDLG._TO . .", "Finddlg._to", "", false},
    {"Copying file CHEMICAL._TF . .", "Chemical._tf", "", false},
    {"Copying file MONDEVS._XT . .", "Mondevs._xt", "", false},
    {"Copying file PCIDEVS._XT . .", "Pcidevs._xt", "", false},
    {"Copying file USBDEVS._XT . .", "Usbdevs._xt", "", false},
}};

const CopyRow ProgramRow = {"Copying file VELMAR._XE . .", "Velmar._xe", "", false};

const std::array<ExpandRow, 12> ExpandRows = {{
    {"Velmar._xe", "Velmar._xe", true, "", "There's also chemical data, earth distance calculation, and more!", true},
    {"Elements._to", "Elements._to", false, "Elements.sto", "", false},
    {"Latlong._to", "Latlong._to", false, "Latlong.sto", "", false},
    {"Calc._lp", "Calc._lp", false, "Calc.elp", "", false},
    {"Inorg._to", "Inorg._to", false, "Inorg.sto", "", false},
    {"Chemical._tf", "Chemical._tf", false, "Chemical.ttf",
     "And you'll find moon phase, world time, system information, and cricket chirps!", false},
    {"Uninvelm._xe", "Uninvelm._xe", false, "uninvelm", "", true},
    {"Gauge._to", "Gauge._to", false, "Gauge.sto", "", false},
    {"Finddlg._to", "Finddlg._to", false, "Finddlg.sto", "", false},
    {"Mondevs._xt", "Mondevs._xt", false, "Mondevs.txt", "", false},
    {"Pcidevs._xt", "Pcidevs._xt", false, "Pcidevs.txt", "", false},
    {"Usbdevs._xt", "Usbdevs._xt", false, "Usbdevs.txt", "", false},
}};

const std::array<const char *, 13> CompressedCopyNames = {
    "velmar._xe", "elements._to", "calc._lp",    "geometry._ll", "uninvelm._xe", "inorg._to",   "gauge._to",
    "chemical._tf", "latlong._to", "finddlg._to", "mondevs._xt",  "pcidevs._xt",  "usbdevs._xt",
};

namespace {

constexpr qint64 CopyBlock = 4096;
constexpr qint64 GzipBlock = 16384;

QString joinPath(const QString &folder, const QString &name)
{
    return withTrailingSlash(folder) + name;
}

void setFileMode(const QString &path, bool executable)
{
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
        | QFile::ReadGroup | QFile::ReadOther;
    if (executable)
        perms |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(path, perms);
}

} // namespace

QString messageLine(const QString &words)
{
    return QString(LineIndent, QLatin1Char(' ')) + words;
}

int gaugePercent(std::uint64_t done, std::uint64_t total)
{
    if (total == 0)
        return 100;
    const auto percent = static_cast<unsigned __int128>(done) * 100 / total;
    return int(std::min<unsigned __int128>(percent, 100));
}

std::int64_t QueryFileSize(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return -1;
    return info.size();
}

CopyResult CopyInstallFile(const QString &sourceFolder, const QString &name, const QString &destination,
                           bool executable, CopyCounters &counters, const GaugeCallback &gauges)
{
    const QString sourcePath = findFileNoCase(sourceFolder, name);
    const QString targetPath = joinPath(destination, name);
    const std::int64_t size = QueryFileSize(sourcePath);

    QFile source(sourcePath);
    if (size < 0 || !source.open(QIODevice::ReadOnly))
        return {CopyStatus::OpenFailed, {}};
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly))
        return {CopyStatus::OpenFailed, {}};

    std::uint64_t count = 0;
    if (gauges)
        gauges(0, gaugePercent(counters.copiedTotal, counters.installTotal));
    char buffer[CopyBlock];
    for (;;) {
        const qint64 got = source.read(buffer, CopyBlock);
        if (got < 0) {
            target.cancelWriting();
            return {CopyStatus::ReadFailed, QStringLiteral("Error reading from ") + sourcePath};
        }
        if (got == 0)
            break;
        const qint64 written = target.write(buffer, got);
        if (written != got) {
            target.cancelWriting();
            return {CopyStatus::WriteFailed, QStringLiteral("Error writing to ") + targetPath};
        }
        count += std::uint64_t(written);
        counters.copiedTotal += std::uint64_t(written);
        if (gauges)
            gauges(gaugePercent(count, std::uint64_t(size)), gaugePercent(counters.copiedTotal, counters.installTotal));
    }
    if (count == 0 && gauges)
        gauges(100, gaugePercent(counters.copiedTotal, counters.installTotal));
    if (!target.commit())
        return {CopyStatus::WriteFailed, QStringLiteral("Error writing to ") + targetPath};
    setFileMode(targetPath, executable);
    return {};
}

QString bareStoredName(const QByteArray &stored)
{
    QString name = QString::fromLatin1(stored);
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(cut + 1);
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.trimmed().isEmpty())
        return {};
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
    }
    return name;
}

QString ExpandGzipFile(const QString &sourcePath, const QString &targetFolder, bool executable)
{
    {
        QFile probe(sourcePath);
        if (!probe.open(QIODevice::ReadOnly))
            throw SetupError(QStringLiteral("Error opening ") + sourcePath);
    }
    GzipReader reader;
    if (!reader.open(sourcePath))
        throw SetupError(QStringLiteral("Error opening ") + sourcePath);
    QString name = bareStoredName(reader.storedName());
    if (name.isEmpty())
        name = QFileInfo(sourcePath).completeBaseName();
    const QString outputPath = joinPath(targetFolder, name);

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly))
        throw SetupError(QStringLiteral("Error opening ") + outputPath);
    QByteArray buffer(GzipBlock, '\0');
    for (;;) {
        const std::int64_t got = reader.read(buffer.data(), GzipBlock);
        if (got < 0) {
            output.cancelWriting();
            throw SetupError(QStringLiteral("Error reading from ") + sourcePath);
        }
        if (got == 0)
            break;
        if (output.write(buffer.constData(), got) != got) {
            output.cancelWriting();
            throw SetupError(QStringLiteral("Error writing to ") + outputPath);
        }
    }
    reader.close();
    if (!output.commit())
        throw SetupError(QStringLiteral("Error writing to ") + outputPath);
    setFileMode(outputPath, executable);
    if (const std::uint32_t mtime = reader.modificationTime(); mtime != 0) {
        struct timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = time_t(mtime);
        times[1].tv_nsec = 0;
        ::utimensat(AT_FDCWD, QFile::encodeName(outputPath).constData(), times, 0);
    }
    return name;
}

std::int64_t ExpandLzFile(const QString &sourceFolder, const QString &compressed, const QString &destination,
                          const QString &finalName, bool executable)
{
    const QString target = joinPath(destination, finalName);
    const std::int64_t code = szdd::expandFile(findFileNoCase(sourceFolder, compressed), target);
    if (code >= 0)
        setFileMode(target, executable);
    return code;
}

QString lzErrorText(std::int64_t code)
{
    switch (code) {
    case szdd::BadInHandle:
        return QStringLiteral("The handle identifying the source file was not valid");
    case szdd::BadOutHandle:
        return QStringLiteral("The handle identifying the destination file was not valid");
    case szdd::ReadError:
        return QStringLiteral("The source file format was not valid");
    case szdd::WriteError:
        return QStringLiteral("There is insufficient space for the output file");
    case szdd::GlobalAlloc:
        return QStringLiteral("There is insufficient memory for the required buffers");
    case szdd::GlobalLock:
        return QStringLiteral("The handle identifying the internal data structures is invalid");
    case szdd::BadValue:
        return QStringLiteral("The input parameter was out of the allowable range");
    case szdd::UnknownAlgorithm:
        return QStringLiteral("The source file was compressed with an unrecognised compression algorithm");
    default:
        return QStringLiteral("Unknown problem with Uncompress");
    }
}

} // namespace velmar::setup

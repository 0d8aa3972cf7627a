#pragma once
// The shipped files and the operations on each: the plain copy in blocks with its
// gauges, the gzip expansion of the main program and the SZDD expansion of the
// data files, with the texts of their error boxes.

#include "setup/setup_environment.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace velmar::setup {

// The shipped files, in the order of the installation. `line` is the text the
// destination dialog shows after the step (empty: none).
struct CopyRow {
    const char *label;
    const char *file;
    const char *line;
    bool executable;
};
struct ExpandRow {
    const char *notice;
    const char *compressed;
    bool gzip;            // else SZDD
    const char *expanded; // the SZDD result name (the gzip one comes from its header)
    const char *line;
    bool executable;
};

// Copied before the second-disk test, in this order.
extern const std::array<CopyRow, 14> FirstDiskRows;
// Copied after it: the compressed main program.
extern const CopyRow ProgramRow;
extern const std::array<ExpandRow, 12> ExpandRows;
// The compressed copies offered for deletion at the end (lower case; looked up
// without regard to case).
extern const std::array<const char *, 13> CompressedCopyNames;

inline constexpr int LineIndent = 128;
// A message line of the destination dialog: 128 blanks, then the words.
QString messageLine(const QString &words);

// Whole percent of done / total, clamped to 0..100; 100 when total is 0.
int gaugePercent(std::uint64_t done, std::uint64_t total);

// Size of the file in bytes, -1 when there is no such file.
std::int64_t QueryFileSize(const QString &path);

struct CopyCounters {
    std::uint64_t copiedTotal = 0;    // bytes copied so far over all files
    std::uint64_t installTotal = 0;   // bytes the overall gauge is scaled to
};

enum class CopyStatus { Done, OpenFailed, ReadFailed, WriteFailed };
struct CopyResult {
    CopyStatus status = CopyStatus::Done;
    QString message;   // for read and write failures: "Error reading from ..." / "Error writing to ..."
};

// Gauges after each block: the file's percent and the overall percent.
using GaugeCallback = std::function<void(int filePercent, int totalPercent)>;

// Copies `name` (found in `sourceFolder` without regard to case) into
// `destination` under the same name, in blocks of 4096 bytes, through a temporary
// file that replaces the target only when the whole file was written.
CopyResult CopyInstallFile(const QString &sourceFolder, const QString &name, const QString &destination,
                           bool executable, CopyCounters &counters, const GaugeCallback &gauges);

// The stored gzip name reduced to a bare file name (Latin-1 as the format has
// it): the part after the last "/" or "\"; empty when nothing usable is left
// (".", "..", control characters, blanks only).
QString bareStoredName(const QByteArray &stored);

// Expands the gzip file into `targetFolder` under its stored name (or the source
// name without its extension), in blocks of 16384 bytes, through a temporary file;
// gives the file its stored time unless that is 0. Returns the expanded file's
// name. Throws SetupError "Error opening ...", "Error reading from ...",
// "Error writing to ..." naming the file concerned.
QString ExpandGzipFile(const QString &sourcePath, const QString &targetFolder, bool executable);

// Expands an SZDD file of `sourceFolder` into destination/finalName. Returns the
// expanded size or a negative code (see lzErrorText).
std::int64_t ExpandLzFile(const QString &sourceFolder, const QString &compressed, const QString &destination,
                          const QString &finalName, bool executable);

// The error box text for a negative expansion code.
QString lzErrorText(std::int64_t code);

// The file holding the names of the files setup placed in the installation
// folder, read by the uninstaller.
inline const QString InstalledListName = QStringLiteral("uninvelm.lst");

} // namespace velmar::setup

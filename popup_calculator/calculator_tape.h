#pragma once
// The calculator tape's file and the lines other windows send to it.
//
// CALCULAT.TXT in the working folder receives the tape when it is printed to a
// file: the lines are appended, one a line; a file that was larger than 125000
// bytes both when the calculator was last activated and now is emptied first.

#include <QString>
#include <QStringList>

namespace velmar {

inline constexpr qint64 TapeFileLimit = 125000;
inline const QString TapeFileName = QStringLiteral("CALCULAT.TXT");

inline const QString CannotCreateTapeFile = QStringLiteral("Error. Cannot create file CALCULAT.TXT.");
inline const QString CannotOpenTapeFile = QStringLiteral("Error. Cannot open file CALCULAT.TXT.");
inline const QString CannotEmptyTapeFile = QStringLiteral("Error. Cannot empty file CALCULAT.TXT.");

// The lines SendLinesToTape appends: Line1 always, even when empty; each of the
// others in order when it is not empty.
QStringList tapeLinesToSend(const QString &line1, const QString &line2, const QString &line3,
                            const QString &line4, const QString &line5);

// The tape file in `folder` (found without regard to case).
QString tapeFilePath(const QString &folder);

// The too-big flag at an activation: true when the file exists and is larger than
// 125000 bytes, false when it exists and is not; `previous` when it is absent.
bool tapeFileTooBig(const QString &path, bool previous);

enum class TapeFileStatus { Written, CannotCreate, CannotOpen, CannotEmpty };

// Appends `lines` to the tape file, creating it when absent, emptying it first
// when it is larger than 125000 bytes and `tooBigAtActivation` is set. Nothing is
// written after a failure.
TapeFileStatus appendTapeToFile(const QString &path, const QStringList &lines, bool tooBigAtActivation);

// The message of a failure (empty for Written).
QString tapeFileMessage(TapeFileStatus status);

} // namespace velmar

#pragma once
// Texts in the code points of the font "Chemical" (see core/report.h): how the
// reference windows show them and how their plain-text copies read.

#include <QByteArray>
#include <QString>

namespace velmar::chemicals {

inline const QString ChemicalFace = QStringLiteral("Chemical");

// The text of Windows-1252 bytes in the code points of the font "Chemical".
QString chemicalText(const char *bytes);
QString chemicalText(const QByteArray &bytes);

// The text as the windows show it in the font "Chemical". The font draws every
// sign the data uses at its own code point except the superscript 1 (0xF1, in
// "m" followed by 0xB2 0xF1 for "per meter"), which it draws at the Windows-1252
// superscript one (0xB9); so 0xF1 is shown as that.
QString chemicalDisplay(const QString &text);

// The plain-text twin of a shown text: the signs as Unicode sub- and superscript
// characters (core/report.h chemicalToUnicode, with the superscript 1 too).
QString chemicalPlain(const QString &text);

} // namespace velmar::chemicals

#pragma once
// The fonts of the windows. The windows' design names its families as the
// program's first home had them ("Arial", "Courier New", "Times New Roman");
// here they are drawn with the installed metric-compatible families
// (Liberation Sans, Mono and Serif, which scripts/install-deps installs).

#include <QFont>
#include <QString>

namespace velmar {

// Resolves each design family once to a family this system has (the design
// family itself where it is installed, else its first installed stand-in) and
// enters it in Qt's font database as another name of that family. A font asked
// for by the design's name is then found at once: Qt's search for a stand-in of
// a family it does not know (a fontconfig fallback query for each size and
// weight asked for) never runs. Windows keep asking for the design's names.
// Call before the first window; later calls do nothing. (Removing an
// application font rebuilds the database without the names: Velmar removes its
// own only as its main window closes, at the end.)
void useDesignFonts();

// The family a design family is drawn with: "Liberation Sans" for "Arial" on a
// system with the Liberation fonts; a family the table does not know, as it is.
QString designFamily(const QString &designName);

// The family fixed-pitch text is drawn in (lists and reports in columns): one
// whose Latin letters and digits really share one advance; where there is
// none, the system's fixed font as it is. Chosen once.
QString fixedPitchFamily();

// Arial at a height in pixels, as the windows' design gives their fonts.
QFont arialFont(int pixelSize, bool bold = false, bool italic = false);

} // namespace velmar

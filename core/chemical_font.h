#pragma once
// The font "Chemical" (CHEMICAL.ttf), in which the chemistry windows and some
// reports draw their formulas. A start only looks for its file, in the working
// folder and then the program's; the font is added to the program's fonts
// when the first window opens (createWindow of the module table adds it before
// it makes any window), since reading the font file costs a start more than
// looking for it. It stays until the main window goes, at the end of the run.

#include <QString>
#include <QStringList>

class QWidget;

namespace velmar {

// Looks for CHEMICAL.ttf in `folders` (the first holding it wins) and keeps
// its path for useChemicalFont. When none holds it, shows the silenceable
// notice "The Chemical.ttf font resource could not be loaded." (title "Failed
// to install font.", key FontFail) over `parent`. True when it was found.
bool findChemicalFont(QWidget *parent, const QStringList &folders);

// Adds the font found to the program's fonts the first time it is called
// after findChemicalFont; a file that cannot be added gets the notice then.
// Does nothing when no file was found. True while the font is added.
bool useChemicalFont(QWidget *parent = nullptr);

bool chemicalFontAdded();
// The file found; empty when none was.
QString chemicalFontPath();

// Removes the font added, and forgets the file found.
void removeChemicalFont();

} // namespace velmar

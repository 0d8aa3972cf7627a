#pragma once
// What Find knows about a unit name: the category and the list position, looked
// up in FindDlg.sto. The file lists every searchable unit in 32 blocks, one block
// per category in code order; a name's line number tells its block (the category
// code) and its place in the block (its position in the category's list).

#include <QString>
#include <QStringList>

namespace velmar {

// The names of the Find list: every name of the lists once, sorted without regard
// to case.
QStringList findDialogNames();

struct FindLookup {
    bool ok = false;
    int category = 0;    // FindCategory: the code, 1 to 32
    int unitIndex = -1;  // FindUnitIndex: 0-based place in the category's list
    QString error;       // the message when not ok
};

// The file's lines: the last line equal to `name` (exact comparison) gives the
// choice. A name on no line, or only on lines after the blocks, gives no choice.
FindLookup lookUpUnitInLines(const QStringList &lines, const QString &name);

// Reads FindDlg.sto afresh from `folder` (the name matched without regard to case)
// and looks the name up.
FindLookup lookUpUnit(const QString &folder, const QString &name);

// The category name shown in the dialog's title for a code; empty for others.
QString findCategoryTitle(int code);

} // namespace velmar

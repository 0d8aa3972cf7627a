#pragma once
// The elements as the periodic table and the element picker show them: symbol,
// name, place in the table and state at room temperature, and the picker's
// alphabetical list. Also the two values the table and the picker hand to the
// data sheet.

#include "core/calculator_design.h"

#include <QString>

#include <span>

namespace velmar::elements {

// Where a button stands: a period row of the main table or one of the two
// series rows beneath it.
enum class TableRow { Period1 = 1, Period2, Period3, Period4, Period5, Period6, Period7, Lanthanoids, Actinoids };

// State at room temperature, which the caption colour tells.
enum class Phase { Solid, Liquid, Gas };

// The texts are held in the table, not pointed to: a table of pointers is
// written over by the loader at every start of the program, read or not. A
// longer text does not compile.
struct TableElement {
    int number;           // atomic number
    char symbol[4];       // button caption
    char name[16];        // button hint and picker entry
    TableRow row;
    int column;           // group 1 to 18 (series rows: the column, 4 to 18)
    Phase phase;
};

// The 103 elements in order of atomic number.
std::span<const TableElement> tableElements();
// An element by atomic number (1 to 103), or null.
const TableElement *elementByNumber(int number);
// An element by symbol (exact case), or null.
const TableElement *elementBySymbol(const QString &symbol);

// Design coordinates of an element's 25 x 25 button in the table window.
inline constexpr int ElementButtonSize = 25;
int columnLeft(int column);        // 92 + 24 x (column - 1)
int rowTop(TableRow row, int column);   // period 1: H 64, He 68; 2 to 7: 92 + 24 x (period - 2); 276; 300
int elementLeft(const TableElement &e);
int elementTop(const TableElement &e);

// The picker's entries in list order: "Actinium (Ac)" ... "Zirconium (Zr)".
QString pickerEntry(const TableElement &e);
// The elements in the picker's order (alphabetical by name).
std::span<const TableElement *const> pickerOrder();
// The atomic number of the picker's entry at `index`; 0 for an index outside
// the list (no selection).
int atomicNumberAtPickerIndex(int index);

// Handed from the table and the picker to the data sheet.
inline int ElementNumber = 1;      // the element the sheet shows, 1 to 103
inline bool TableFlag = false;     // true: the sheet was opened from the picker
// Set by the sheet's Home: the window that opened it closes too.
inline bool SheetHomeClicked = false;

// The element picker's design table.
const design::Design &elementPickerDesign();

} // namespace velmar::elements

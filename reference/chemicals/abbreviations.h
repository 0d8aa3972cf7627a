#pragma once
// Abbreviations and acronyms: 685 technical terms and their abbreviations, row i
// of the term list paired with row i of the abbreviation list. The abbreviations
// use code points of the font "Chemical" for super- and subscripts (0xF2 ², 0xF3 ³,
// 0xF1 ¹, 0xB2 superscript minus, 0xE8 subscript 2); the degree sign (0xB0), the
// pound sign (0xA3) and the middle dot (0xB7) are Windows-1252 as usual.
// The table is generated from data/src/abbreviations.tsv (scripts/make_inorganic.py).

#include "core/report.h"

#include <QString>
#include <QStringList>

#include <span>

namespace velmar::chemicals {

// The texts are held in the table, not pointed to: a table of pointers is
// written over by the loader at every start of the program, read or not. A
// longer text does not compile.
struct AbbreviationPair {
    char term[74];           // Windows-1252 bytes
    char abbreviation[13];   // Windows-1252 bytes in the code points of the font "Chemical"
};

inline constexpr int AbbreviationCount = 685;
std::span<const AbbreviationPair> abbreviationPairs();   // generated

// The two lists as the window shows them.
QStringList abbreviationTerms();
QStringList abbreviationTexts();

// The display of the pair in `row`: " " + term + "  (" + abbreviation + ") ";
// empty for a row that is not there.
QString abbreviationDisplay(int row);

// Print (and Copy) from the display's text (AbbrDisplay).
Report abbreviationReport(const FieldTexts &t);

} // namespace velmar::chemicals

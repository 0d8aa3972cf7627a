#pragma once
// The pages of the two picture notebooks, "Geometric Formulae" and "Constants":
// reference sheets described as text (a title, columns of lines, an optional
// figure from figure_pictures.h), drawn by notebook_page_pictures.h. The design
// size of every page is 599 x 323 pixels, black on white.

#include <QString>
#include <QStringList>

#include <span>

namespace velmar::geometry {

inline constexpr int NotebookPageWidth = 599;
inline constexpr int NotebookPageHeight = 323;

struct NotebookPage {
    const char *tab;       // tab caption ("Circle")
    const char *picture;   // component name of the picture ("CircleIm")
    const char *title;     // heading on the sheet
    const char *figure;    // figure drawn at the left, or null
    QStringList columns[3];   // columns of lines; "## " starts a bold line
    const char *footnote = nullptr;   // a line under the columns, or null
};

std::span<const NotebookPage> geometryPages();   // 15 pages
std::span<const NotebookPage> constantPages();   // 8 pages

} // namespace velmar::geometry

#pragma once
// The window TAbbreviation ("Abbreviations and Acronyms"): the terms and their
// abbreviations in two lists kept row by row in step, the selected pair shown
// centred above them.

#include "core/calculator_frame.h"

#include <QUrl>

namespace velmar::chemicals {

// The outside acronym-lookup site the window's button opens.
inline const QUrl AcronymSite = QUrl(QStringLiteral("https://www.acronymfinder.com/"));

// How the web-site button opens a site (the desktop's browser; tests set their own).
using SiteOpener = bool (*)(const QUrl &url);
void setSiteOpener(SiteOpener opener);   // null: the desktop's browser

// The window's design table (the logic's tests start their sheet from it).
const design::Design &abbreviationDesign();

// A row chosen in the term list: the abbreviation list takes the same row and
// AbbrDisplay shows the pair; and the other way round.
void followTerm(Sheet &s);
void followAbbreviation(Sheet &s);

class TAbbreviation : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAbbreviation(QWidget *owner = nullptr);

private:
    void centreDisplay();
};

} // namespace velmar::chemicals

#pragma once
// The window TAbbreviation ("Abbreviations and Acronyms"): the terms and their
// abbreviations in two lists kept row by row in step, the selected pair shown
// centred above them.

#include "core/calculator_frame.h"

#include <QUrl>

class QLabel;

namespace velmar {
class IncrementalListBox;
}

namespace velmar::chemicals {

// The outside acronym-lookup site the window's button opens.
inline const QUrl AcronymSite = QUrl(QStringLiteral("https://www.acronymfinder.com/"));

// How the web-site button opens a site (the desktop's browser; tests set their own).
using SiteOpener = bool (*)(const QUrl &url);
void setSiteOpener(SiteOpener opener);   // null: the desktop's browser

class TAbbreviation : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAbbreviation(QWidget *owner = nullptr);

    // A term selected: the abbreviation list follows, the display shows the pair.
    void NameListClick();
    // An abbreviation selected: the term list follows, the display shows the pair.
    void AbbrListClick();

private:
    // The other list selects the row of the selected one; the display shows the pair.
    void follow(IncrementalListBox *selected, IncrementalListBox *other);
    void showPair(int row);
    void centreDisplay();

    IncrementalListBox *NameList;
    IncrementalListBox *AbbrList;
    QLabel *AbbrDisplay;
};

} // namespace velmar::chemicals

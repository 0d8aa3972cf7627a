#pragma once
// What the construction windows share: the window's numeric fields copied into
// the logic's ConstructionSheet before a handler and the written ones shown after it.

#include "calculators/construction/construction_fields.h"
#include "core/calculator_frame.h"

#include <deque>
#include <functional>
#include <string>
#include <span>
#include <utility>
#include <vector>

namespace velmar::construction {

class SheetBinding {
public:
    SheetBinding(CalculatorFrame *window, ConstructionSheet *sheet) : m_window(window), m_sheet(sheet) {}

    // The fields as shown into the sheet; a field holding no number reads as NaN.
    void pull();
    // The fields the logic wrote onto the screen (the one being typed in keeps its text).
    void push();
    // pull, work, push.
    void run(const std::function<void()> &work);
    // On the named field's key releases: pull, work(key), push.
    void keyRelease(const char *name, std::function<void(int key)> work);
    void keyUp(std::initializer_list<const char *> names, const std::function<void()> &work);

private:
    // The window's fields in the sheet's order, found once.
    const std::vector<std::pair<QString, NumericEdit *>> &edits();

    CalculatorFrame *m_window;
    ConstructionSheet *m_sheet;
    std::vector<std::pair<QString, NumericEdit *>> m_edits;
};

} // namespace velmar::construction

namespace velmar::construction {

// A design table made by loops (a grid of fields): its rows, and the names
// made for them, kept for the program's life.
struct GeneratedDesign {
    std::deque<std::string> names;
    std::vector<design::Field> fields;
    std::vector<design::Note> notes;

    // A stable copy of a name made at run time.
    const char *keep(const QString &name)
    {
        names.push_back(name.toStdString());
        return names.back().c_str();
    }
};

// Gives the labels the frame made for fields (<field>Label) the names they are
// known by: pairs of (frame's name, own name).
void renameLabels(CalculatorFrame *window, std::span<const std::pair<const char *, const char *>> names);

} // namespace velmar::construction

#pragma once
// What the road windows share: the logic's fields kept in step with the
// window's numeric fields, design rows made from the logic's field tables, a
// Tab order given by name, and the window's own settings.

#include "calculators/roads/shown_fields.h"
#include "core/calculator_design.h"
#include "core/calculator_frame.h"

#include <QStringList>

#include <array>
#include <functional>
#include <span>

class QWidget;

namespace velmar::roads {

// Copies the window's numeric fields into the logic before a handler and shows
// the fields the handler wrote after it (the field being typed in keeps its text).
class FieldsSync {
public:
    FieldsSync(CalculatorFrame *window, ShownFields *fields) : m_window(window), m_fields(fields) {}

    void pull();
    void push();
    void run(const std::function<void()> &work);
    // On every key release in each field of the logic: pull, handler(name), push.
    void keyUps(const std::function<void(const QString &name)> &handler);

private:
    CalculatorFrame *m_window;
    ShownFields *m_fields;
};

// Design rows from a table of rows with name, label and decimals (and hint,
// when the row has one).
template <class Row, std::size_t N>
constexpr std::array<design::Field, N> designRows(const Row (&rows)[N])
{
    std::array<design::Field, N> fields{};
    for (std::size_t i = 0; i < N; ++i) {
        fields[i].name = rows[i].name;
        fields[i].label = rows[i].label;
        fields[i].decimals = rows[i].decimals;
        if constexpr (requires { rows[i].hint; })
            fields[i].hint = rows[i].hint;
    }
    return fields;
}

// Lays out the button row with the window's own buttons among the frame's, left to right.
void placeButtonRow(CalculatorFrame *window, const QList<QWidget *> &row);

// Chains the named controls in this order for Tab, then the window's button row.
void setTabChain(CalculatorFrame *window, const QStringList &names);

// A group box caption in a fixed colour ("maroon", "green", "blue").
void colourGroupCaption(QWidget *group, const char *colour);

// A key of the window's own in custom.ini (IniFileName); a refused write is left
// unreported (the geometry keys written on deactivation report it).
QString readRoadSetting(const QString &section, const QString &key, const QString &defaultValue);
void writeRoadSetting(const QString &section, const QString &key, const QString &value);

} // namespace velmar::roads

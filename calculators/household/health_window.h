#pragma once
// What the health calculator windows share. Their logic (health_fields.h) keeps
// every field's shown value; the window hands it each key release and shows the
// fields it wrote.

#include "calculators/household/health_fields.h"
#include "core/calculator_frame.h"

#include <QByteArray>
#include <QColor>
#include <QComboBox>

#include <functional>
#include <span>

class QLabel;

namespace velmar::health {

// Shows in the window's numeric fields what the logic wrote to them since the
// last call (an empty field for an undefined result).
void showWrittenFields(CalculatorFrame &window, ShownFields &fields);
// The value the window's numeric field `name` shows.
long double fieldValue(const CalculatorFrame &window, const char *name);

// On each key release in one of the logic's fields: hands the logic the value
// the field shows, shows what it wrote, then runs `after` (labels, messages).
template <class Logic>
void bindFieldKeyUps(CalculatorFrame &window, Logic &logic, const std::function<void()> &after)
{
    for (const ShownFields::Field &f : logic.fields().fields()) {
        const QByteArray name = f.name.toLatin1();
        window.onKeyUp(name.constData(), [&window, &logic, after, name] {
            logic.keyUp(QString::fromLatin1(name), fieldValue(window, name.constData()));
            showWrittenFields(window, logic.fields());
            after();
        });
    }
}

// Clear (after the frame has set the fields to 0) also clears the logic, shows
// what it wrote and runs `after`.
template <class Logic>
void bindClear(CalculatorFrame &window, Logic &logic, const std::function<void()> &after)
{
    window.onClear([&window, &logic, after] {
        logic.clear();
        showWrittenFields(window, logic.fields());
        after();
    });
}

// A change of the list's choice hands the logic the chosen index (`choose`),
// shows what it wrote and runs `after`.
template <class Logic>
void bindChoice(CalculatorFrame &window, QComboBox *box, Logic &logic, void (Logic::*choose)(int),
                const std::function<void()> &after)
{
    QObject::connect(box, &QComboBox::currentIndexChanged, &window, [&window, &logic, choose, after](int index) {
        (logic.*choose)(index);
        showWrittenFields(window, logic.fields());
        after();
    });
}

// A label's text colour and weight; `background`, when valid, fills it.
void styleLabel(QLabel *label, const QColor &colour, bool bold, const QColor &background = QColor());

// A drop-down list of `items` made in code in `parent` at design coordinates.
QComboBox *addComboBox(QWidget *parent, const char *name, const QRect &rect, const QStringList &items,
                       const QString &hint, bool editable = false);

// Keeps a list's choice in custom.ini, section `section`, key "Formula": read
// now (an index outside the list reads as 0), written each time the window
// loses activation.
void keepChoiceInSettings(QWidget *window, QComboBox *box, const QString &section);

// Design rows the body-measurement windows share: the height in feet, inches
// and centimetres (FtEdit, InEdit, cmEdit) and the weight in pounds and
// kilograms (lbEdit, kgEdit), one under another in a group box.
inline constexpr design::Field HeightRows[] = {
    {.name = "FtEdit", .label = "Feet (ft):", .decimals = 0},
    {.name = "InEdit", .label = "Inches (in):", .decimals = 0},
    {.name = "cmEdit", .label = "Centimeters (cm):", .decimals = 0},
};
inline constexpr design::Field WeightRows[] = {
    {.name = "lbEdit", .label = "Pounds (lbs):", .decimals = 0},
    {.name = "kgEdit", .label = "Kilograms (kg):", .decimals = 1},
};
// The column of labelled rows in such a group box.
constexpr design::Column labelledColumn(const char *parent, std::span<const design::Field> rows)
{
    return {.parent = parent, .rows = rows, .top = 24, .step = 32, .height = 24, .fieldX = 124,
            .fieldWidth = 100, .labelX = 8, .labelWidth = 112};
}

// Delphi's colour names the windows use.
inline const QColor Green(0, 128, 0);
inline const QColor Maroon(128, 0, 0);

} // namespace velmar::health

#pragma once
// What the engineering windows share: the logic keeps every numeric field as
// shown (Fields); before a handler the window hands it what the fields show,
// after it the window shows what the handler wrote.

#include "calculators/engineering/engineering_fields.h"
#include "core/calculator_frame.h"

#include <functional>

namespace velmar::engineering {

class FieldsBinding {
public:
    FieldsBinding(CalculatorFrame *window, Fields *fields) : m_window(window), m_fields(fields) {}

    // The fields as shown into the logic; an empty field reads as no number.
    void pull();
    // The fields the logic wrote onto the screen (the one being typed in keeps its text).
    void push();
    // pull, work, push.
    void run(const std::function<void()> &work);
    // On the field's key releases: pull, handler(the value typed), push.
    void keyUp(const char *name, std::function<void(long double typed)> handler);

private:
    CalculatorFrame *m_window;
    Fields *m_fields;
};

} // namespace velmar::engineering

#include "calculators/science/science_window_support.h"

#include "calculators/science/formula_weight.h"

#include "platform/cp1252.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmar::science {

namespace {

// Runs the entry step on the formula field's key releases; it is installed after
// the window's own watcher, so it runs first.
class FormulaEntryStep : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            auto *line = static_cast<QLineEdit *>(watched);
            const std::string text = toWindows1252(line->text()).toStdString();
            const int caret = line->cursorPosition();
            const std::string entered = formulaEntry(text, caret);
            if (entered != text) {
                line->setText(fromWindows1252(QByteArray::fromStdString(entered)));
                line->setCursorPosition(caret);
            }
        }
        return false;
    }
};

} // namespace

std::pair<double, double> outwardRange(long double a, long double b, int decimals)
{
    const long double scale = std::pow(10.0L, decimals);
    const long double low = std::floor(std::min(a, b) * scale) / scale;
    const long double high = std::ceil(std::max(a, b) * scale) / scale;
    // Outward still as doubles: 0.88 as a double lies above 0.88 as typed (an
    // 80-bit number), which would then be refused at the very end of the range.
    double lowBound = double(low), highBound = double(high);
    if (lowBound > low)
        lowBound = std::nextafter(lowBound, -std::numeric_limits<double>::infinity());
    if (highBound < high)
        highBound = std::nextafter(highBound, std::numeric_limits<double>::infinity());
    return {lowBound, highBound};
}

void makeFormulaField(QLineEdit *formula)
{
    formula->installEventFilter(new FormulaEntryStep(formula));
}

} // namespace velmar::science

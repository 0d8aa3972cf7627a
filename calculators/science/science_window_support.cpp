#include "calculators/science/science_window_support.h"

#include "calculators/science/formula_weight.h"

#include "platform/cp1252.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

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
    return {double(std::floor(std::min(a, b) * scale) / scale), double(std::ceil(std::max(a, b) * scale) / scale)};
}

void makeFormulaField(QLineEdit *formula, int pixelSize)
{
    QFont chemical(QStringLiteral("Chemical"));
    chemical.setPixelSize(pixelSize);
    formula->setFont(chemical);
    formula->installEventFilter(new FormulaEntryStep(formula));
}

} // namespace velmar::science

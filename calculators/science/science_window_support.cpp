#include "calculators/science/science_window_support.h"

#include "calculators/science/formula_weight.h"

#include "platform/cp1252.h"

#include <QEvent>
#include <QLineEdit>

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

void makeFormulaField(QLineEdit *formula)
{
    formula->installEventFilter(new FormulaEntryStep(formula));
}

} // namespace velmar::science

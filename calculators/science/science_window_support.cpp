#include "calculators/science/science_window_support.h"

#include "calculators/science/formula_weight.h"

#include "platform/cp1252.h"

namespace velmar::science {

void enterFormulaGlyph(Sheet &s, const QString &field)
{
    const std::string text = toWindows1252(s.text(field)).toStdString();
    const int caret = s.caret(field);
    const std::string entered = formulaEntry(text, caret);
    if (entered != text) {
        s.setText(field, fromWindows1252(QByteArray::fromStdString(entered)));
        s.setCaret(field, caret);
    }
}

} // namespace velmar::science

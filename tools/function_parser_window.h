#pragma once
// The Function Parser window (TParserForm): a formula with fourteen predefined
// one-letter variables and eight named ones, solved by the parser component;
// a picker of operators and function templates; saved equations through the
// Save/Recall dialog. Logic in function_parser.h and saved_equations.h.

#include "core/calculator_frame.h"
#include "tools/parser_component.h"

#include <memory>

namespace velmar::tools {

class TParserForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TParserForm(QWidget *owner = nullptr);
    ~TParserForm() override;

    TParser &parser() { return *Parser1; }

private:
    std::unique_ptr<TParser> Parser1;
    // Where the caret stood in the formula when it was last left: the picker
    // inserts its template there.
    int ExpressionCaret = 0;
};

} // namespace velmar::tools

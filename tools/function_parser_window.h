#pragma once
// The Function Parser window (TParserForm): a formula with fourteen predefined
// one-letter variables and eight named ones, solved by the parser component;
// a picker of operators and function templates; saved equations through the
// Save/Recall dialog. Logic in function_parser.h and saved_equations.h.

#include "core/calculator_frame.h"
#include "tools/parser_component.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace velmar::tools {

class TParserForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TParserForm(QWidget *owner = nullptr);
    ~TParserForm() override;

    TParser &parser() { return *Parser1; }
    int expressionCaret() const { return ExpressionCaret; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ParserSolveBtnClick();
    void FunctionSelectChange(int index);
    void userNameKeyUp(int row);
    void userNameExit(int row);
    void SaveBtnClick();

    std::unique_ptr<TParser> Parser1;
    QLineEdit *ExpressionEdit;
    QComboBox *FunctionSelect;
    QLabel *ParserResult;
    std::array<QLineEdit *, 8> UserL{};
    int ExpressionCaret = 0;
};

} // namespace velmar::tools

// The popup calculator's binary operators and functions: what a pending
// operator does when the next one or Enter comes, and the function keys.

#include "popup_calculator/calculator_engine.h"

#include <cmath>

namespace velmar {

namespace {

// The tape line of a binary operator key.
const char *operatorLine(char op)
{
    // operatorKey has already turned away other codes, so the empty text at the end is only a
    // fallback. The line is written without its operand; once that is known, operatorKey or
    // pressEquals replaces it with the joined text, so "x^y" becomes "x^y 10".
    switch (op) {
    case '+': return "+";
    case '-': return "-";
    case '*': return "x";
    case '/': return "/";
    case CalculatorEngine::Power: return "x^y";
    case CalculatorEngine::Root: return "yth root of x";
    case CalculatorEngine::Hypot: return "hypotenuse of x/y";
    case CalculatorEngine::Perm: return "Permutations of x/y";
    case CalculatorEngine::Comb: return "Combinations of x/y";
    default: break;
    }
    return "";
}

// The tape line of a function applied to the operand text t.
std::string functionLine(CalcFunction f, const std::string &t)
{
    // The text t is the display as it stood before the function ran, so the tape repeats the
    // number as the user saw it. Percent has no wording of its own here because ApplyFunction
    // writes that line itself.
    switch (f) {
    case CalcFunction::Reciprocal: return "1/" + t;
    case CalcFunction::Square: return "(" + t + ")\u00b2";
    case CalcFunction::SquareRoot: return "Sqrt(" + t + ")";
    case CalcFunction::Ln: return "Ln(" + t + ")";
    case CalcFunction::Log: return "Log(" + t + ")";
    case CalcFunction::Sin: return "Sin(" + t + ")";
    case CalcFunction::Sinh: return "Sinh(" + t + ")";
    case CalcFunction::Cos: return "Cos(" + t + ")";
    case CalcFunction::Cosh: return "Cosh(" + t + ")";
    case CalcFunction::Tan: return "Tan(" + t + ")";
    case CalcFunction::Tanh: return "Tanh(" + t + ")";
    case CalcFunction::Abs: return "Abs(" + t + ")";
    case CalcFunction::Factorial: return "(" + t + ")!";
    case CalcFunction::ArcSin: return "ArcSin(" + t + ")";
    case CalcFunction::ArcSinh: return "ArcSinh(" + t + ")";
    case CalcFunction::ArcCos: return "ArcCos(" + t + ")";
    case CalcFunction::ArcCosh: return "ArcCosh(" + t + ")";
    case CalcFunction::ArcTan: return "ArcTan(" + t + ")";
    case CalcFunction::ArcTanh: return "ArcTanh(" + t + ")";
    case CalcFunction::InvLog: return "Inv Log(" + t + ")";
    case CalcFunction::InvLn: return "Inv Ln(" + t + ")";
    case CalcFunction::Percent: break;
    }
    return t;
}

} // namespace

// ---- Operators ------------------------------------------------------------------------

void CalculatorEngine::EvaluatePending()
{
    // With no second operand there is nothing to evaluate, and the accumulator and display stay as
    // they are. This is why "12 + =" gives 12 and a second "=" after 17 leaves 17.
    if (m_errorState || !m_operandEntered)
        return;
    m_lastKey = ' ';
    // A number left as "5." loses its separator first, and the operand text is taken again so that
    // the tape shows "5".
    if (!m_display.empty() && m_display.back() == m_separator) {
        removeTrailingSeparator();
        m_operandText = m_display;
    }
    const long double P = m_percentValue;
    const long double L = m_percentBase;
    const long double A = m_accumulator;
    const long double X = m_operand;
    // The percent key leaves the typed number in m_operand and its hundredth in m_percentValue, so
    // the same division here gives an exactly equal value. For "200 + 10 %" that is P = 0.1, X =
    // 10 and L = 200. Zero percent has P == 0 and goes through the plain formulas.
    const bool percentOfOperand = P != 0 && P == X / 100;
    long double r = 0;

    // With P = 0.1 and L = 200 from a percent of the operand, '+' gives 200 * 0.1 + 200 = 220, '-'
    // gives 180, '*' gives 20 and '/' gives 200 / 0.1 = 2000.
    switch (m_pendingOp) {
    case '+':
        r = P == 0 ? A + X : (percentOfOperand ? L * P + L : P + L);
        break;
    case '-':
        r = P == 0 ? A - X : (percentOfOperand ? L - L * P : P - L);
        break;
    case '*':
        r = P == 0 ? A * X : P * L;
        break;
    case '/': {
        // The divisor is chosen by the same rule as the quotient below, so the zero test covers
        // the number that is really divided by. Keep the two expressions in step.
        const long double divisor = P == 0 ? X : (percentOfOperand ? P : L);
        if (divisor == 0) {
            fault();
            return;
        }
        r = P == 0 ? A / X : (percentOfOperand ? L / P : P / L);
        break;
    }
    // No operation is waiting, so the number entered simply becomes the running value.
    case '=':
        r = X;
        break;
    case Hypot:
        r = std::hypot(A, X);
        break;
    case Power:
        if ((A < 0 && !isWholeNumber(X)) || (A == 0 && X < 0)) {
            fault();   // no real power; 0 to a negative power is 1 / 0
            return;
        }
        r = RaiseToPower(A, X);
        break;
    case Root: {
        // A negative radicand is refused for whole odd roots too: -8 root 3 writes the error line.
        // Returning here leaves the accumulator as it was.
        if (A < 0) {
            errorLine("ERROR - Root of negative number is imaginary!");
            return;
        }
        if (X == 0 || (A == 0 && X < 0)) {
            fault();
            return;
        }
        // 1 / X is rounded for most X, so the power can miss a whole root by a few last digits.
        // For 27 root 3 the nearest whole number is 3, and since 3^3 is exactly 27 the result is
        // replaced by 3.
        r = RaiseToPower(A, 1 / X);
        // A whole root that is exact comes out exactly (27 root 3 = 3).
        if (isWholeNumber(X) && std::isfinite(r)) {
            const long double n = std::nearbyint(r);
            if (std::pow(n, X) == A)
                r = n;
        }
        break;
    }
    case Perm:
    case Comb: {
        // The count functions deliver their result through r, which is used only when none of the
        // three failure states below applies.
        const CountStatus status = m_pendingOp == Perm ? permutations(A, X, r) : combinations(A, X, r);
        if (status == CountStatus::Fraction) {
            errorLine(m_pendingOp == Perm ? "ERROR - Permutations possible on whole numbers only!"
                                          : "ERROR - Combinations possible on whole numbers only!");
            return;
        }
        if (status == CountStatus::NotCountable) {
            functionFault();   // the factorial error
            return;
        }
        if (status == CountStatus::Overflow) {
            fault();
            return;
        }
        break;
    }
    default:
        return;
    }
    // Catches results beyond the 80-bit range, such as 1E4000 squared. Nothing has been stored up
    // to this point, so a failed operation leaves m_accumulator and m_lastResult untouched.
    if (!std::isfinite(r)) {
        fault();
        return;
    }
    m_accumulator = r;
    m_lastResult = r;
    // The exponent entry ends before the result is shown, or the display would
    // keep the typed "1E+3" in place of the result.
    m_exponentEntry = false;
    // A first operand stays on the display as it was typed; only the result of a real operation is
    // formatted and shown.
    if (m_pendingOp != '=')
        ShowValue(r);
    // The running result becomes the base for a later percent. The percent value itself is dropped
    // only after an arithmetic operator has used it; pressEquals clears it in any case.
    if (isArithmetic(m_pendingOp) || m_pendingOp == '=')
        m_percentBase = r;
    if (isArithmetic(m_pendingOp))
        m_percentValue = 0;
    // The entry text starts over, so the next digit begins a new number. m_operandEntered is left
    // to the callers, which clear it after this returns.
    m_entry = "0";
    m_operand = 0;
}

void CalculatorEngine::operatorKey(char op)
{
    // Codes outside the operator set are ignored, '=' among them, since it stands for "nothing
    // pending".
    if (!isArithmetic(op) && op != Hypot && op != Power && op != Root && op != Perm && op != Comb)
        return;
    // After Sto, plus or minus selects adding to or subtracting from a register and is no
    // arithmetic key. The return comes before recording and evaluation, so "2 Sto + 3" leaves the
    // pending operation alone.
    if ((op == '+' || op == '-') && m_selection == Selection::Store) {
        m_selection = op == '+' ? Selection::StoreAdd : Selection::StoreSubtract;
        return;
    }
    if (m_errorState)
        return;
    // Fresh means that a value has arrived since the last operator key. It is read before the
    // evaluation and decides both the recording and the tape lines below.
    const bool fresh = m_freshValue;
    // Multiply and x^y are recorded on each press that gets this far, but '+', '-' and '/' only
    // after a fresh value. Power goes into the macro as 'w', so "2 x^y 3 =" is kept as "2w3=".
    if (op == '*' || op == Power || (fresh && (op == '+' || op == '-' || op == '/')))
        record(op == Power ? 'w' : op);

    // The display must be saved before EvaluatePending replaces it with the result. In "12 + 5 +"
    // the tape needs "+ 5", not "+ 17".
    m_operandText = m_display;
    EvaluatePending();
    if (m_errorState)
        return;
    m_exponentEntry = false;
    // These two go after the evaluation, which still needs the old operator and the operand flag.
    // A second operator pressed with no value in between therefore only replaces m_pendingOp.
    m_operandEntered = false;
    m_pendingOp = op;

    if (fresh) {
        if (isArithmetic(op)) {
            if (!m_percentLogged) {
                // The open operator line is removed and written again with its operand, turning
                // "+" into "+ 5". If something else was written meanwhile, the operand gets a line
                // of its own.
                if (operatorLineIsLast()) {
                    const std::string line = m_tape.last() + " " + m_operandText;
                    m_tape.deleteLast();
                    appendLine(line);
                } else {
                    appendLine(m_operandText);
                }
            }
        } else {
            appendLine(m_operandText);
        }
        appendOperatorLine(operatorLine(op));
    }
    m_freshValue = false;
    if (isArithmetic(op))
        m_percentLogged = false;
}

void CalculatorEngine::equalsKey()
{
    if (m_errorState)
        return;
    // Recording is done here and not in pressEquals, so the evaluation can also run without adding
    // a code to the macro.
    record('=');
    pressEquals();
}

void CalculatorEngine::pressEquals()
{
    // A display holding just the separator is no number. The key then changes nothing, and the
    // message appears only if the hook is set.
    if (m_display == std::string(1, m_separator)) {
        if (onError)
            onError("Error", "Value in display not valid!");
        return;
    }
    removeTrailingSeparator();
    m_operandText = m_display;

    // An operator with no operand after it is taken off the tape again: "12 + =" leaves "12" and
    // "= 12". A percent has written its own line already, so it is skipped here.
    if (!m_freshValue) {
        if (operatorLineIsLast())
            m_tape.deleteLast();
    } else if (!m_percentLogged) {
        if (operatorLineIsLast()) {
            const std::string line = m_tape.last() + " " + m_display;
            m_tape.deleteLast();
            // The comparison with the last line stops a result from being logged a second time as
            // an operand. After "9 Sqrt" the tape ends in "= 3", and "3" is not repeated.
            appendLine(line);
        } else if (m_tape.last() != "= " + m_display) {
            appendLine(m_display);
        }
    }
    // A tape count is never negative, so -1 marks that no operator line is open for an operand.
    m_openLineCount = -1;

    EvaluatePending();
    m_exponentEntry = false;
    m_operand = 0;
    m_operandEntered = false;
    m_pendingOp = '=';
    // The flag suppresses one result line and is set again below. "5.5 Perm 2 =" ends its tape
    // with the error text, while a division by zero still writes "= ERROR".
    if (m_showResultLine)
        appendLine("= " + m_display);
    // The result counts as a fresh value, so an operator pressed next logs it as its first
    // operand.
    m_freshValue = true;
    m_showResultLine = true;
    m_percentValue = 0;
    m_percentLogged = false;
}

// ---- Functions -------------------------------------------------------------------------

void CalculatorEngine::functionKey(CalcFunction f)
{
    if (m_errorState)
        return;
    // The code is recorded before the function runs, so a function that ends in an error is part
    // of the macro as well.
    record(macroCode(f));
    ApplyFunction(f);
}

void CalculatorEngine::ApplyFunction(CalcFunction f)
{
    m_lastKey = ' ';
    removeTrailingSeparator();
    m_operandText = m_display;
    long double x = 0;
    // displayValue returns the last result at full precision while it is on the display. That is
    // why "2 Sqrt x2" comes back to 2.
    if (!displayValue(x)) {
        functionFault();
        return;
    }
    m_exponentEntry = false;

    long double r = 0;
    switch (f) {
    case CalcFunction::Reciprocal:
        // Division by zero reads the same whichever key divides: "ERROR" and the
        // error state, as 1 / 0 = gives.
        if (x == 0) {
            functionFault();
            return;
        }
        r = 1 / x;
        break;
    case CalcFunction::Square: r = x * x; break;
    case CalcFunction::SquareRoot:
        // The NAN is turned into the error by the common finiteness check after the switch.
        // Arguments outside a function's domain, such as 0.5 for ArcCosh, end there too.
        r = x < 0 ? NAN : std::sqrt(x);
        break;
    case CalcFunction::Ln:
    case CalcFunction::Log:
        if (x <= 0) {
            functionFault();
            return;
        }
        if (f == CalcFunction::Ln) {
            r = std::log(x);
        } else {
            r = std::log10(x);
            // Whole powers of ten give their exponent exactly (Log 1000 = 3).
            const long double k = std::nearbyint(r);
            if (std::pow(10.0L, k) == x)
                r = k;
        }
        break;
    case CalcFunction::Sin: r = sineIn(x, m_angleMode); break;
    case CalcFunction::Sinh: r = std::sinh(x); break;
    case CalcFunction::Cos: r = cosineIn(x, m_angleMode); break;
    case CalcFunction::Cosh: r = std::cosh(x); break;
    case CalcFunction::Tan: r = tangentIn(x, m_angleMode); break;
    case CalcFunction::Tanh: r = std::tanh(x); break;
    case CalcFunction::Abs: r = std::fabs(x); break;
    case CalcFunction::Factorial:
        if (factorial(x, r) != CountStatus::Ok) {
            functionFault();
            return;
        }
        break;
    case CalcFunction::ArcSin: r = arcSineIn(x, m_angleMode); break;
    case CalcFunction::ArcSinh: r = std::asinh(x); break;
    case CalcFunction::ArcCos: r = arcCosineIn(x, m_angleMode); break;
    case CalcFunction::ArcCosh: r = std::acosh(x); break;
    case CalcFunction::ArcTan: r = arcTangentIn(x, m_angleMode); break;
    case CalcFunction::ArcTanh: r = std::atanh(x); break;
    // Percent passes x on unchanged, so m_operand still holds 10 for "10 %" and EvaluatePending
    // can match it against the stored 0.1.
    case CalcFunction::Percent: r = x; break;
    case CalcFunction::InvLog: r = RaiseToPower(10, x); break;
    case CalcFunction::InvLn: r = std::exp(x); break;
    }
    if (!std::isfinite(r)) {
        functionFault();
        return;
    }

    if (f == CalcFunction::Percent) {
        // For "200 + 10 %" the base becomes the accumulator, 200, and the percent value 0.1. If a
        // percent is already in force, its value serves as the new base.
        m_percentBase = m_percentValue != 0 ? m_percentValue : m_accumulator;
        m_percentValue = x / 100;
    } else {
        m_lastResult = r;
        // A function acts on the entry: with an operation pending its result is
        // the second operand, otherwise it is the running result.
        if (m_pendingOp == '=')
            m_accumulator = r;
        else
            m_operandEntered = true;
    }
    m_operand = r;
    ShowValue(f == CalcFunction::Percent ? m_percentValue : r);
    if (m_errorState)
        return;
    // While a percent is in force the accumulator follows its base. This comes after the error
    // check, so a failed display leaves it alone.
    if (m_percentValue != 0)
        m_accumulator = m_percentBase;

    if (m_freshValue) {
        if (f == CalcFunction::Percent) {
            appendLine(formatGeneral(m_percentValue, 15, m_separator) + "%");
        } else {
            // A function leaves two lines, such as "Sqrt(9)" and "= 3". The second uses the
            // display text exactly, because pressEquals compares against it.
            appendLine(functionLine(f, m_operandText));
            appendLine("= " + m_display);
        }
    }
    // Set even when nothing was written above, so the next operator or "=" does not log the
    // percent as an ordinary operand.
    if (f == CalcFunction::Percent)
        m_percentLogged = true;
    m_entry = "0";
}

} // namespace velmar

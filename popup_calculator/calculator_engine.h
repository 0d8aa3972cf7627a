#pragma once
// The pop-up calculator's engine: an immediate-execution calculator. Each binary
// operator key first evaluates the operation already pending and then becomes the
// new pending operation; one-operand functions act at once on the number shown.
// Every value is an 80-bit extended number.
//
// The engine keeps the display text, writes a running log of the calculation to
// a tape (append, count, read the last line, delete the last line), and holds
// the three display modes (Sci, Fin, Dec), the angle mode, the percent rules,
// the error state, the eleven memory registers with their store and recall
// selections, and the keystroke macro. The window only maps its keys onto the
// calls below and shows display() after each.
//
// Plain C++: no widgets. Message boxes and the beep are asked for through the
// two hooks.

#include "popup_calculator/calculator_math.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace velmar {

// The tape the engine writes to. Lines are UTF-8.
class CalculatorTape {
public:
    virtual ~CalculatorTape() = default;
    virtual void append(const std::string &line) = 0;
    virtual int count() const = 0;
    // The last line; empty when the tape is empty.
    virtual std::string last() const = 0;
    // Removes the last line; nothing when the tape is empty.
    virtual void deleteLast() = 0;
    virtual void clear() = 0;
};

// A tape held in memory (tests, and whoever needs the lines without a window).
class LineTape : public CalculatorTape {
public:
    void append(const std::string &line) override { lines.push_back(line); }
    int count() const override { return static_cast<int>(lines.size()); }
    std::string last() const override { return lines.empty() ? std::string() : lines.back(); }
    void deleteLast() override
    {
        if (!lines.empty())
            lines.pop_back();
    }
    void clear() override { lines.clear(); }

    std::vector<std::string> lines;
};

enum class DisplayMode { Sci, Fin, Dec };

// "Sci", "Fin", "Dec", as the mode key shows them and custom.ini keeps them.
const char *displayModeName(DisplayMode mode);
// The mode of a name ("Sci" for anything unknown).
DisplayMode displayModeFromName(const std::string &name);
// "Deg", "Rad", "Gra": the captions of the angle key.
const char *angleModeCaption(AngleMode mode);

// The one-operand keys, numbered as the calculator's function kinds.
enum class CalcFunction {
    Reciprocal = 1,
    Square,
    SquareRoot,
    Ln,
    Log,
    Sin,
    Sinh,
    Cos,
    Cosh,
    Tan,
    Tanh,
    Abs,
    Factorial,
    ArcSin,
    ArcSinh,
    ArcCos,
    ArcCosh,
    ArcTan,
    ArcTanh,
    Percent,
    InvLog,
    InvLn,
};

// The code a macro records for a function key ("a" for 1/x ... "z" for Log).
char macroCode(CalcFunction f);

// The 23-character exponent form in which sums and differences of registers and
// the macro constant are stored: sign or blank, one digit, the separator, 14
// digits, "E", sign, four exponent digits (" 8.00000000000000E+0000"). Empty when
// the value is not finite.
std::string registerExponentForm(long double value, char separator);

class CalculatorEngine {
public:
    static constexpr int RegisterCount = 11;     // 0 to 9, and 10 the macro constant
    static constexpr int MacroRegister = 10;
    static constexpr int MacroCapacity = 50;
    static constexpr std::size_t MaxTextLength = 80;   // entry and register texts

    // Binary operators as they are pending: '+', '-', '*', '/', 'h' hypotenuse,
    // 'p' x^y, 'r' y-th root, 'q' permutations, 's' combinations; '=' none.
    static constexpr char Hypot = 'h';
    static constexpr char Power = 'p';
    static constexpr char Root = 'r';
    static constexpr char Perm = 'q';
    static constexpr char Comb = 's';
    // The four keys of plain arithmetic among them.
    static constexpr bool isArithmetic(char op) { return op == '+' || op == '-' || op == '*' || op == '/'; }

    explicit CalculatorEngine(CalculatorTape &tape, char separator = '.');

    // Error boxes (title, text) and the beep.
    std::function<void(const std::string &title, const std::string &text)> onError;
    std::function<void()> onBeep;

    // ---- Keys -----------------------------------------------------------------
    void digitKey(char digit);               // '0' to '9'
    void separatorKey();                     // the decimal separator
    void operatorKey(char op);               // see the operator codes above
    void equalsKey();
    void functionKey(CalcFunction f);
    void clearKey();                         // CE/C
    void backspaceKey();                     // erase the last digit
    void signKey();                          // +/-
    void piKey();
    void exponentKey(bool negative);         // E+ / E-
    void storeKey();                         // Sto: the next digit names the register
    void recallKey();                        // Rec
    void memoryKey();                        // M: register 0 := display
    void memoryRecallKey();                  // MR
    void macroRecordKey();                   // rM
    void macroPlayKey();                     // pM
    void cycleDisplayMode();                 // Sci -> Fin -> Dec -> Sci
    void cycleAngleMode();                   // Deg -> Rad -> Gra -> Deg

    // ---- The window's events -----------------------------------------------------
    // All Clear; `writeTape` false when the window is shown.
    void allClear(bool writeTape);
    // Activation: the store and recall selections end; the next value and result
    // are written to the tape.
    void activate();
    // A value handed over from the Calculation window: shown in the general format
    // and taken as the accumulator.
    void receiveValue(long double value);
    void setDisplayMode(DisplayMode mode);
    void setSeparator(char separator);

    // ---- State ----------------------------------------------------------------------
    const std::string &display() const { return m_display; }
    // The number the display shows, at full precision when it is the last result;
    // false when the display is no number.
    bool displayValue(long double &value) const;
    bool errorState() const { return m_errorState; }
    DisplayMode displayMode() const { return m_mode; }
    AngleMode angleMode() const { return m_angleMode; }
    char separator() const { return m_separator; }
    long double accumulator() const { return m_accumulator; }
    long double operand() const { return m_operand; }
    char pendingOp() const { return m_pendingOp; }

    const std::string &registerText(int index) const { return m_registers.at(static_cast<std::size_t>(index)); }
    // Sets a register's text, cut to 80 characters.
    void setRegisterText(int index, const std::string &text);
    bool selectionPending() const { return m_selection != Selection::None; }

    bool macroRecording() const { return m_recording; }
    const std::vector<char> &macroCodes() const { return m_macro; }

private:
    enum class Selection { None, Store, StoreAdd, StoreSubtract, Recall, MacroConstant };

    void EnterDigit(char c);                 // '\0': no character
    void decimalEntry(char c);
    void consumeSelection(char c);
    void recallRegister(int index);
    void ShowValue(long double x);
    std::string format(long double x) const;
    bool parse(const std::string &text, long double &value) const;
    void EvaluatePending();
    void ApplyFunction(CalcFunction f);
    void pressEquals();
    void playCode(char code);
    void record(char code);
    void fault();                           // "ERROR" on the display, error state
    void functionFault();                   // the same, and "ERROR" on the tape
    void errorLine(const char *text);
    void conversionError(const std::string &text);
    void removeTrailingSeparator();

    // Tape writes; the operator line stays open for its operand until anything
    // else is written.
    void appendLine(const std::string &line);
    void appendOperatorLine(const std::string &line);
    bool operatorLineIsLast() const;

    CalculatorTape &m_tape;
    char m_separator;

    long double m_accumulator = 0;
    long double m_operand = 0;
    char m_pendingOp = '=';
    bool m_operandEntered = false;
    std::string m_entry = "0";
    std::string m_display = "0";
    bool m_errorState = false;
    DisplayMode m_mode = DisplayMode::Sci;
    AngleMode m_angleMode = AngleMode::Deg;

    long double m_percentValue = 0;
    long double m_percentBase = 0;
    long double m_lastResult = 0;
    std::string m_operandText;
    char m_lastKey = ' ';
    bool m_freshValue = false;
    bool m_showResultLine = true;
    bool m_percentLogged = false;
    bool m_exponentEntry = false;
    bool m_clearPending = false;

    std::array<std::string, RegisterCount> m_registers;
    Selection m_selection = Selection::None;

    std::vector<char> m_macro;
    bool m_recording = false;

    std::string m_openLine;
    int m_openLineCount = -1;
};

} // namespace velmar

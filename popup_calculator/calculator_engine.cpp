#include "popup_calculator/calculator_engine.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar {

namespace {

constexpr long double PiValue = 3.141592653589793238462643383279502884L;

const char *const ErrorText = "ERROR";
const char *const ApplicationTitle = "Velmar";

bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

std::string trimLeft(const std::string &s)
{
    const std::size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

} // namespace

// ---- Names and forms --------------------------------------------------------------

const char *displayModeName(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Fin: return "Fin";
    case DisplayMode::Dec: return "Dec";
    case DisplayMode::Sci: break;
    }
    return "Sci";
}

DisplayMode displayModeFromName(const std::string &name)
{
    if (name == "Fin")
        return DisplayMode::Fin;
    if (name == "Dec")
        return DisplayMode::Dec;
    return DisplayMode::Sci;
}

const char *angleModeCaption(AngleMode mode)
{
    switch (mode) {
    case AngleMode::Rad: return "Rad";
    case AngleMode::Gra: return "Gra";
    case AngleMode::Deg: break;
    }
    return "Deg";
}

char macroCode(CalcFunction f)
{
    const int kind = static_cast<int>(f);
    switch (f) {
    case CalcFunction::Log: return 'z';
    case CalcFunction::Percent: return 'u';
    case CalcFunction::InvLog: return 'y';
    case CalcFunction::InvLn: return 'x';
    default: break;
    }
    return static_cast<char>('a' + kind - 1);
}

std::string registerExponentForm(long double value, char separator)
{
    // The 15 significant digits of the general form, taken apart.
    const std::string g = formatGeneral(value, 15, '.');
    if (g.empty())
        return std::string();
    bool negative = false;
    std::string text = g;
    if (text[0] == '-') {
        negative = true;
        text.erase(0, 1);
    }
    int exponent = 0;
    const std::size_t e = text.find('E');
    if (e != std::string::npos) {
        exponent = std::stoi(text.substr(e + 1));
        text.resize(e);
    }
    std::size_t point = text.find('.');
    if (point == std::string::npos)
        point = text.size();
    else
        text.erase(point, 1);
    // text holds the digits; the value is 0.text x 10^(point + exponent).
    const std::size_t firstDigit = text.find_first_not_of('0');
    std::string digits;
    int scientific = 0;
    if (firstDigit != std::string::npos) {
        digits = text.substr(firstDigit);
        scientific = static_cast<int>(point) - static_cast<int>(firstDigit) - 1 + exponent;
    }
    digits.resize(15, '0');

    std::string out(1, negative ? '-' : ' ');
    out += digits[0];
    out += separator;
    out.append(digits, 1, std::string::npos);
    out += 'E';
    out += scientific < 0 ? '-' : '+';
    std::string ed = std::to_string(scientific < 0 ? -scientific : scientific);
    if (ed.size() < 4)
        ed.insert(0, 4 - ed.size(), '0');
    out += ed;
    return out;
}

// ---- Engine --------------------------------------------------------------------------

CalculatorEngine::CalculatorEngine(CalculatorTape &tape, char separator)
    : m_tape(tape)
    , m_separator(separator)
{
    m_registers.fill("0");
}

void CalculatorEngine::setSeparator(char separator)
{
    m_separator = separator;
}

void CalculatorEngine::setRegisterText(int index, const std::string &text)
{
    if (index < 0 || index >= RegisterCount)
        return;
    m_registers[static_cast<std::size_t>(index)] = text.substr(0, MaxTextLength);
}

std::string CalculatorEngine::format(long double x) const
{
    if (m_mode == DisplayMode::Sci)
        return formatGeneral(x, 15, m_separator);
    return formatFieldValue(x, 2, m_separator);
}

bool CalculatorEngine::parse(const std::string &text, long double &value) const
{
    return parseNumber(text, m_separator, value) == ParseStatus::Ok && std::isfinite(value);
}

bool CalculatorEngine::displayValue(long double &value) const
{
    if (m_errorState)
        return false;
    if (m_lastResult != 0 && format(m_lastResult) == m_display) {
        value = m_lastResult;
        return true;
    }
    return parse(m_display, value);
}

void CalculatorEngine::fault()
{
    m_display = ErrorText;
    m_errorState = true;
}

void CalculatorEngine::functionFault()
{
    fault();
    appendLine(ErrorText);
    m_freshValue = false;
}

void CalculatorEngine::errorLine(const char *text)
{
    appendLine(text);
    m_showResultLine = false;
    m_entry = "0";
}

void CalculatorEngine::conversionError(const std::string &text)
{
    if (onError)
        onError(ApplicationTitle, "'" + text + "' is not a valid floating point value");
}

void CalculatorEngine::removeTrailingSeparator()
{
    if (!m_display.empty() && m_display.back() == m_separator)
        m_display.pop_back();
}

void CalculatorEngine::appendLine(const std::string &line)
{
    m_tape.append(line);
    m_openLineCount = -1;
}

void CalculatorEngine::appendOperatorLine(const std::string &line)
{
    m_tape.append(line);
    m_openLine = line;
    m_openLineCount = m_tape.count();
}

bool CalculatorEngine::operatorLineIsLast() const
{
    return m_openLineCount >= 0 && m_tape.count() == m_openLineCount && m_tape.last() == m_openLine;
}

void CalculatorEngine::record(char code)
{
    if (!m_recording)
        return;
    if (static_cast<int>(m_macro.size()) >= MacroCapacity) {
        // The code places are full: the recording ends here.
        m_recording = false;
        if (onBeep)
            onBeep();
        return;
    }
    m_macro.push_back(code);
}

// ---- Display ---------------------------------------------------------------------

void CalculatorEngine::ShowValue(long double x)
{
    // A display in exponent form ("1.23456789012346E28") takes no echoed "0" or
    // separator: appended, they would make it another number ("...E280").
    const bool exponentForm = m_display.find('E') != std::string::npos;
    if ((m_lastKey != m_separator && m_lastKey != '0') || exponentForm) {
        if (!m_exponentEntry) {
            const std::string text = format(x);
            if (text.empty()) {
                fault();
                return;
            }
            m_display = trimLeft(text);
            m_entry = trimLeft(m_entry);
        } else if (m_lastKey != ' ' && m_lastKey != '\0') {
            m_display += m_lastKey;
        }
    } else if (m_operandEntered) {
        // Echo the separator and the zeros after it while a number is typed.
        const std::string zeroPoint = std::string("0") + m_separator;
        if (m_display != "0" && (m_display != zeroPoint || m_lastKey == '0')) {
            if (!(m_mode == DisplayMode::Dec && m_lastKey == '0'))
                m_display += m_lastKey;
        }
    } else {
        m_display = std::string(1, m_lastKey);
        if (m_lastKey == m_separator)
            m_display = std::string("0") + m_separator;
    }
}

// ---- Entry ------------------------------------------------------------------------

void CalculatorEngine::digitKey(char digit)
{
    if (!isDigitChar(digit))
        return;
    EnterDigit(digit);
    if (!m_errorState)
        m_freshValue = true;
}

void CalculatorEngine::separatorKey()
{
    if (m_errorState || m_mode == DisplayMode::Dec)
        return;   // Dec mode places the point itself
    if (m_selection != Selection::None) {
        EnterDigit(m_separator);   // no register: the selection ends
        return;
    }
    if (m_exponentEntry)
        return;
    if (m_entry.find(m_separator) == std::string::npos) {
        EnterDigit(m_separator);
        if (!m_errorState)
            m_freshValue = true;
    }
    if (m_display == "0")
        m_display = std::string("0") + m_separator;
}

void CalculatorEngine::EnterDigit(char c)
{
    m_lastResult = 0;
    m_clearPending = false;
    if (m_errorState)
        return;
    if (c != '\0')
        record(c);
    // A pending register selection takes the digit as the register number.
    if (m_selection != Selection::None) {
        consumeSelection(c);
        return;
    }
    m_lastKey = m_mode == DisplayMode::Fin ? '\0' : c;
    if (c == '\0')
        return;
    if (m_display == "0" && c == '0') {
        // Leading zeros are ignored, but a 0 typed as the operand of a pending
        // operation is that operand (0 / 0 is an error, 0 Comb 0 is 1), not the
        // 0 the display happened to show.
        if (!m_operandEntered && !m_exponentEntry) {
            m_entry = "0";
            m_operand = 0;
            m_operandEntered = true;
            m_percentBase = 0;
        }
        return;
    }

    long double value = 0;
    if (!m_exponentEntry) {
        if (m_entry.size() >= MaxTextLength)
            return;
        if (m_mode == DisplayMode::Dec) {
            decimalEntry(c);
            m_display = m_entry;
        } else {
            m_entry += c;
        }
        if (m_mode != DisplayMode::Sci) {
            const std::size_t point = m_entry.find(m_separator);
            if (point != std::string::npos && m_entry.size() > point + 3)
                m_entry.resize(point + 3);
        }
        if (!parse(m_entry, value)) {
            fault();
            return;
        }
        ShowValue(value);
    } else {
        if (!isDigitChar(c) || m_display.size() >= MaxTextLength)
            return;
        m_entry = m_display + c;
        if (!parse(m_entry, value)) {
            fault();   // an exponent beyond the extended range
            return;
        }
        ShowValue(value);
    }
    if (m_errorState)
        return;
    m_operand = value;
    m_operandEntered = true;
    m_percentBase = value;
}

// Dec mode: each digit comes in at the right, with the point two places from the
// end (typing 5, 7, 3 gives 0.05, 0.57, 5.73).
void CalculatorEngine::decimalEntry(char c)
{
    std::string text = trimLeft(m_entry);
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    if (text.empty() || text == "0") {
        text = std::string("0") + m_separator + "0" + c;
    } else {
        const std::size_t point = text.find(m_separator);
        text += c;
        if (point != std::string::npos)
            text.erase(point, 1);
        if (text.size() >= 2 && text[0] == '0' && text[1] == '0')
            text.erase(0, 1);
        if (text.size() < 2)
            text.insert(0, 2 - text.size(), '0');
        text.insert(text.size() - 2, 1, m_separator);
        if (text.size() >= 2 && text[0] == '0' && text[1] != m_separator)
            text.erase(0, 1);
    }
    m_entry = sign + text;
}

// ---- Registers ------------------------------------------------------------------------

void CalculatorEngine::storeKey()
{
    if (!m_errorState)
        m_selection = Selection::Store;
}

void CalculatorEngine::recallKey()
{
    if (!m_errorState)
        m_selection = Selection::Recall;
}

void CalculatorEngine::consumeSelection(char c)
{
    const Selection selection = m_selection;
    m_selection = Selection::None;
    int index = -1;
    if (isDigitChar(c))
        index = c - '0';
    else if (selection == Selection::MacroConstant && c == '\0')
        index = MacroRegister;
    if (index < 0)
        return;   // not a register number: the selection ends

    switch (selection) {
    case Selection::Store:
        setRegisterText(index, m_display);
        break;
    case Selection::StoreAdd:
    case Selection::StoreSubtract: {
        long double m = 0;
        long double v = 0;
        if (!parse(m_registers[static_cast<std::size_t>(index)], m)) {
            conversionError(m_registers[static_cast<std::size_t>(index)]);
            break;
        }
        if (!displayValue(v)) {
            conversionError(m_display);
            break;
        }
        const long double r = selection == Selection::StoreAdd ? m + v : m - v;
        if (!std::isfinite(r)) {
            if (onError)
                onError(ApplicationTitle, "Floating point overflow.");
            break;
        }
        setRegisterText(index, registerExponentForm(r, m_separator));
        appendLine("Mem " + std::to_string(index) + " = " + formatGeneral(r, 15, m_separator));
        break;
    }
    case Selection::Recall:
        recallRegister(index);
        break;
    case Selection::MacroConstant: {
        long double v = 0;
        if (!displayValue(v)) {
            conversionError(m_display);
            break;
        }
        setRegisterText(MacroRegister, registerExponentForm(v, m_separator));
        break;
    }
    case Selection::None:
        break;
    }
}

void CalculatorEngine::recallRegister(int index)
{
    m_lastKey = ' ';
    const std::string &text = m_registers[static_cast<std::size_t>(index)];
    long double value = 0;
    if (!parse(text, value)) {
        conversionError(text);
        return;
    }
    m_exponentEntry = false;
    ShowValue(value);
    if (m_errorState)
        return;
    // Digits typed next continue the number as it is shown.
    m_entry = m_display;
    m_operand = value;
    m_operandEntered = true;
    m_lastResult = value;
}

void CalculatorEngine::memoryKey()
{
    setRegisterText(0, m_display);
    appendLine("Mem 0 = " + m_display);
}

void CalculatorEngine::memoryRecallKey()
{
    recallRegister(0);
    m_freshValue = true;
}

// ---- Macro --------------------------------------------------------------------------

void CalculatorEngine::macroRecordKey()
{
    if (!m_errorState) {
        // The display value becomes the macro constant, register 10.
        m_selection = Selection::MacroConstant;
        EnterDigit('\0');
    }
    if (!m_recording) {
        m_recording = true;
        m_macro.clear();
    } else {
        m_recording = false;
    }
}

void CalculatorEngine::macroPlayKey()
{
    if (m_errorState)
        return;
    if (m_macro.size() == 1) {
        recallRegister(MacroRegister);
        m_freshValue = true;
        return;
    }
    const std::vector<char> codes = m_macro;   // playing may record
    for (char code : codes)
        playCode(code);
}

void CalculatorEngine::playCode(char code)
{
    if (code == '=') {
        equalsKey();
    } else if ((code >= 'a' && code <= 's') || code == 'z') {
        functionKey(code == 'z' ? CalcFunction::Log : static_cast<CalcFunction>(code - 'a' + 1));
    } else if (code == 'u') {
        functionKey(CalcFunction::Percent);
    } else if (code == 'x') {
        functionKey(CalcFunction::InvLn);
    } else if (code == 'y') {
        functionKey(CalcFunction::InvLog);
    } else if (code == 't') {
        piKey();
    } else if (code == 'v') {
        signKey();
    } else if (code == 'w') {
        operatorKey(Power);
    } else if (isDigitChar(code)) {
        digitKey(code);
    } else if (code == m_separator) {
        separatorKey();
    } else if (isArithmetic(code)) {
        operatorKey(code);
    }
}

// ---- Other keys ----------------------------------------------------------------------

void CalculatorEngine::allClear(bool writeTape)
{
    m_percentValue = 0;
    m_percentLogged = false;
    m_accumulator = 0;
    m_operand = 0;
    m_pendingOp = '=';
    m_entry = "0";
    m_display = "0";
    m_errorState = false;
    m_operandEntered = false;
    m_exponentEntry = false;
    m_lastKey = ' ';
    if (writeTape)
        appendLine("All Clear");
    m_lastResult = 0;
}

void CalculatorEngine::clearKey()
{
    if (m_clearPending || m_errorState) {
        allClear(true);
        return;
    }
    // Clear Entry: the pending operation stays.
    m_exponentEntry = false;
    m_lastKey = ' ';
    m_clearPending = true;
    m_entry = "0";
    m_display = "0";
    m_operand = 0;
    m_operandEntered = true;
    appendLine("Clear Entry");
    m_lastResult = 0;
}

void CalculatorEngine::backspaceKey()
{
    if (m_errorState)
        return;
    if (m_entry.size() < 2) {
        m_operand = 0;
        m_entry = "0";
        m_display = "0";
        return;
    }
    std::string d = m_display;
    if (!d.empty())
        d.pop_back();
    if (m_mode == DisplayMode::Dec && d.find(m_separator) != std::string::npos) {
        // The point moves one place to the left: 5.73 becomes 0.57.
        std::string sign;
        if (!d.empty() && d[0] == '-') {
            sign = "-";
            d.erase(0, 1);
        }
        d.erase(d.find(m_separator), 1);
        if (d.size() < 2)
            d.insert(0, 2 - d.size(), '0');
        d.insert(d.size() - 2, 1, m_separator);
        if (d[0] == m_separator)
            d.insert(0, 1, '0');
        d = sign + d;
    }
    long double value = 0;
    if (d.empty() || !parse(d, value)) {
        d = "0";
        value = 0;
    }
    m_display = d;
    m_operand = value;
    m_entry = d;
    if (d.find('E') == std::string::npos)
        m_exponentEntry = false;
}

void CalculatorEngine::signKey()
{
    if (m_errorState)
        return;
    record('v');
    long double value = 0;
    if (!displayValue(value))
        return;
    m_lastKey = ' ';
    // The sign goes onto the number as shown, so digits typed next keep it.
    std::string text = m_display;
    if (text != "0") {
        if (!text.empty() && text[0] == '-')
            text.erase(0, 1);
        else
            text.insert(0, 1, '-');
    }
    if (m_lastResult != 0 && value == m_lastResult)
        m_lastResult = -value;
    m_display = text;
    m_entry = text;
    m_operand = -value;
    m_operandEntered = true;
}

void CalculatorEngine::piKey()
{
    if (m_errorState)
        return;
    record('t');
    m_lastKey = ' ';
    m_exponentEntry = false;
    m_operand = PiValue;
    ShowValue(PiValue);
    m_lastResult = PiValue;
    m_entry = "0";
    m_operandEntered = true;
    m_freshValue = true;
}

void CalculatorEngine::exponentKey(bool negative)
{
    if (m_errorState || m_mode != DisplayMode::Sci || m_exponentEntry)
        return;
    m_exponentEntry = true;
    m_display += negative ? "E-" : "E+";
}

// ---- Modes -----------------------------------------------------------------------------

void CalculatorEngine::setDisplayMode(DisplayMode mode)
{
    m_mode = mode;
}

void CalculatorEngine::cycleDisplayMode()
{
    const std::string zero2 = std::string("0") + m_separator + "00";
    switch (m_mode) {
    case DisplayMode::Sci:
        m_mode = DisplayMode::Fin;
        m_display = zero2;
        break;
    case DisplayMode::Fin:
        m_mode = DisplayMode::Dec;
        m_display = zero2;
        break;
    case DisplayMode::Dec:
        m_mode = DisplayMode::Sci;
        m_display = "0";
        break;
    }
    m_exponentEntry = false;
    // A pending operation is evaluated and shown in the new format.
    if (!m_errorState)
        pressEquals();
    m_tape.clear();
    m_openLineCount = -1;
}

void CalculatorEngine::cycleAngleMode()
{
    long double factor = 1;
    switch (m_angleMode) {
    case AngleMode::Deg:
        m_angleMode = AngleMode::Rad;
        factor = PiValue / 180;
        break;
    case AngleMode::Rad:
        m_angleMode = AngleMode::Gra;
        factor = 200 / PiValue;
        break;
    case AngleMode::Gra:
        m_angleMode = AngleMode::Deg;
        factor = 180.0L / 200.0L;
        break;
    }
    long double value = 0;
    if (!displayValue(value))
        return;
    // The value shown is converted, and so is the number it stands for.
    const long double r = value * factor;
    if (!std::isfinite(r)) {
        fault();
        return;
    }
    m_display = formatGeneral(r, 15, m_separator);
    m_exponentEntry = false;
    m_lastKey = ' ';
    if (m_operandEntered)
        m_operand = r;
    else
        m_accumulator = r;
    m_lastResult = r;
}

void CalculatorEngine::activate()
{
    m_selection = Selection::None;
    m_freshValue = true;
    m_showResultLine = true;
}

void CalculatorEngine::receiveValue(long double value)
{
    const std::string text = formatGeneral(value, 15, m_separator);
    if (text.empty())
        return;
    m_errorState = false;
    m_display = text;
    m_accumulator = value;
    m_lastResult = value;
    m_pendingOp = '=';
    m_operand = 0;
    m_operandEntered = false;
    m_exponentEntry = false;
    m_lastKey = ' ';
    m_entry = "0";
}

} // namespace velmar

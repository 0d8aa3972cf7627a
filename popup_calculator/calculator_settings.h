#pragma once
// The calculator's keys in custom.ini: its memory registers, tape and display
// settings, the currency list it keeps for the currency windows, and the rule of
// the memory editor's fields.

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

namespace velmar {

inline const QString MemorySection = QStringLiteral("Calculator Memory");
inline constexpr int CalculatorRegisterCount = 11;

// "Memory Loc. " followed by the register number.
QString registerKey(int index);

using RegisterTexts = std::array<QString, CalculatorRegisterCount>;

// All eleven registers, "0" where a key is missing.
RegisterTexts readRegisters(const QString &iniPath);
// Writes registers first to last (inclusive). Throws IniWriteError.
void writeRegisters(const QString &iniPath, const RegisterTexts &registers, int first = 0,
                    int last = CalculatorRegisterCount - 1);

struct CalculatorPreferences {
    bool showTape = true;       // [Tape] ShowTape
    bool rightJustify = true;   // [Tape] RightJustify
    QString display = QStringLiteral("Sci");   // [PlaceFormat] Display: "Sci", "Fin" or "Dec"
};

CalculatorPreferences readCalculatorPreferences(const QString &iniPath);
// Writes the preferences and [Hints] HintOn. Throws IniWriteError.
void writeCalculatorPreferences(const QString &iniPath, const CalculatorPreferences &preferences, bool hintOn);

// The currency list of section "Currency Factors": for n = 0 to 49 the name under
// key n and the factor under key n + "Fact" (default "1"), the factor's "." and
// "," turned into the user's separator; positions without a name are skipped.
struct CurrencyLists {
    QStringList names;
    QStringList factors;
};
CurrencyLists loadCurrencyLists(const QString &iniPath, QChar separator);

// The memory editor's fields take Ctrl+C, Backspace, Ctrl+V, Ctrl+X, "+", "-",
// the digits, "E", "e" and the user's separator; every other typed character is
// discarded.
bool memoryFieldAccepts(QChar c, QChar separator);

} // namespace velmar

#include "popup_calculator/calculator_settings.h"

#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace velmar {
namespace {

TEST(CalculatorSettings, RegistersDefaultToZeroAndRoundTrip)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("custom.ini");
    RegisterTexts r = readRegisters(ini);
    for (const QString &t : r)
        EXPECT_EQ(t, "0");
    r[3] = " 7.00000000000000E+0000";
    r[10] = "2";
    writeRegisters(ini, r);
    // Values read back without their surrounding blanks, as from any settings file.
    EXPECT_EQ(IniFile(ini).readString("Calculator Memory", "Memory Loc. 3", ""), "7.00000000000000E+0000");
    r[3] = "7.00000000000000E+0000";
    EXPECT_EQ(readRegisters(ini), r);

    // Writing 0 to 9 leaves register 10 alone.
    RegisterTexts cleared;
    cleared.fill("0");
    writeRegisters(ini, cleared, 0, 9);
    EXPECT_EQ(readRegisters(ini)[10], "2");
}

TEST(CalculatorSettings, PreferencesAndHints)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("custom.ini");
    CalculatorPreferences p = readCalculatorPreferences(ini);
    EXPECT_TRUE(p.showTape);
    EXPECT_TRUE(p.rightJustify);
    EXPECT_EQ(p.display, "Sci");
    p.showTape = false;
    p.display = "Dec";
    writeCalculatorPreferences(ini, p, true);
    const CalculatorPreferences back = readCalculatorPreferences(ini);
    EXPECT_FALSE(back.showTape);
    EXPECT_EQ(back.display, "Dec");
    EXPECT_TRUE(IniFile(ini).readBool("Hints", "HintOn", false));
}

TEST(CalculatorSettings, CurrencyListSkipsGapsAndFollowsTheSeparator)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("custom.ini");
    IniFile f(ini);
    f.writeString("Currency Factors", "0", "Euro");
    f.writeString("Currency Factors", "0Fact", "0.92");
    f.writeString("Currency Factors", "2", "Yen");
    f.writeString("Currency Factors", "2Fact", "151,5");
    f.writeString("Currency Factors", "5", "Franc");   // no factor: 1
    const CurrencyLists dot = loadCurrencyLists(ini, '.');
    EXPECT_EQ(dot.names, (QStringList{"Euro", "Yen", "Franc"}));
    EXPECT_EQ(dot.factors, (QStringList{"0.92", "151.5", "1"}));
    EXPECT_EQ(loadCurrencyLists(ini, ',').factors, (QStringList{"0,92", "151,5", "1"}));
}

TEST(CalculatorSettings, MemoryFieldsTakeNumberCharactersOnly)
{
    for (QChar c : QStringLiteral("0123456789+-Ee."))
        EXPECT_TRUE(memoryFieldAccepts(c, '.')) << c.toLatin1();
    for (char16_t control : {u'\x03', u'\x08', u'\x16', u'\x18'})
        EXPECT_TRUE(memoryFieldAccepts(QChar(control), QLatin1Char('.'))) << int(control);
    for (QChar c : QStringLiteral("aZx ,/\x01"))
        EXPECT_FALSE(memoryFieldAccepts(c, '.')) << int(c.unicode());
    EXPECT_TRUE(memoryFieldAccepts(',', ','));
    EXPECT_FALSE(memoryFieldAccepts('.', ','));
}

} // namespace
} // namespace velmar

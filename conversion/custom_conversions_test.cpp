#include "conversion/custom_conversions.h"
#include "conversion/conversion_state_testing.h"

#include "conversion/calculation.h"
#include "conversion/conversion_categories.h"
#include "core/file_locations.h"
#include "platform/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

// A program folder of its own, the entries of the run empty.
class CustomConversionsTest : public velmar::testing::ConversionFixture {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ConversionFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ProgramDir = dir.path() + QLatin1Char('/');
    }

    IniFile file() const { return IniFile(customConversionFile()); }
    void store(int n, const QString &from, const QString &factor, const QString &to)
    {
        IniFile f = file();
        f.writeString(customSectionName(n), "From", from);
        f.writeString(customSectionName(n), "Factor", factor);
        f.writeString(customSectionName(n), "To", to);
    }
};

} // namespace

TEST_F(CustomConversionsTest, TheFileIsVcustomIniBesideTheProgram)
{
    EXPECT_EQ(customConversionFile(), dir.path() + "/vcustom.ini");
    EXPECT_EQ(customSectionName(7), "Custom Conversion No. 7");
}

// Entries 3 and 7 only: the list reads From3, To3, From7, To7; To7 divides by factor 7.
TEST_F(CustomConversionsTest, SectionsThreeAndSevenOnly)
{
    store(3, "From3", "2.5", "To3");
    store(7, "From7", "8", "To7");
    loadCustomConversions();
    EXPECT_EQ(CustomStList, (QStringList{"From3", "To3", "From7", "To7"}));
    EXPECT_EQ(CustomIndex[0], 3);
    EXPECT_EQ(CustomIndex[1], 7);

    Calculation calc(CustomCategory, '.');
    calc.setFromItems(CustomStList);
    calc.chooseFromRow(3);   // To7
    ASSERT_EQ(calc.toItems(), QStringList{"From7"});
    calc.chooseToRow(0);
    FieldUpdate u = calc.convertFromField("16");
    EXPECT_EQ(calc.state().ConversionKind, 3);
    EXPECT_EQ(calc.state().FromFactor, 8.0L);
    EXPECT_EQ(u.otherText, "2.00000000000000");

    calc.chooseFromRow(0);   // From3: multiplies by 2.5
    calc.chooseToRow(0);
    u = calc.convertFromField("4");
    EXPECT_EQ(calc.state().ConversionKind, 2);
    EXPECT_EQ(u.otherText, "10.0000000000000");

    // Opening the category again lists each conversion once.
    loadCustomConversions();
    EXPECT_EQ(CustomStList.size(), 4);
}

TEST_F(CustomConversionsTest, SectionsWithoutFromAreNotListed)
{
    store(2, "", "3", "yard");
    store(5, "mile", "1.609344", "kilometer");
    CustomConversions[1] = {"kept", "1", "kept too"};
    loadCustomConversions();
    EXPECT_EQ(CustomStList, (QStringList{"mile", "kilometer"}));
    EXPECT_EQ(customEntry(2).from, "kept") << "an entry the file has no From for stays as it was";
    EXPECT_TRUE(customEntry(0).from.isEmpty());
    EXPECT_TRUE(customEntry(41).from.isEmpty());
}

TEST_F(CustomConversionsTest, TextsAreCutWhenStored)
{
    const QString longFrom(120, QLatin1Char('f'));
    const QString longFactor = QStringLiteral("1") + QString(59, QLatin1Char('0'));
    ASSERT_TRUE(saveCustomEntry(4, longFrom, longFactor, "to"));
    EXPECT_EQ(customEntry(4).from, longFrom.left(100));
    EXPECT_EQ(customEntry(4).factor.size(), 50);
    EXPECT_EQ(file().readString(customSectionName(4), "From", {}), longFrom.left(100));
    EXPECT_EQ(file().readString(customSectionName(4), "Factor", {}).size(), 50);

    // A hand-edited file is cut as it is read.
    store(9, QString(130, QLatin1Char('x')), "2", QString(101, QLatin1Char('y')));
    loadCustomConversions();
    EXPECT_EQ(customEntry(9).from.size(), 100);
    EXPECT_EQ(customEntry(9).to.size(), 100);
    EXPECT_EQ(CustomStList.at(2).size(), 100);
}

TEST_F(CustomConversionsTest, SavingAndDeleting)
{
    EXPECT_FALSE(saveCustomEntry(5, "from", "", "to")) << "a field is empty";
    EXPECT_FALSE(saveCustomEntry(0, "from", "1", "to"));
    EXPECT_FALSE(saveCustomEntry(41, "from", "1", "to"));
    EXPECT_FALSE(QFile::exists(customConversionFile()));

    store(1, "one", "1", "uno");
    ASSERT_TRUE(saveCustomEntry(5, "from", "3", "to", true));
    QFile f(customConversionFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(text.contains("[Custom Conversion No. 5]\nNumber=5\nFrom=from\nFactor=3\nTo=to")) << text.toStdString();
    EXPECT_EQ(file().readString(customSectionName(1), "From", {}), "one") << "other sections untouched";

    deleteCustomEntry(5);
    EXPECT_FALSE(file().sectionExists(customSectionName(5)));
    EXPECT_TRUE(customEntry(5).from.isEmpty());
    EXPECT_TRUE(file().sectionExists(customSectionName(1)));
}

// A factor the Calculation window could not read is never stored: it would stop
// every conversion of the entry with an error box.
TEST_F(CustomConversionsTest, AFactorThatIsNoNumberIsNotSaved)
{
    struct Case {
        const char *factor;
        bool usable;
    };
    const Case cases[] = {
        {"201.168", true}, {"-3", true},        {"+2.5", true},     {"1e5", true},    {"2.5E-3", true},
        {".5", true},      {"1,5", false},      {"-", false},       {"--5", false},   {"Velmar", false},
        {"1e5000", false}, {"-1e5000", false},  {"1.2.3", false},   {"e5", false},    {"", false},
        // 0 would convert nothing back; sizes beyond the Calculation window's
        // range of 1E450 would leave it either way.
        {"0", false},      {"-0.0", false},     {"0e9", false},     {"1e450", true},  {"-1e-450", true},
        {"1e451", false},  {"1e-451", false},   {"1e4932", false},  {"-1e4000", false},
        // An exponent not yet typed reads as no exponent, in the Calculation
        // window too.
        {"1e", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isUsableFactor(c.factor), c.usable) << '"' << c.factor << '"';
        EXPECT_EQ(saveCustomEntry(7, "from", c.factor, "to"), c.usable) << '"' << c.factor << '"';
        if (!c.usable) {
            EXPECT_TRUE(customEntry(7).factor.isEmpty() || isUsableFactor(customEntry(7).factor))
                << "the refused factor is not kept: " << c.factor;
        }
        deleteCustomEntry(7);
    }
    EXPECT_FALSE(file().sectionExists(customSectionName(7)));
    // The factor is judged as it is stored: cut to its 50 characters.
    EXPECT_FALSE(saveCustomEntry(8, "from", QString(45, QLatin1Char('1')) + "e5000", "to"));
    EXPECT_TRUE(saveCustomEntry(8, "from", QString(50, QLatin1Char('1')) + "x", "to"));
    EXPECT_EQ(customEntry(8).factor, QString(50, QLatin1Char('1')));
}

// Factors written into the file elsewhere that the window would have refused:
// 0, and one too large to show. Each is named in the message, in both
// directions no result is given, and nothing is divided by 0.
TEST_F(CustomConversionsTest, AStoredFactorOfZeroOrBeyondTheRangeIsNamed)
{
    store(1, "nothing", "0", "something");
    store(2, "huge", "1e4932", "tiny");
    loadCustomConversions();
    const ConversionFactors nothing{};
    const struct {
        int row;
        const char *message;
    } cases[] = {
        {0, "The conversion factor \"0\" is zero: a unit cannot be nothing of another, and nothing converts back. "
            "Enter a factor other than 0."},
        {1, "The conversion factor \"0\" is zero: a unit cannot be nothing of another, and nothing converts back. "
            "Enter a factor other than 0."},
        {2, "The conversion factor \"1e4932\" is too large for a conversion: its size must lie between 1E-450 and "
            "1E450."},
        {3, "The conversion factor \"1e4932\" is too large for a conversion: its size must lie between 1E-450 and "
            "1E450."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CustomToCalc(c.row, 0), nothing) << c.row;
        EXPECT_EQ(customRowProblem(c.row), c.message);
    }
    EXPECT_EQ(customFactorProblem("1e-4932"), "The conversion factor \"1e-4932\" is too small for a conversion: its "
                                              "size must lie between 1E-450 and 1E450.");
}

TEST_F(CustomConversionsTest, FactorFunctionWithoutAChoiceOrANumber)
{
    const ConversionFactors nothing{};
    // An empty list answers nothing.
    EXPECT_EQ(CustomToCalc(0, 0), nothing);

    store(1, "a", "2", "b");
    store(2, "c", "abc", "d");
    loadCustomConversions();
    EXPECT_EQ(CustomToCalc(-1, 0), nothing) << "no unit chosen converts nothing";
    EXPECT_EQ(CustomToCalc(4, 0), nothing) << "a row beyond the list";
    EXPECT_EQ(CustomToCalc(1, 0), (ConversionFactors{KindDivide, 2.0L, std::nullopt}));
    for (const int row : {-1, 0, 1, 4})
        EXPECT_TRUE(customRowProblem(row).isEmpty()) << row;

    // A factor that is no number: the message, no kind to compute with.
    const QString problem = "The conversion factor \"abc\" is not a number. Enter a number such as 201.168 or 2.5E-3.";
    EXPECT_EQ(CustomToCalc(2, 0), nothing);
    EXPECT_EQ(customRowProblem(2), problem);
    EXPECT_EQ(customRowProblem(3), problem);

    // In the window: no result, the message handed to the window with every
    // conversion from that unit, and the factor of the last good answer kept.
    Calculation calc(CustomCategory, '.');
    calc.setFromItems(CustomStList);
    calc.chooseFromRow(1);
    calc.chooseToRow(0);
    const FieldUpdate good = calc.convertFromField("3");
    EXPECT_TRUE(good.complete);
    EXPECT_TRUE(good.factorProblem.isEmpty());
    calc.chooseFromRow(2);
    calc.chooseToRow(0);
    const FieldUpdate u = calc.convertFromField("3");
    EXPECT_FALSE(u.complete);
    EXPECT_TRUE(u.otherText.isEmpty());
    EXPECT_EQ(u.factorProblem, problem);
    EXPECT_EQ(calc.convertFromField("").factorProblem, problem);
    EXPECT_EQ(calc.state().ConversionKind, 0);
    EXPECT_EQ(calc.state().FromFactor, 2.0L);
}


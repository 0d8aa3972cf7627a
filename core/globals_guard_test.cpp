#include "core/globals_guard_testing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <initializer_list>
#include <set>
#include <string>

using namespace velmar;
using velmar::testing::GlobalsGuard;
using velmar::testing::LogicGlobalsGuard;

namespace {

// The variables that the headers of Global declare (global.h and the QtCore
// headers it includes), read from their text beside this test. (Qt's regular
// expressions: libstdc++'s std::regex draws -Wmaybe-uninitialized warnings in
// the optimised sanitizer build.)
std::set<std::string> variablesOf(std::initializer_list<const char *> files)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^inline\s+(?!QColor\b)[\w:<>, ]+?\s+(\w+)\s*(=[^;]*|\{\})?;)"),
        QRegularExpression::MultilineOption);
    std::set<std::string> names;
    for (const char *file : files) {
        const QString header = QStringLiteral(VELMAR_DATA_DIR "/../core/") + QLatin1String(file);
        QFile in(header);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << header.toStdString();
        const QString source = QString::fromUtf8(in.readAll());
        for (QRegularExpressionMatchIterator it = declaration.globalMatch(source); it.hasNext();)
            names.insert(it.next().captured(1).toStdString());
    }
    return names;
}

// The variables of the central settings, made by their list.
std::set<std::string> centralSettingVariables()
{
    std::set<std::string> names;
#define NAME_OF_SETTING(type, variable, ...) names.insert(#variable);
#define NAME_OF_COLOUR(variable, defaultValue) names.insert(#variable);
#define NAME_OF_CUSTOM_COLOURS(variable) names.insert(#variable);
    VELMAR_CENTRAL_SETTINGS(NAME_OF_SETTING, NAME_OF_COLOUR, NAME_OF_CUSTOM_COLOURS)
#undef NAME_OF_SETTING
#undef NAME_OF_COLOUR
#undef NAME_OF_CUSTOM_COLOURS
    return names;
}

std::set<std::string> operator+(std::set<std::string> a, const std::set<std::string> &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

// A variable added to Global without being added to the guard would leak from one
// test into the next.
TEST(GlobalsGuardTest, KeepsEveryVariableOfGlobal)
{
    const std::set<std::string> declared =
        variablesOf({"global.h", "file_locations.h", "conversion_globals.h"}) + centralSettingVariables();
    ASSERT_GT(declared.size(), 80u) << "global.h was not read";
    GlobalsGuard guard;
    const std::set<std::string> kept(guard.globalNames().begin(), guard.globalNames().end());
    EXPECT_EQ(kept.size(), guard.globalNames().size()) << "a variable kept twice";
    EXPECT_EQ(kept, declared);

    // The logic's tests keep those of the headers without widgets.
    LogicGlobalsGuard logicGuard;
    const std::set<std::string> keptByLogic(logicGuard.globalNames().begin(), logicGuard.globalNames().end());
    EXPECT_EQ(keptByLogic, variablesOf({"file_locations.h", "conversion_globals.h"}) + centralSettingVariables());
}

TEST(GlobalsGuardTest, PutsBackWhatATestChanged)
{
    GlobalsGuard outer;
    DecimalPlaces = 15;
    WorkDir = QStringLiteral("/before/");
    CustomColors[3] = QStringLiteral("ColorD=FFFFFF");
    ValueToCalculation = 0;
    int ownState = 1;
    {
        GlobalsGuard guard;
        guard.keep(ownState);
        DecimalPlaces = 4;
        WorkDir = QStringLiteral("/during/");
        CustomColors[3] = QStringLiteral("ColorD=000000");
        ValueToCalculation = 0.3048L;
        ownState = 2;
    }
    EXPECT_EQ(DecimalPlaces, 15);
    EXPECT_EQ(WorkDir, QStringLiteral("/before/"));
    EXPECT_EQ(CustomColors[3], QStringLiteral("ColorD=FFFFFF"));
    EXPECT_EQ(ValueToCalculation, 0.0L);
    EXPECT_EQ(ownState, 1);
}

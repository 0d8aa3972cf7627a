#include "popup_calculator/button_help.h"

#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace velmar {
namespace {

TEST(ButtonHelp, TopicTextHasItsTitleAndFiftyLines)
{
    QTemporaryDir dir;
    const QString elp = dir.filePath("CALC.ELP");
    QFile f(elp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Sinh]\r\n1=First line\r\n3=Third line\r\n[HotKeys]\r\n1=J  x^y\r\n");
    f.close();

    const QStringList lines = helpTopicText(elp, "Sinh");
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[0], "*** Sinh ***");
    EXPECT_EQ(lines[1], "First line");
    EXPECT_EQ(lines[2], "");   // a missing key is an empty line
    EXPECT_EQ(lines[3], "Third line");

    const QStringList hot = hotKeysText(elp);
    EXPECT_EQ(hot[0], "*** Hot Keys ***");
    EXPECT_EQ(hot[1], "J  x^y");
}

TEST(ButtonHelp, MissingFileOrTopicGivesTheTitleAndEmptyLines)
{
    QTemporaryDir dir;
    const QStringList lines = helpTopicText(dir.filePath("CALC.ELP"), "Macro");
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[0], "*** Macro ***");
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].isEmpty());
}

TEST(ButtonHelp, ShippedFileHasEveryTopicTheProgramAsksFor)
{
    const QString elp = QStringLiteral(VELMAR_DATA_DIR "/CALC.ELP");
    ASSERT_TRUE(QFile::exists(elp));
    const QStringList topics = {
        "%", "+/-", "1/x", "=", "Absolute of x", "Add Currency", "Area", "CE/C", "CT", "Clr Mem", "Comb",
        "Copy", "Cos", "Cosh", "Currency", "Deg/Rad/Gra", "Display", "Dividend", "EE", "Edit", "Financial",
        "Help", "Hint", "Hypot", "Inflation", "Interest", "Inverse", "Inverse Ln", "Inverse Log", "Investment",
        "Ln", "Loans", "Log", "M", "Macro", "Perm", "Print", "Profit", "Rec", "Root", "Sin", "Sinh", "Sto",
        "Surface", "Tan", "Tanh", "Tape", "Trig", "Volume", "aCos", "aCosh", "aSin", "aSinh", "aTan", "aTanh",
        "n!", "pi", "square", "square root", "x^y", "HotKeys"};
    ASSERT_EQ(topics.size(), 61);
    const IniFile ini(elp);
    for (const QString &topic : topics) {
        EXPECT_TRUE(ini.sectionExists(topic)) << topic.toStdString();
        EXPECT_FALSE(ini.readString(topic, "1", "").isEmpty()) << topic.toStdString();
    }
}

} // namespace
} // namespace velmar

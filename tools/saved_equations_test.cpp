#include "tools/saved_equations.h"

#include "platform/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmar::tools {
namespace {

std::array<QString, SavedUserNames> defaultNames()
{
    std::array<QString, SavedUserNames> names;
    for (int i = 0; i < SavedUserNames; ++i)
        names[std::size_t(i)] = QStringLiteral("User%1").arg(i + 1);
    return names;
}

class SavedEquations : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/Parser.ini");

    std::string file() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
};

TEST_F(SavedEquations, FirstSaveWritesOneSection)
{
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(savedEquationNames(path).isEmpty());
    saveEquation(path, QStringLiteral("area"), QStringLiteral("PI*R^2"), defaultNames(),
                 {QStringLiteral("circle"), QStringLiteral("r in metres")});
    EXPECT_EQ(file(), "[area]\nEquation=PI*R^2\nUser1=User1\nUser2=User2\nUser3=User3\nUser4=User4\nUser5=User5\n"
                      "User6=User6\nUser7=User7\nUser8=User8\nCount=2\nDescription1=circle\n"
                      "Description2=r in metres\n");
    const auto e = loadEquation(path, QStringLiteral("AREA"));   // names match without regard to case
    ASSERT_TRUE(e);
    EXPECT_EQ(e->equation, QStringLiteral("PI*R^2"));
    EXPECT_EQ(e->users, defaultNames());
    EXPECT_EQ(e->description, (QStringList{"circle", "r in metres"}));
}

TEST_F(SavedEquations, SavingAgainReplacesTheDescription)
{
    auto names = defaultNames();
    saveEquation(path, QStringLiteral("area"), QStringLiteral("PI*R^2"), names, {"1", "2", "3", "4", "5"});
    saveEquation(path, QStringLiteral("area"), QStringLiteral("PI*R^2"), names, {"a", "b", "c"});
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger(QStringLiteral("area"), QStringLiteral("Count"), 0), 3);
    EXPECT_FALSE(ini.valueExists(QStringLiteral("area"), QStringLiteral("Description4")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("area"), QStringLiteral("Description5")));
    EXPECT_EQ(loadEquation(path, QStringLiteral("area"))->description, (QStringList{"a", "b", "c"}));

    // An empty description: Count and the lines go, Description=None, read back empty.
    names[2] = QStringLiteral("rate");
    saveEquation(path, QStringLiteral("area"), QString(), names, {});
    EXPECT_FALSE(ini.valueExists(QStringLiteral("area"), QStringLiteral("Count")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("area"), QStringLiteral("Description1")));
    EXPECT_EQ(ini.readString(QStringLiteral("area"), QStringLiteral("Description"), QString()), QStringLiteral("None"));
    const auto e = loadEquation(path, QStringLiteral("area"));
    EXPECT_TRUE(e->description.isEmpty());
    EXPECT_EQ(e->equation, QStringLiteral("PI*R^2")) << "an empty formula keeps the saved one";
    EXPECT_EQ(e->users[2], QStringLiteral("rate"));

    // A record with a description longer than a hundred lines, saved over with a
    // short one: no line of the old one stays.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[long]\nEquation=X\nCount=102\n");
    for (int i = 1; i <= 102; ++i)
        f.write(QStringLiteral("Description%1=%1\n").arg(i).toUtf8());
    f.close();
    saveEquation(path, QStringLiteral("long"), QStringLiteral("X"), names, {"only"});
    EXPECT_EQ(IniFile(path).readSection(QStringLiteral("long")).size(), 1 + 8 + 1 + 1);
}

TEST_F(SavedEquations, NamesListedDeletedAndLoadedFromDamagedRecords)
{
    for (const char *name : {"a", "area", "volume"})
        saveEquation(path, QString::fromLatin1(name), QStringLiteral("A"), defaultNames(), {});
    EXPECT_EQ(savedEquationNames(path), (QStringList{"a", "area", "volume"}));
    EXPECT_TRUE(equationSaved(path, QStringLiteral("Area")));
    EXPECT_FALSE(equationSaved(path, QStringLiteral("ar")));
    EXPECT_FALSE(equationSaved(path, QString()));
    deleteEquation(path, QStringLiteral("area"));
    deleteEquation(path, QStringLiteral("nothing"));
    EXPECT_EQ(savedEquationNames(path), (QStringList{"a", "volume"}));
    EXPECT_FALSE(loadEquation(path, QStringLiteral("area")));

    // Absent keys read empty; a Count beyond the lines gives empty lines, a huge
    // one is bounded.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("[odd]\nUser2=speed\nCount=3\nDescription2=middle\n[huge]\nCount=2000000000\n");
    f.close();
    const auto odd = loadEquation(path, QStringLiteral("odd"));
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->equation.isEmpty());
    EXPECT_EQ(odd->users[1], QStringLiteral("speed"));
    EXPECT_TRUE(odd->users[0].isEmpty());
    EXPECT_EQ(odd->description, (QStringList{"", "middle", ""}));
    EXPECT_EQ(loadEquation(path, QStringLiteral("huge"))->description.size(), 10000);
}

TEST_F(SavedEquations, NamesThatCannotBeSavedAndDescriptionLines)
{
    EXPECT_EQ(equationNameProblem(QString()), EquationNameMissing);
    EXPECT_EQ(EquationNameMissing.toStdString(), "You must give the equation a unique name in order to save!");
    for (const char *bad : {" area", "area ", "a]b", "[a", "a\nb"})
        EXPECT_EQ(equationNameProblem(QString::fromLatin1(bad)), EquationNameUnusable) << bad;
    for (const char *good : {"area", "my area", "x=1", "a;b"})
        EXPECT_TRUE(equationNameProblem(QString::fromLatin1(good)).isEmpty()) << good;

    EXPECT_EQ(descriptionLines(QString()), QStringList());
    EXPECT_EQ(descriptionLines(QStringLiteral("one")), QStringList{"one"});
    EXPECT_EQ(descriptionLines(QStringLiteral("one\ntwo\n")), (QStringList{"one", "two"}));
    EXPECT_EQ(descriptionLines(QStringLiteral("one\r\n\r\nthree")), (QStringList{"one", "", "three"}));
}

TEST_F(SavedEquations, ARefusedWriteNamesTheFile)
{
    const QString folderPath = dir.path() + QStringLiteral("/no/such/folder/Parser.ini");
    try {
        saveEquation(folderPath, QStringLiteral("area"), QStringLiteral("A"), defaultNames(), {});
        FAIL() << "the write was refused";
    } catch (const IniWriteError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + folderPath);
    }
}

} // namespace
} // namespace velmar::tools

#include "core/settings.h"

#include "core/file_locations_testing.h"
#include "core/global.h"
#include "core/logic_globals_guard_testing.h"
#include "platform/file_utils.h"
#include "platform/ini_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

class CentralSettings : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { setFileLocations(dir.path(), dir.path()); }
    void writeRaw(const QByteArray &bytes)
    {
        QFile f(IniFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(CentralSettings, FileLocations)
{
    EXPECT_EQ(IniFileName, dir.path() + "/custom.ini");
    EXPECT_EQ(ProgramDir, dir.path() + "/");
    EXPECT_EQ(WorkDir, dir.path() + "/");
}

// Files left in a folder of the user's files: aged (settled) or not.
void plant(const QString &folder, const QStringList &names, bool settled)
{
    QDir().mkpath(folder);
    for (const QString &name : names) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("[Location]\nCenterAll=0\n");
        f.flush();
        if (settled) {
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
    }
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A start removes the program's own temporary files that cut-off writes left
// in the folders of the user's files, and nothing else: the user's backups
// beside the program, however they are named, are all there after it.
TEST_F(CentralSettings, AStartRemovesOnlyTheProgramsOwnLeftovers)
{
    velmar::testing::LogicGlobalsGuard globals;
    const QStringList users = {"custom.ini",        "vcustom.ini",        "custom.ini.bak001",
                               "custom.ini.Backup", "custom.ini.2024v1",  "vcustom.ini.orig01",
                               "vcustom.ini.MyCopy", "rates.dta.aB3xQ9", "Parser.ini.Zk81pw"};
    const QStringList leftovers = {TemporaryFilePrefix + "custom.ini-aB3xQ9", TemporaryFilePrefix + "vcustom.ini-Zk81pw",
                                   TemporaryFilePrefix + "Parser.ini-Qq7Ll0", TemporaryFilePrefix + "rates.dta-x1Y2z3"};
    QStringList sortedUsers = users;
    sortedUsers.sort();
    plant(dir.path(), users, true);
    plant(dir.path(), leftovers, true);
    readStartSettings();
    EXPECT_EQ(entries(dir.path()), sortedUsers);

    // An installation for all users: the same in the user's two folders.
    QTemporaryDir home;
    velmar::testing::UserFoldersEnvironment environment(home.path());
    velmar::testing::FolderWritableOverride readOnly([this](const QString &folder) {
        return QDir::cleanPath(folder) != QDir::cleanPath(dir.path());
    });
    setFileLocations(dir.path(), dir.path());
    for (const QString &folder : {UserSettingsDir, UserDataDir})
        plant(folder, leftovers, true);
    plant(UserSettingsDir, users, true);
    readStartSettings();
    EXPECT_EQ(entries(UserSettingsDir), sortedUsers);
    EXPECT_EQ(entries(UserDataDir), QStringList());
    EXPECT_EQ(entries(dir.path()), sortedUsers);
}

TEST_F(CentralSettings, WithoutAFileEveryDefaultApplies)
{
    readCentralSettings();
    EXPECT_TRUE(SplashStat);
    EXPECT_FALSE(MinimizeOnStart);
    EXPECT_TRUE(SpeedButtonsState);
    EXPECT_TRUE(CenterAll);
    EXPECT_TRUE(HintOn);
    EXPECT_TRUE(NumLock);
    EXPECT_FALSE(AnimateIcon);
    EXPECT_FALSE(PersistentCalculator);
    EXPECT_EQ(WhichAnimation, 1);
    EXPECT_TRUE(RemoveIcon);
    EXPECT_TRUE(DeleteTxt);
    EXPECT_EQ(DecimalPlaces, 15);
    EXPECT_FALSE(ThousandsSeparator);
    EXPECT_FALSE(ShowDT);
    EXPECT_TRUE(HotButtons);
    EXPECT_TRUE(HideUnusedForms);
    EXPECT_TRUE(ShowTape);
    EXPECT_EQ(MainBackground, 0x808080);
    EXPECT_EQ(ConversionBackground, 0xFFFF00);
    EXPECT_EQ(CalcFinancialBack, 0x808000);
    EXPECT_EQ(CustomColors[0], "ColorA=FFFFFF");
    EXPECT_EQ(CustomColors[15], "ColorP=FFFFFF");
    EXPECT_FALSE(QFile::exists(IniFileName)) << "reading creates no file";
}

TEST_F(CentralSettings, ValuesAreReadByTheFileRules)
{
    writeRaw("[splash]\nsplashstat=2\n[Decimal]\nDecimal Places=abc\n[COLORS]\nmainbackground=$1F\n"
             "TimeText=0x1F\n[Separator]\nThousands=1\n");
    readCentralSettings();
    EXPECT_TRUE(SplashStat) << "2 reads as true";
    EXPECT_EQ(DecimalPlaces, 15) << "a non-number gives the default";
    EXPECT_EQ(MainBackground, 31);
    EXPECT_EQ(TimeText, 31);
    EXPECT_TRUE(ThousandsSeparator);

    writeRaw("[Splash]\nSplashStat=0\n[Decimal]\nDecimal Places=99\n");
    readCentralSettings();
    EXPECT_FALSE(SplashStat);
    EXPECT_EQ(DecimalPlaces, 15) << "more places than a result can show are cut to 15";

    // An animation number outside 1..4 stays as it is (the tray then shows its
    // design animation, the first); it does not become the nearest animation.
    for (const int stored : {0, 5, 7, -2}) {
        writeRaw("[AnimatedIcon]\nWhichAnimation=" + QByteArray::number(stored) + "\n");
        readCentralSettings();
        EXPECT_EQ(WhichAnimation, stored);
    }
}

TEST_F(CentralSettings, WrittenSettingsReadBackTheSame)
{
    readCentralSettings();
    SplashStat = false;
    MinimizeOnStart = true;
    CenterAll = false;
    WhichAnimation = 3;
    RemoveIcon = false;
    DecimalPlaces = 4;
    ThousandsSeparator = true;
    HotButtons = false;
    HideUnusedForms = false;
    MainBackground = 0x123456;
    CalcTapeText = 0x00FF00;
    CustomColors[2] = "ColorC=00FF00";
    writeCentralSettings();

    readCentralSettings();
    EXPECT_FALSE(SplashStat);
    EXPECT_TRUE(MinimizeOnStart);
    EXPECT_FALSE(CenterAll);
    EXPECT_EQ(WhichAnimation, 3);
    EXPECT_FALSE(RemoveIcon);
    EXPECT_EQ(DecimalPlaces, 4);
    EXPECT_TRUE(ThousandsSeparator);
    EXPECT_FALSE(HotButtons);
    EXPECT_FALSE(HideUnusedForms);
    EXPECT_EQ(MainBackground, 0x123456);
    EXPECT_EQ(CalcTapeText, 0x00FF00);
    EXPECT_EQ(CustomColors[2], "ColorC=00FF00");
    EXPECT_EQ(IniFile(IniFileName).readString("Colors", "C", ""), "ColorC=00FF00");
    EXPECT_EQ(IniFile(IniFileName).readString("Decimal", "Decimal Places", ""), "4");
}

TEST_F(CentralSettings, SaveColorsPutsCustomColoursBetweenListColorAndCalculatorBack)
{
    readCentralSettings();
    saveColors();
    const QStringList keys = IniFile(IniFileName).readSection("Colors");
    ASSERT_EQ(keys.size(), 42 + 16);
    const int list = keys.indexOf("ListColor");
    EXPECT_EQ(keys.at(list + 1), "A");
    EXPECT_EQ(keys.at(list + 16), "P");
    EXPECT_EQ(keys.at(list + 17), "CalculatorBack");
}

TEST_F(CentralSettings, RefusedWriteStopsAtTheFirstKey)
{
    IniFileName = dir.filePath("missing/custom.ini");
    readCentralSettings();
    EXPECT_THROW(writeCentralSettings(), IniWriteError);
    EXPECT_FALSE(QFile::exists(IniFileName));
}

// The files the two writers of the central settings make from the defaults, key
// for key and line for line: the sections, keys, order and values the program
// has always written (saveColors' order is the test above's).
const char *const CentralFileOfDefaults = R"([Splash]
SplashStat=1

[MinimizeOnStart]
MinimizeOnStart=0

[Speed Buttons]
State=1

[Location]
CenterAll=1

[Hints]
HintOn=1

[NumberLock]
NumLock=1

[AnimatedIcon]
AnimateIcon=0
WhichAnimation=1

[PersCalc]
PersistentCalculator=0

[RemovedIcon]
RemoveIcon=1

[DeleteFile]
DeleteTxt=1

[Colors]
MainBackground=8421504
MainButtonBackground=8404992
MainButtonText=0
MainButtonTextHilite=16711680
HintBackground=8404992
TimeText=0
TitleText=128
ListBackground=10930344
ConversionBackground=16776960
ConversionText=0
ConversionEditWindow=0
ConversionEditText=16777215
ConversionListBackground=16777215
ConversionListText=0
TableBackground=8404992
DataValueBack=0
DataBack=8421440
DataText=65408
PropertiesBack=16777215
PropertiesText=0
CustomBackground=8421504
CustomEditBackground=16777215
CustomEditText=0
CustomText=16777215
MatDenBack=10930344
MatDenTitleBack=0
MatDenTitleText=65408
MatDenHeaderBack=8421376
MatDenHeaderText=16777215
MatDenUnitLabelText=0
MatDenValueText=16711680
GeometryBack=10930344
GeometryNoteText=0
ConstantBack=10930344
ConstantNoteText=0
ListColor=12632256
CalculatorBack=8421376
DisplayBack=0
DisplayText=65408
CalcTapeBack=16777215
CalcTapeText=0
CalcFinancialBack=8421376
A=ColorA=FFFFFF
B=ColorB=FFFFFF
C=ColorC=FFFFFF
D=ColorD=FFFFFF
E=ColorE=FFFFFF
F=ColorF=FFFFFF
G=ColorG=FFFFFF
H=ColorH=FFFFFF
I=ColorI=FFFFFF
J=ColorJ=FFFFFF
K=ColorK=FFFFFF
L=ColorL=FFFFFF
M=ColorM=FFFFFF
N=ColorN=FFFFFF
O=ColorO=FFFFFF
P=ColorP=FFFFFF

[Decimal]
Decimal Places=15

[Separator]
Thousands=0

[DateTime]
ShowDT=0

[HotButton]
HotButtons=1

[HideUnusedForms]
HideUnusedForms=1
)";
const char *const ClosingFileOfDefaults = R"([Location]
ClassListMainTop=0
ClassListMainLeft=0
ClassListMainHeight=0
ClassListMainWidth=0
ClassListmainMax=0
CenterAll=1

[Speed Buttons]
State=1

[Hints]
HintOn=1

[NumberLock]
NumLock=1

[AnimatedIcon]
AnimateIcon=0
WhichAnimation=1

[RemovedIcon]
RemoveIcon=1

[Splash]
SplashStat=1

[PersCalc]
PersistentCalculator=0

[HideUnusedForms]
HideUnusedForms=1

[Decimal]
Decimal Places=15

[Separator]
Thousands=0

[DateTime]
ShowDT=0

[HotButton]
HotButtons=1

[DeleteFile]
DeleteTxt=1

[MinimizeOnStart]
MinimizeOnStart=0
)";

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(CentralSettings, EachWriterMakesTheSameFileAsEver)
{
    const struct {
        const char *writer;
        void (*write)();
        const char *file;
    } writers[] = {
        {"writeCentralSettings", writeCentralSettings, CentralFileOfDefaults},
        {"writeClosingSettings", writeClosingSettings, ClosingFileOfDefaults},
    };
    for (const auto &w : writers) {
        SCOPED_TRACE(w.writer);
        QFile::remove(IniFileName);
        readCentralSettings();
        w.write();
        EXPECT_EQ(fileBytes(IniFileName).toStdString(), std::string(w.file));
    }
}

// A value unlike the setting's default, within its range.
void setOtherThanDefault(const CentralSetting &s, int n)
{
    std::visit(
        [&](auto *variable) {
            using T = std::remove_pointer_t<decltype(variable)>;
            const T fallback = std::get<T>(s.defaultValue);
            if constexpr (std::is_same_v<T, bool>)
                *variable = !fallback;
            else if constexpr (std::is_same_v<T, int>)
                *variable = fallback == s.highest ? s.lowest + n % (s.highest - s.lowest) : fallback + 1 + n % 5;
            else
                *variable = fallback + QStringLiteral("-%1").arg(n);
        },
        s.variable);
}

QString valueOf(const CentralSetting &s)
{
    return std::visit([](auto *variable) { return QVariant::fromValue(*variable).toString(); }, s.variable);
}

// Every setting of the list is written under its section and key and read back
// into its variable; a file read and written again is the same file, beside
// the keys of others and a key spelt in other letters.
TEST_F(CentralSettings, EveryDeclaredSettingRoundTripsAndTheFileStaysTheSame)
{
    velmar::testing::LogicGlobalsGuard globals;
    writeRaw("[Location]\nClassListMainTop=12\ncenterall=0\n[Tape]\nShowTape=0\n[Other]\nKey=Value\n");
    readCentralSettings();
    const std::vector<CentralSetting> &settings = centralSettings();
    std::map<std::string, QString> set;
    for (size_t i = 0; i < settings.size(); ++i) {
        setOtherThanDefault(settings[i], int(i));
        set[std::string(settings[i].name) + "/" + settings[i].key.toStdString()] = valueOf(settings[i]);
    }
    // The tape switch is written by the calculator alone.
    const CentralSetting &tape = settings.back();
    ASSERT_EQ(tape.use, SettingUse::ReadOnly);
    set["ShowTape/ShowTape"] = QStringLiteral("false");
    writeCentralSettings();
    const QByteArray written = fileBytes(IniFileName);

    // Each variable back at its default: what is read must come from the file.
    for (const CentralSetting &s : settings)
        std::visit([&](auto *variable) { *variable = std::get<std::remove_pointer_t<decltype(variable)>>(s.defaultValue); },
                   s.variable);
    readCentralSettings();
    const IniFile ini(IniFileName);
    for (const CentralSetting &s : settings) {
        SCOPED_TRACE(std::string(s.name) + " [" + s.section.toStdString() + "] " + s.key.toStdString());
        EXPECT_EQ(valueOf(s), set[std::string(s.name) + "/" + s.key.toStdString()]);
        EXPECT_TRUE(ini.valueExists(s.section, s.key));
    }
    writeCentralSettings();
    EXPECT_EQ(fileBytes(IniFileName).toStdString(), written.toStdString());
    EXPECT_EQ(ini.readString("Other", "Key", {}), "Value");
    EXPECT_EQ(ini.readString("Location", "ClassListMainTop", {}), "12");
}

} // namespace

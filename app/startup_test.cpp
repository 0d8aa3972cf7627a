#include "app/startup.h"

#include "app/main_window.h"
#include "app/splash_screen.h"

#include "core/calculator_launch.h"
#include "core/chemical_font.h"
#include "core/file_locations_testing.h"
#include "core/global.h"
#include "core/logic_globals_guard_testing.h"
#include "core/launcher.h"
#include "core/module_table.h"
#include "core/service_doubles.h"
#include "core/tray_menu.h"
#include "core/window_geometry.h"
#include "core/write_refusal.h"

#include "platform/full_disk_testing.h"
#include "platform/ini_file.h"
#include "platform/single_instance.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <cstring>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

// Watches the screen for the splash window while the start runs.
class SplashWatch {
public:
    SplashWatch()
    {
        clock.start();
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == "SplashScreen" && w->isVisible()) {
                    if (firstSeen < 0)
                        firstSeen = clock.elapsed();
                    lastSeen = clock.elapsed();
                    size = w->size();
                }
            }
        });
        timer.start();
    }
    QElapsedTimer clock;
    QTimer timer;
    qint64 firstSeen = -1;
    qint64 lastSeen = -1;
    QSize size;
};

// The keys of a settings file in file order, as "section/key".
QStringList keysInOrder(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    QString section;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('['))
            section = line.mid(1, line.size() - 2);
        else if (line.contains('='))
            keys << section + "/" + line.left(line.indexOf('='));
    }
    return keys;
}

class StartupTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ServiceDoubles doubles;

    void SetUp() override
    {
        clearRegistrations();
        QFile::copy(QCoreApplication::applicationDirPath() + "/CHEMICAL.ttf", dir.filePath("CHEMICAL.ttf"));
    }
    StartupFolders folders() const { return {dir.path(), dir.path()}; }
};

TEST_F(StartupTest, WithoutCustomIniTheSplashComesThenTheMainWindowCentred)
{
    SplashWatch watch;
    auto main = startVelmar(folders());
    watch.timer.stop();
    ASSERT_GE(watch.firstSeen, 0) << "the splash was shown";
    EXPECT_GE(watch.lastSeen - watch.firstSeen, 490) << "for more than half a second";
    EXPECT_EQ(watch.size, QSize(359, 287));
    EXPECT_TRUE(SplashScreen.isNull()) << "freed by the main window's creation";

    ASSERT_TRUE(main->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(main->size(), QSize(640, 457));
    EXPECT_EQ(main->pos(), QPoint((screen.width() - 640) / 2, (screen.height() - 457) / 2));
    EXPECT_EQ(main->windowTitle(), "Velmar");
    EXPECT_EQ(WorkDir, dir.path() + "/");
    EXPECT_EQ(ProgramDir, dir.path() + "/");
    EXPECT_EQ(IniFileName, dir.path() + "/custom.ini");
    EXPECT_FALSE(QFile::exists(IniFileName)) << "nothing is written before the window closes";

    main->close();
    const QStringList expected = {
        "Location/ClassListMainTop",  "Location/ClassListMainLeft",  "Location/ClassListMainHeight",
        "Location/ClassListMainWidth", "Location/ClassListmainMax",  "Location/CenterAll",
        "Speed Buttons/State",         "Hints/HintOn",               "NumberLock/NumLock",
        "AnimatedIcon/AnimateIcon",    "AnimatedIcon/WhichAnimation", "RemovedIcon/RemoveIcon",
        "Splash/SplashStat",           "PersCalc/PersistentCalculator", "HideUnusedForms/HideUnusedForms",
        "Decimal/Decimal Places",      "Separator/Thousands",        "DateTime/ShowDT",
        "HotButton/HotButtons",        "DeleteFile/DeleteTxt",       "MinimizeOnStart/MinimizeOnStart",
    };
    EXPECT_EQ(keysInOrder(IniFileName), expected);
    const IniFile ini(IniFileName);
    EXPECT_EQ(ini.readInteger("Location", "ClassListMainWidth", 0), 640);
    EXPECT_EQ(ini.readInteger("Decimal", "Decimal Places", 0), 15);
    EXPECT_EQ(ini.readString("RemovedIcon", "RemoveIcon", ""), "1");
    EXPECT_EQ(doubles.applicationEnds, 1);
}

TEST_F(StartupTest, AMinimizedStartShowsNoSplashAndKeepsTheWindowHidden)
{
    IniFile(dir.filePath("custom.ini")).writeBool("MinimizeOnStart", "MinimizeOnStart", true);
    SplashWatch watch;
    auto main = startVelmar(folders());
    QCoreApplication::processEvents();
    watch.timer.stop();
    EXPECT_LT(watch.firstSeen, 0) << "no splash";
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(RemoveIcon);
    EXPECT_TRUE(main->tray()->trayIcon()->isActive());
    EXPECT_EQ(main->findChild<QAction *>("RemoveMain")->text(), "&Deactivate");
    EXPECT_EQ(main->findChild<QAction *>("RemoveIcon")->text(), "&Deactivate");
    EXPECT_TRUE(main->findChild<QAction *>("MinimizeonStart")->isChecked());
}

TEST_F(StartupTest, WithoutTheSplashTheWindowComesAtOnce)
{
    IniFile(dir.filePath("custom.ini")).writeBool("Splash", "SplashStat", false);
    SplashWatch watch;
    QElapsedTimer took;
    took.start();
    auto main = startVelmar(folders());
    watch.timer.stop();
    EXPECT_LT(watch.firstSeen, 0);
    EXPECT_LT(took.elapsed(), 500) << "no wait";
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->findChild<QAction *>("RemoveMain")->text(), "A&ctivate") << "the icon is off";
    EXPECT_FALSE(main->tray()->trayIcon()->isActive());
}

TEST_F(StartupTest, EveryRegistrationIsMadeAtStart)
{
    ASSERT_FALSE(isAvailable("TAboutSi"));
    registerAllWindows();
    EXPECT_TRUE(isAvailable("TAboutSi"));
    EXPECT_TRUE(isAvailable("TAboutCal"));
    EXPECT_TRUE(isAvailable("TDecimalSelect"));
#if __has_include("popup_calculator/calculator_registration.h")
    EXPECT_TRUE(hasPopupCalculatorFactory());
    EXPECT_TRUE(isAvailable("Tcalculator1"));
#endif
    clearRegistrations();
    setPopupCalculatorFactory({});
    setCalculatorAboutBox({});
}

TEST_F(StartupTest, AHandOverBringsTheProgramBackFromTheTray)
{
    IniFile(dir.filePath("custom.ini")).writeBool("MinimizeOnStart", "MinimizeOnStart", true);
    auto main = startVelmar(folders());
    ASSERT_FALSE(main->isVisible());
    SingleInstanceGuard guard(dir.filePath("guard"));
    ASSERT_EQ(guard.claim("velmar"), SingleInstanceGuard::Result::First);
    bringToFrontOnHandOver(guard, main.get());
    QSignalSpy received(&guard, &SingleInstanceGuard::handOverReceived);

    SingleInstanceGuard second(dir.filePath("guard"));
    EXPECT_EQ(second.claim("velmar"), SingleInstanceGuard::Result::HandedOver);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isMinimized());

    // While a modal window is open, that window is the one that comes forward.
    bool dialogActive = false;
    QDialog dialog(main.get());
    QTimer::singleShot(0, [&] {
        main->activateWindow();
        SingleInstanceGuard third(dir.filePath("guard"));
        third.claim("velmar");
        received.wait(5000);
        dialogActive = QApplication::activeWindow() == &dialog;
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(dialogActive);
    EXPECT_EQ(received.count(), 2);
}

// Start-up with a damaged custom.ini: the program comes up visible and usable,
// takes the defaults where a value cannot be used and keeps every other setting.
class DamagedSettingsTest : public StartupTest {
protected:
    void writeIni(const QByteArray &bytes)
    {
        QFile f(dir.filePath("custom.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Starts, checks the main window is on screen with a usable size, closes.
    void startAndCheckUsable(QSize expectedSize = QSize())
    {
        auto main = startVelmar(folders());
        ASSERT_TRUE(main->isVisible());
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_GT(main->width(), 100);
        EXPECT_GT(main->height(), 100);
        EXPECT_LE(main->width(), avail.width());
        EXPECT_LE(main->height(), avail.height());
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().intersects(main->geometry()));
        if (expectedSize.isValid()) {
            EXPECT_EQ(main->size(), expectedSize);
        }
        main->close();
    }
    // Settings that must survive the damage around them.
    static QByteArray keptSettings()
    {
        return "[Splash]\nSplashStat=0\n[Decimal]\nDecimal Places=7\n[Separator]\nThousands=1\n";
    }
    void expectKeptSettings()
    {
        EXPECT_EQ(DecimalPlaces, 7);
        EXPECT_TRUE(ThousandsSeparator);
        const IniFile ini(IniFileName);
        EXPECT_EQ(ini.readInteger("Decimal", "Decimal Places", 0), 7) << "written back at close";
        EXPECT_TRUE(ini.readBool("Separator", "Thousands", false));
    }
};

TEST_F(DamagedSettingsTest, BinaryJunk)
{
    QByteArray junk;
    quint32 x = 12345;
    for (int i = 0; i < 64 * 1024; ++i) {
        x = x * 1103515245u + 12345u;
        junk += static_cast<char>(x >> 24);
    }
    writeIni(junk);
    startAndCheckUsable(QSize(640, 457));
    EXPECT_EQ(DecimalPlaces, 15);
    EXPECT_EQ(IniFile(IniFileName).readInteger("Decimal", "Decimal Places", 0), 15);

    // Junk around readable sections: those keep their values.
    writeIni(junk.left(4000) + "\n" + keptSettings() + junk.left(4000));
    startAndCheckUsable();
    expectKeptSettings();
}

TEST_F(DamagedSettingsTest, AOneMegabyteLine)
{
    writeIni(keptSettings() + "[Big]\nLine=" + QByteArray(1024 * 1024, 'x') + "\n" + QByteArray(1024 * 1024, 'y') +
             "\n[Location]\nClassListMainWidth=700\n");
    startAndCheckUsable(QSize(700, 457));
    expectKeptSettings();
    EXPECT_EQ(IniFile(IniFileName).readString("Big", "Line", "").size(), IniFile::MaxValueLength);
}

TEST_F(DamagedSettingsTest, CrLfLineEnds)
{
    QByteArray text = keptSettings() + "[Location]\nClassListMainHeight=420\n";
    text.replace("\n", "\r\n");
    writeIni(text);
    startAndCheckUsable(QSize(640, 420));
    expectKeptSettings();
}

TEST_F(DamagedSettingsTest, ValuesThatAreNotNumbers)
{
    writeIni("[Splash]\nSplashStat=0\n[Decimal]\nDecimal Places=abc\n[Separator]\nThousands=1\n"
             "[Location]\nClassListMainWidth=wide\nClassListMainHeight=-$-1\nCenterAll=1\n");
    startAndCheckUsable(QSize(640, 457));
    EXPECT_EQ(DecimalPlaces, 15);
    EXPECT_TRUE(ThousandsSeparator) << "the other settings are kept";
    EXPECT_TRUE(CenterAll);
}

TEST_F(DamagedSettingsTest, NegativeAndHugeWindowSizes)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    writeIni(keptSettings() + "[Location]\nCenterAll=0\nClassListMainWidth=99999\nClassListMainHeight=99999\n"
                              "Calc1Width=-5\nCalc1Height=-5\n");
    startAndCheckUsable(QSize(std::min(99999, avail.width()), std::min(99999, avail.height())));
    expectKeptSettings();

    writeIni(keptSettings() + "[Location]\nCenterAll=0\nClassListMainWidth=-5\nClassListMainHeight=-5\n"
                              "ClassListMainTop=-99999\nClassListMainLeft=99999\n");
    startAndCheckUsable(QSize(640, 457).boundedTo(avail.size()));
    expectKeptSettings();
}

// A folder this process cannot write: its rights taken away, and, for a test run
// as root, the thread's right to override file rights dropped while it lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder)
        : m_folder(QFile::encodeName(folder))
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) == 0) {
            __user_cap_data_struct reduced[2];
            std::memcpy(reduced, m_saved, sizeof reduced);
            for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                reduced[cap / 32].effective &= ~(1u << (cap % 32));
            m_capsDropped = syscall(SYS_capset, &m_header, reduced) == 0;
        }
        chmod(m_folder.constData(), 0555);
    }
    ~ReadOnlyFolder()
    {
        chmod(m_folder.constData(), 0755);
        if (m_capsDropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
    // True when a file cannot be made in the folder.
    bool refusesWrites() const
    {
        QFile probe(QFile::decodeName(m_folder) + "/probe");
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.close();
        probe.remove();
        return false;
    }

private:
    QByteArray m_folder;
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_capsDropped = false;
};

// A program folder that cannot be written, and no folder of the user's to keep
// the settings in either (a home that cannot be written): the program starts
// with every saved setting, the user is told once that custom.ini cannot be
// written -- not at every window change and again at Exit -- and the file keeps
// what it held.
TEST_F(DamagedSettingsTest, AReadOnlyProgramFolder)
{
    velmar::testing::LogicGlobalsGuard globals;
    QTemporaryDir home;
    velmar::testing::UserFoldersEnvironment environment(home.path());
    writeIni(keptSettings() + "[Location]\nCenterAll=0\nClassListMainWidth=700\n");
    QFile ini(dir.filePath("custom.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray before = ini.readAll();
    ini.close();
    QTemporaryDir current;

    ReadOnlyFolder readOnly(dir.path());
    ReadOnlyFolder readOnlyHome(home.path());
    if (!readOnly.refusesWrites())
        GTEST_SKIP() << "a folder cannot be made read-only for this process";
    auto main = startVelmar({dir.path(), current.path()});
    EXPECT_EQ(IniFileName, dir.filePath("custom.ini"));
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(main->width(), 700);
    EXPECT_EQ(DecimalPlaces, 7);
    EXPECT_TRUE(ThousandsSeparator);

    // Windows left one after another, then Exit.
    for (const char *prefix : {"Calc1", "Concrete", "Calc1", "Lumber"}) {
        QDialog w;
        w.resize(300, 200);
        saveWindowGeometry(&w, QString::fromLatin1(prefix));
    }
    main->close();

    int refusals = 0;
    for (const MessageRequest &r : doubles.messages.requests) {
        if (r.text.startsWith("Unable to write to ")) {
            ++refusals;
            EXPECT_EQ(r.text, "Unable to write to " + IniFileName) << "names the file it cannot write";
        }
    }
    EXPECT_EQ(refusals, 1) << "one notice in the run";
    EXPECT_EQ(doubles.applicationEnds, 1) << "the program still ends";
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), before) << "the settings file keeps what it held";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter("custom"), QStringList{"custom.ini"})
        << "no temporary file left behind";
}

// An installation for all users whose user has no usable folder of the
// user's own (here a file where ~/.config/Velmar should be): the start says
// once which folder, from which variable, why, and where the settings are read
// from instead; the save that then fails says the same, not the program
// folder's path as if it were the user's; the installed file stays as it was.
TEST_F(DamagedSettingsTest, AUsersFolderThatCannotBeUsedIsNamedOnce)
{
    velmar::testing::LogicGlobalsGuard globals;
    QTemporaryDir home;
    velmar::testing::UserFoldersEnvironment environment(home.path());
    ASSERT_TRUE(QDir().mkpath(home.filePath(".config")));
    {
        QFile f(home.filePath(".config/Velmar"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    writeIni(keptSettings());
    const QByteArray before = keptSettings();
    QTemporaryDir current;
    velmar::testing::FolderWritableOverride readOnlyProgram(
        [this](const QString &folder) { return QDir::cleanPath(folder) != QDir::cleanPath(dir.path()); });
    auto main = startVelmar({dir.path(), current.path()});
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(DecimalPlaces, 7);
    for (const char *prefix : {"Calc1", "Concrete"}) {
        QDialog w;
        w.resize(300, 200);
        saveWindowGeometry(&w, QString::fromLatin1(prefix));
    }
    main->close();

    const QString problem = "your folder " + home.path() + "/.config/Velmar/ (from $HOME) cannot be used: it is a "
                            "file, not a folder";
    QStringList told;
    for (const MessageRequest &r : doubles.messages.requests)
        told << r.text;
    EXPECT_EQ(told, (QStringList{"Velmar cannot keep your files where it should: " + problem
                                     + ". Your settings and exchange rates are read from the program's folder "
                                     + dir.path() + "/ instead, and changes you make to them are not kept.",
                                 "Unable to write to custom.ini: " + problem
                                     + ". custom.ini is read from the program's folder " + dir.path()
                                     + "/ instead, and changes to it are not kept."}));
    QFile ini(dir.filePath("custom.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), before);
}

// Another copy of Velmar keeps the settings file's lock (one stopped in the
// middle of a save): the program's writes wait briefly, save all the same, and
// the user is told once in the run, after the write.
TEST_F(DamagedSettingsTest, ALockKeptByAnotherCopyIsToldOnce)
{
    velmar::testing::LogicGlobalsGuard globals;
    writeIni(keptSettings());
    auto main = startVelmar(folders());
    ASSERT_TRUE(main->isVisible());
    const int oldWait = IniFile::setLockWait(50);
    const int other = ::open(QFile::encodeName(dir.filePath(".velmar-lock-custom.ini")).constData(),
                             O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    doubles.messages.requests.clear();
    for (const char *prefix : {"Calc1", "Concrete", "Lumber"}) {
        QDialog w;
        w.resize(300 + int(std::strlen(prefix)), 200);
        saveWindowGeometry(&w, QString::fromLatin1(prefix));
    }
    QTest::qWait(10);
    ::close(other);
    IniFile::setLockWait(oldWait);
    QStringList told;
    for (const MessageRequest &r : doubles.messages.requests)
        told << r.text;
    EXPECT_EQ(told, QStringList{settingsHeldMessage(IniFileName)});
    EXPECT_EQ(told.value(0), "Another copy of Velmar held " + IniFileName
                                 + " while your changes were being saved. They were saved without waiting longer for "
                                   "it.");
    EXPECT_EQ(IniFile(IniFileName).readInteger("Location", "LumberWidth", 0), 306);
    main->close();
}

// A full disk: custom.ini of 12,100 bytes with a section of the user's own; the
// program starts, windows are left one after another, and it ends. The file
// stays byte for byte as it was, no temporary file is left, and one message
// says the settings could not be written. The disk is a small tmpfs filled up
// where the test may mount one, else a cap on the size of the files written.
TEST_F(DamagedSettingsTest, AFullDiskKeepsTheSettingsFileByteForByte)
{
    QByteArray text = keptSettings() + "[Location]\nCenterAll=0\nClassListMainWidth=700\n[My own notes]\n";
    for (int i = 0; text.size() < 12100 - 100; ++i)
        text += "Note" + QByteArray::number(i) + "=kept by the user, written by no window\n";
    text += QByteArray(12100 - text.size() - 1, 'z') + "\n";
    ASSERT_EQ(text.size(), 12100);

    for (const bool tmpfs : {true, false}) {
        SCOPED_TRACE(tmpfs ? "a full tmpfs" : "a capped file size");
        doubles.messages.requests.clear();
        velmar::testing::SmallTmpfs disk(64);
        if (tmpfs && !disk.mounted())
            continue;
        const QString folder = tmpfs ? disk.path() : dir.path();
        {
            QFile f(folder + "/custom.ini");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        QTemporaryDir current;
        std::optional<velmar::testing::FileSizeLimit> limit;
        if (tmpfs)
            disk.fill();
        else
            limit.emplace(4096);
        const int ends = doubles.applicationEnds;
        auto main = startVelmar({folder, current.path()});
        ASSERT_TRUE(main->isVisible());
        EXPECT_EQ(main->width(), 700);
        EXPECT_EQ(DecimalPlaces, 7);
        for (const char *prefix : {"Calc1", "Concrete", "Lumber"}) {
            QDialog w;
            w.resize(300, 200);
            saveWindowGeometry(&w, QString::fromLatin1(prefix));
        }
        main->close();
        limit.reset();

        int refusals = 0;
        for (const MessageRequest &r : doubles.messages.requests)
            refusals += r.text == "Unable to write to " + IniFileName;
        EXPECT_EQ(refusals, 1) << "one message that the settings could not be saved";
        EXPECT_EQ(doubles.applicationEnds, ends + 1) << "the program still ends";
        QFile ini(folder + "/custom.ini");
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_EQ(ini.readAll(), text) << "the settings file keeps what it held";
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter("custom"), QStringList{"custom.ini"})
            << "no temporary file left behind";
    }
}

// custom.ini in UTF-16 with its byte-order mark: the program reads its settings
// (7 decimals, not the default 15), and at the end the file is UTF-16 still,
// with every key it held and the ones the program wrote.
TEST_F(DamagedSettingsTest, AUtf16SettingsFileIsReadAndWrittenBackInUtf16)
{
    const QString text = QString::fromUtf8(keptSettings() + "[My own notes]\nNote=µm and °C\n[Location]\n"
                                                            "CenterAll=0\nClassListMainWidth=700\n");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    writeIni(utf16(text));
    startAndCheckUsable(QSize(700, 457));
    expectKeptSettings();
    QFile ini(dir.filePath("custom.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray written = ini.readAll();
    ASSERT_TRUE(written.startsWith("\xFF\xFE")) << "still UTF-16 with its mark";
    QStringDecoder decode(QStringConverter::Utf16LE);
    const QString back = decode(written.mid(2));
    EXPECT_FALSE(decode.hasError());
    EXPECT_TRUE(back.contains(QString::fromUtf8("Note=µm and °C\n")));
    EXPECT_TRUE(back.contains(QStringLiteral("Decimal Places=7\n")));
    EXPECT_TRUE(back.contains(QStringLiteral("ClassListMainWidth=700\n")));
    EXPECT_TRUE(back.contains(QStringLiteral("[Hints]\nHintOn="))) << "the keys the program writes at the end";
    EXPECT_EQ(IniFile(IniFileName).readString("My own notes", "Note", {}), QString::fromUtf8("µm and °C"));
}

// The "Chemical" font and the help file stand in the program's folder; a start
// from any other folder finds them there and shows no font notice.
TEST_F(StartupTest, TheFontAndTheHelpFileAreFoundFromAnyCurrentFolder)
{
    QFile::copy(QCoreApplication::applicationDirPath() + "/pvelmar.hlp", dir.filePath("pvelmar.hlp"));
    {
        QFile f(dir.filePath("custom.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Splash]\nSplashStat=0\n");
    }
    const QString fontNotice = "The Chemical.ttf font resource could not be loaded.";
    auto noticesShown = [&] {
        int n = 0;
        for (const MessageRequest &r : doubles.messages.requests)
            n += r.text == fontNotice;
        return n;
    };

    QTemporaryDir elsewhere;
    auto main = startVelmar({dir.path(), elsewhere.path()});
    EXPECT_EQ(chemicalFontPath(), dir.filePath("CHEMICAL.ttf"));
    EXPECT_EQ(noticesShown(), 0);
    EXPECT_EQ(HelpFile, dir.filePath("pvelmar.hlp"));
    EXPECT_EQ(WorkDir, elsewhere.path() + "/") << "convert.txt still goes to the current folder";
    main->close();
    main.reset();

    // Neither folder holds the font: the notice, and help looked for where the
    // program was started.
    QFile::remove(dir.filePath("CHEMICAL.ttf"));
    QFile::remove(dir.filePath("pvelmar.hlp"));
    main = startVelmar({dir.path(), elsewhere.path()});
    EXPECT_EQ(noticesShown(), 1);
    EXPECT_EQ(HelpFile, elsewhere.path() + "/pvelmar.hlp");
    main->close();
}

// The program itself, started as separate processes with a private runtime folder
// for its guard.
TEST(SingleInstanceProgram, ASecondStartEndsAtOnceAndAKilledCopyBlocksNothing)
{
    const QString program = QCoreApplication::applicationDirPath() + "/velmar";
    ASSERT_TRUE(QFileInfo::exists(program)) << "the velmar program is built beside the tests";
    QTemporaryDir runtime;   // made private to the user
    QTemporaryDir work;
    QFile::copy(QCoreApplication::applicationDirPath() + "/CHEMICAL.ttf", work.filePath("CHEMICAL.ttf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString socket = SingleInstanceGuard(runtime.path()).socketPath();
    const auto start = [&](QProcess &p) {
        p.setProgram(program);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.start();
        return p.waitForStarted(5000);
    };
    const auto kill = [](QProcess &p) {
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(5000);
    };

    QProcess first;
    ASSERT_TRUE(start(first));
    // Generous waits: on a loaded machine a start can take seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 30000)) << "the first copy holds the guard";

    QProcess second;
    ASSERT_TRUE(start(second));
    EXPECT_TRUE(second.waitForFinished(30000)) << "the second start ends at once";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    // QtNetwork and QtPrintSupport wait in their modules for the first
    // download and the first print.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(first.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the program's own libraries are listed";
    for (const char *library : {"libQt6Network", "libQt6PrintSupport", "velmar_http.so", "velmar_print.so"})
        EXPECT_FALSE(mapped.contains(library)) << library << " is loaded at start";

    kill(first);
    QProcess third;
    ASSERT_TRUE(start(third));
    EXPECT_FALSE(third.waitForFinished(5000)) << "after a SIGKILL the next start runs as the first copy";
    QProcess fourth;
    ASSERT_TRUE(start(fourth));
    EXPECT_TRUE(fourth.waitForFinished(30000)) << "and a later start hands over to it";
    EXPECT_EQ(fourth.exitCode(), 0);
    kill(third);
}

} // namespace

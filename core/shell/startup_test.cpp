/*
 * Runs the real start in a temporary folder and checks what it leaves behind: the splash's timing,
 * the main window, the settings file and the tray state. A test first writes custom.ini if it
 * needs one, then sets up a SplashWatch, then calls startVelmar; the watch has to come first
 * because the splash appears and goes inside that call. The watch works from timer events, so it
 * sees something only while the start lets events run.
 */
#include "startup.h"

#include "main_window.h"
#include "splash_screen.h"

#include "global.h"
#include "module_table.h"
#include "service_doubles.h"

#include "ini_file.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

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
        // The lambda holds a pointer to this watch, so the object must stay where it was built.
        // The connection ends with the timer, which is a member too.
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
    // Times are in milliseconds since the watch was built; -1 means the splash was not seen, as 0
    // is a possible time.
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
        // "[Splash]" has 8 characters, so mid(1, 6) gives "Splash", which then prefixes the keys
        // below it up to the next section line. Keys end at the first "=", so a value may hold
        // another.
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
        // The registrations live outside the fixture and would otherwise carry over from one test
        // to the next.
        clearRegistrations();
        QFile::copy(QCoreApplication::applicationDirPath() + "/CHEMICAL.ttf", dir.filePath("CHEMICAL.ttf"));
    }
    // Both folders are the same here, so WorkDir and ProgramDir are expected to agree.
    StartupFolders folders() const { return {dir.path(), dir.path()}; }
};

TEST_F(StartupTest, WithoutCustomIniTheSplashComesThenTheMainWindowCentred)
{
    SplashWatch watch;
    auto main = startVelmar(folders());
    watch.timer.stop();
    // An assertion that stops the test, since the difference below means nothing while the times
    // are still -1.
    ASSERT_GE(watch.firstSeen, 0) << "the splash was shown";
    // The watch looks every 5 ms, so it can notice the splash up to 5 ms late and see it last up
    // to 5 ms early: 500 ms on screen may measure as 490.
    EXPECT_GE(watch.lastSeen - watch.firstSeen, 490) << "for more than half a second";
    EXPECT_EQ(watch.size, QSize(359, 287));
    EXPECT_TRUE(SplashScreen.isNull()) << "freed by the main window's creation";

    ASSERT_TRUE(main->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(main->size(), QSize(640, 457));
    // Whole-number division, as in the window's own placing: a 1920 x 1080 screen gives (640,
    // 311).
    EXPECT_EQ(main->pos(), QPoint((screen.width() - 640) / 2, (screen.height() - 457) / 2));
    EXPECT_EQ(main->windowTitle(), "Velmar");
    EXPECT_EQ(WorkDir, dir.path() + "/");
    EXPECT_EQ(ProgramDir, dir.path() + "/");
    EXPECT_EQ(IniFileName, dir.path() + "/custom.ini");
    EXPECT_FALSE(QFile::exists(IniFileName)) << "nothing is written before the window closes";

    // Closing is what writes custom.ini, so the file can be read only after this.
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
    // Without a splash the start may not have let the watch's timer fire at all, so one pass of
    // events gives it the chance to look before the checks.
    QCoreApplication::processEvents();
    watch.timer.stop();
    EXPECT_LT(watch.firstSeen, 0) << "no splash";
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(RemoveIcon);
    EXPECT_TRUE(main->trayActive());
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
    // The splash stays for at least 500 ms, so a start that still waited for it would fail here
    // even if the watch had missed the window.
    EXPECT_LT(took.elapsed(), 500) << "no wait";
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->findChild<QAction *>("RemoveMain")->text(), "A&ctivate") << "the icon is off";
    EXPECT_FALSE(main->trayActive());
}

} // namespace

// Windows that are opened and closed again and again leave nothing behind: after
// many openings the style's picture cache holds what it held after the first,
// and no widget or form variable outlives its window, nor does a new shared
// palette come with each opening.
//
// The pictures Qt's style keeps for button bevels, frames and scroll bars are
// filed under the palette they were drawn with; a window that set fresh palettes
// each time it opened added a set of pictures that were never used again (about
// 70 kB for each opening of the Calculation window).
#define Q_TEST_QPIXMAPCACHE   // QPixmapCache::totalUsed()
#include "app/misc_select_testing.h"
#include "app/startup.h"

#include "core/module_table.h"

#include "platform/shared_palette_style.h"

#include "sysinfo/sysinfo_fixture_testing.h"
#include "sysinfo/sysinfo_window.h"

#include <QPixmapCache>

#include <functional>

#include <malloc.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

class WindowMemoryTest : public NavigationTest {
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        clearRegistrations();
        registerAllWindows();
        // As the program's start does.
        installSharedPaletteStyle();
        // System Information reads a small fixture machine, the same at every opening.
        savedSource = sysinfoSource();
        sysinfoSource() = {machine.probeRoot(), sysinfo::testing::FixtureMachine::options()};
    }
    void TearDown() override
    {
        sysinfoSource() = savedSource;
        NavigationTest::TearDown();
    }

    sysinfo::testing::FixtureMachine machine;
    SysinfoSource savedSource;

    // Opens a window by `open` and closes it once it shows, and lets its deferred
    // deletion run.
    void cycle(const char *form, const std::function<void()> &open)
    {
        ModalScript script;
        script.then(QLatin1String(form), [](QDialog *w) {
            // System Information reads the machine beside the window: its tree
            // is complete once the reading is done.
            if (auto *info = qobject_cast<Twnd_msi_Main *>(w))
                info->waitForReading();
            // A window seen but never painted keeps nothing: paint it first.
            const QPixmap picture = w->grab();
            const QString shots = qEnvironmentVariable("VELMAR_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                picture.save(shots + QLatin1Char('/') + w->objectName() + QStringLiteral("-memory.png"));
            w->reject();
        });
        open();
        EXPECT_TRUE(script.finished()) << form;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The pixmap cache's total cost in kB. Qt tells it only rounded up to whole
// 1024 kB; the rest is found by adding a probe picture of known cost and finding
// the smallest that moves the rounded figure.
int pixmapCacheKb()
{
    const QString probe = QStringLiteral("velmar-memory-test-probe");
    const int used = QPixmapCache::totalUsed();
    const auto movesOn = [&](int kb) {
        QPixmap p(256, kb);   // 256 x kb pixels of 32 bits: kb kilobytes
        p.fill(Qt::black);
        QPixmapCache::insert(probe, p);
        const bool moved = QPixmapCache::totalUsed() > used;
        QPixmapCache::remove(probe);
        return moved;
    };
    int low = 1, high = 1024;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (movesOn(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return used * 1024 + 1 - low;
}

struct Footprint {
    int pixmapCache;      // kB
    qsizetype widgets;    // widgets alive
    int palettes;         // distinct shared palettes

    bool operator==(const Footprint &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Footprint &f)
{
    return out << "{pixmap cache " << f.pixmapCache << " kB" << ", widgets " << f.widgets << ", palettes " << f.palettes << "}";
}

Footprint footprint()
{
    return {pixmapCacheKb(), QApplication::allWidgets().size(), SharedPaletteStyle::sharedCount()};
}

} // namespace

// Each window opened once, then twenty times more: nothing grows. Before the
// palettes and the button glyphs were shared, each further opening added about
// 60 kB (Calculation window), 285 kB (Miscellaneous I), 48 kB (Blood sugar) and
// 2 kB (Find); before the style's standard icons were made once, System
// Information added four icons' pictures at each opening.
TEST_F(WindowMemoryTest, OpeningAWindowAgainCostsNothing)
{
    const struct {
        const char *form;
        std::function<void(QWidget *)> open;
    } windows[] = {
        {"Calc1", [](QWidget *main) { openCategory(main, 15); }},                       // Length
        {"Calc1", [](QWidget *main) { openCategory(main, 23); }},                       // Temperature
        {"MiscSelect", [](QWidget *main) { launchWindow(main, "TMiscSelect"); }},
        {"FindDlg", [](QWidget *main) { launchWindow(main, "TFindDlg"); }},
        {"BloodSugarDlg", [](QWidget *main) { launchWindow(main, "TBloodSugarDlg"); }},
        {"wnd_msi_Main", [](QWidget *main) { launchWindow(main, "Twnd_msi_Main"); }},
    };
    openMain();
    for (const auto &w : windows) {
        SCOPED_TRACE(w.form);
        const auto open = [&] { w.open(main.get()); };
        // Each window on its own: the cache drops its oldest pictures once full.
        // It also drops some by a timer of its own (a quarter of them when it
        // has not changed for ten seconds), which a slow machine can reach
        // between two openings: the window's own pictures are those of the
        // fullest of its first openings, and later ones may hold fewer.
        QPixmapCache::clear();
        Footprint once;
        for (int i = 0; i < 3; ++i) {
            cycle(w.form, open);
            const Footprint now = footprint();
            if (i == 0 || now.pixmapCache > once.pixmapCache)
                once = now;
        }
        for (int i = 0; i < 20; ++i)
            cycle(w.form, open);
        const Footprint after = footprint();
        EXPECT_LE(after.pixmapCache, once.pixmapCache) << after << " against " << once;
        EXPECT_EQ(after.widgets, once.widgets);
        EXPECT_EQ(after.palettes, once.palettes);
        EXPECT_EQ(formVariable(QLatin1String(w.form)), nullptr) << "the window is gone";
    }
}

namespace {

// The bytes malloc has handed out and not got back (small blocks and mapped
// ones): what the process keeps, without the free space its heap holds.
std::size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

} // namespace

// Windows opened and closed again and again keep no memory: once a few openings
// have filled the caches that stop at a size of their own (fonts, glyphs, the
// style's pictures), forty more leave the heap where it was, give or take a
// small share of a kilobyte an opening. System Information kept about 16 kB an
// opening while it made the icons of its tree anew each time.
TEST_F(WindowMemoryTest, ManyOpeningsKeepNoMemory)
{
    const struct {
        const char *className;
        std::function<void(QWidget *)> open;
    } windows[] = {
        {"Twnd_msi_Main", [](QWidget *main) { launchWindow(main, "Twnd_msi_Main"); }},
        {"TCalc1", [](QWidget *main) { openCategory(main, 15); }},   // Length
        {"TGradDlg", [](QWidget *main) { launchWindow(main, "TGradDlg"); }},
    };
    constexpr int Warm = 5, Counted = 40;
    constexpr std::size_t KeptPerOpening = 1024;   // bytes
    openMain();
    for (const auto &w : windows) {
        SCOPED_TRACE(w.className);
        const ModuleEntry *entry = findModule(QLatin1String(w.className));
        ASSERT_TRUE(entry);
        const auto open = [&] { w.open(main.get()); };
        for (int i = 0; i < Warm; ++i)
            cycle(entry->formName, open);
        const std::size_t before = heapInUse();
        for (int i = 0; i < Counted; ++i)
            cycle(entry->formName, open);
        const std::size_t after = heapInUse();
        const std::size_t kept = after > before ? (after - before) / Counted : 0;
        EXPECT_LT(kept, KeptPerOpening) << "bytes kept per opening; the heap went from " << before << " to " << after;
    }
}

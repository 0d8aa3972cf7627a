#include "app/startup.h"

#include "app/help_key.h"
#include "app/main_window.h"
#include "app/main_window_logic.h"
#include "app/splash_screen.h"

#include "core/tray_menu.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"

#include "core/global.h"
#include "core/settings.h"
#include "core/write_refusal.h"

#include "platform/file_utils.h"
#include "platform/shared_palette_style.h"
#include "platform/single_instance.h"

#include <QApplication>

#ifdef __GLIBC__
#include <cstdlib>

#include <malloc.h>
#endif

namespace velmar {

void keepFreedMemory()
{
#ifdef __GLIBC__
    // Blocks up to the largest size malloc allows (a window's backing image
    // among them) come from the heap, and the heap gives back only a free top
    // of more than that: the system's defaults hand both back as soon as they
    // are freed, and every opening of a window faults them in anew.
    constexpr int Kept = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, Kept);
    mallopt(M_TRIM_THRESHOLD, Kept);
    // The heap the start fills up to the first paint (the main window's objects,
    // some 1.6 MB under X, whose server holds the window's image) is made
    // present in one call rather than faulted in page by page as it is first
    // written: a fault costs ten times what the call does for a page. The block
    // is given back to the heap at once and, being kept, serves the allocations
    // that follow. Where the system cannot populate memory ahead (Linux before
    // 5.14) nothing changes.
    constexpr std::size_t StartHeap = 2 * 1024 * 1024;
    if (void *block = std::malloc(StartHeap)) {
        makePagesPresent(block, StartHeap);
        std::free(block);
    }
#endif
}

std::unique_ptr<TClassListMain> startVelmar(const StartupFolders &folders)
{
    // Windows with the same colours share their palettes when the style draws, so
    // the pictures it keeps for one window serve the next one.
    installSharedPaletteStyle();
    // Every text keeps a readable contrast on what is behind it, whatever the colours.
    installLegibleTexts();
    // The design's font families are found at once from the first window on.
    useDesignFonts();
    setFileLocations(folders.programFolder, folders.currentFolder);
    tellUserFilesNotices(nullptr);
    readStartSettings();
    if (!MinimizeOnStart && SplashStat) {
        SplashScreen = new TSplashScreen;
        SplashScreen->show();
        DelayWithMessages(500);
    }
    readRemainingSettings();
    ProgramDir = withTrailingSlash(folders.programFolder);
    QApplication::setApplicationName(QStringLiteral("Velmar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmar"));

    auto main = std::make_unique<TClassListMain>(folders.currentFolder);
    // F1 opens help in every window.
    installProgramHelpKey();
    // Without the splash switched on the window has nothing to free; a splash
    // that is still there is not left on the screen either way.
    if (SplashScreen)
        delete SplashScreen.data();

    if (MinimizeOnStart) {
        // The icon is shown whatever RemoveIcon said; the window stays hidden.
        main->tray()->startMinimized();
    } else {
        main->show();
    }
    return main;
}

void bringToFrontOnHandOver(SingleInstanceGuard &guard, TClassListMain *mainWindow)
{
    guard.watch();
    QObject::connect(&guard, &SingleInstanceGuard::handOverReceived, mainWindow, [mainWindow] {
        QWidget *modal = QApplication::activeModalWidget();
        bringWindowToFront(modal ? modal : mainWindow);
    });
}

} // namespace velmar

/*
 * Gathers the figures of the primary screen in two stages: Qt's own numbers first, then, on X11,
 * what the X server tells about the same screen. liveScreenFacts() takes size and depth from
 * QScreen and passes Qt's own server connection on to addXServerFacts(). That one reads the root
 * window's resources, then follows RandR from output to CRTC to mode. The libxcb functions sit in
 * one shared table, resolved on first use, whose two levels of completeness decide how far the
 * questions go. A step that fails ends the walk and leaves the figures gathered so far in place.
 */
#include "sysinfo/live_screen.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace velmar::sysinfo {

#if QT_CONFIG(xcb)
namespace {

// The X protocol's replies as libxcb hands them over (the wire layout, which
// does not change); the variable parts are reached through the library's own
// accessors. The libraries are those Qt's X11 platform itself is linked with,
// looked up when first needed, so nothing is linked in for them.
struct Cookie {
    unsigned int sequence;
};
struct XScreen {
    uint32_t root, defaultColormap, whitePixel, blackPixel, currentInputMasks;
    uint16_t widthInPixels, heightInPixels, widthInMillimeters, heightInMillimeters;
    uint16_t minInstalledMaps, maxInstalledMaps;
    uint32_t rootVisual;
    uint8_t backingStores, saveUnders, rootDepth, allowedDepthsLen;
};
struct ScreenIterator {
    XScreen *data;
    int rem;
    int index;
};
struct ResourcesReply {
    uint8_t responseType, pad0;
    uint16_t sequence;
    uint32_t length, timestamp, configTimestamp;
    uint16_t numCrtcs, numOutputs, numModes, namesLen;
    uint8_t pad1[8];
};
struct ModeInfo {
    uint32_t id;
    uint16_t width, height;
    uint32_t dotClock;
    uint16_t hsyncStart, hsyncEnd, htotal, hskew, vsyncStart, vsyncEnd, vtotal, nameLen;
    uint32_t modeFlags;
};
struct OutputInfoReply {
    uint8_t responseType, status;
    uint16_t sequence;
    uint32_t length, timestamp, crtc, mmWidth, mmHeight;
    uint8_t connection, subpixelOrder;
    uint16_t numCrtcs, numModes, numPreferred, numClones, nameLen;
};
struct CrtcInfoReply {
    uint8_t responseType, status;
    uint16_t sequence;
    uint32_t length, timestamp;
    int16_t x, y;
    uint16_t width, height;
    uint32_t mode;
    uint16_t rotation, rotations, numOutputs, numPossibleOutputs;
};
struct PrimaryReply {
    uint8_t responseType, pad0;
    uint16_t sequence;
    uint32_t length, output;
};
// The structs are laid directly over memory that libxcb returns, so a missing field or stray
// padding would shift what follows it. XScreen, for example, is 5 x 4 + 4 x 2 + 2 x 2 + 4 + 4 x 1
// = 40 bytes. The sizes do not catch two fields of equal width that trade places.
static_assert(sizeof(XScreen) == 40 && sizeof(ResourcesReply) == 32 && sizeof(ModeInfo) == 32
              && sizeof(OutputInfoReply) == 36 && sizeof(CrtcInfoReply) == 32 && sizeof(PrimaryReply) == 12);

using Connection = xcb_connection_t;

// Each pointer stays null until randr() resolves it. The signatures must match the C functions
// exactly, since nothing checks them after the cast; Cookie and ScreenIterator travel by value, as
// in libxcb.
struct RandR {
    const void *(*getSetup)(Connection *) = nullptr;
    ScreenIterator (*rootsIterator)(const void *) = nullptr;
    void (*screenNext)(ScreenIterator *) = nullptr;
    Cookie (*resources)(Connection *, uint32_t) = nullptr;
    ResourcesReply *(*resourcesReply)(Connection *, Cookie, void **) = nullptr;
    uint32_t *(*outputs)(const ResourcesReply *) = nullptr;
    ModeInfo *(*modes)(const ResourcesReply *) = nullptr;
    Cookie (*outputInfo)(Connection *, uint32_t, uint32_t) = nullptr;
    OutputInfoReply *(*outputInfoReply)(Connection *, Cookie, void **) = nullptr;
    uint8_t *(*outputName)(const OutputInfoReply *) = nullptr;
    Cookie (*crtcInfo)(Connection *, uint32_t, uint32_t) = nullptr;
    CrtcInfoReply *(*crtcInfoReply)(Connection *, Cookie, void **) = nullptr;
    Cookie (*primary)(Connection *, uint32_t) = nullptr;
    PrimaryReply *(*primaryReply)(Connection *, Cookie, void **) = nullptr;
    Cookie (*property)(Connection *, uint8_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) = nullptr;
    void *(*propertyReply)(Connection *, Cookie, void **) = nullptr;
    void *(*propertyValue)(const void *) = nullptr;
    int (*propertyLength)(const void *) = nullptr;

    // Enough to find the root window and read a property from it, with no RandR at hand.
    bool core() const { return getSetup && rootsIterator && screenNext && property && propertyReply && propertyValue && propertyLength; }
    // Needed in full before the first RandR request: one missing symbol rules out the whole
    // output, CRTC and mode walk.
    bool complete() const
    {
        return core() && resources && resourcesReply && outputs && modes && outputInfo && outputInfoReply
               && outputName && crtcInfo && crtcInfoReply && primary && primaryReply;
    }
};

const RandR &randr()
{
    // A function-local static runs its initialiser once, even with several threads, so a library
    // that failed to load is not tried again while the program runs.
    static const RandR functions = [] {
        RandR f;
        QLibrary xcb(QStringLiteral("xcb"), 1);
        QLibrary randrLibrary(QStringLiteral("xcb-randr"), 0);
        // Without libxcb the table goes back empty, and core() is then false.
        if (!xcb.load())
            return f;
        // The target's own type drives the cast, so a symbol is bound with the signature declared
        // in RandR. resolve() gives null for an unknown name, which core() and complete() then
        // notice.
        auto get = [](QLibrary &library, auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        };
        get(xcb, f.getSetup, "xcb_get_setup");
        get(xcb, f.rootsIterator, "xcb_setup_roots_iterator");
        get(xcb, f.screenNext, "xcb_screen_next");
        get(xcb, f.property, "xcb_get_property");
        get(xcb, f.propertyReply, "xcb_get_property_reply");
        get(xcb, f.propertyValue, "xcb_get_property_value");
        get(xcb, f.propertyLength, "xcb_get_property_value_length");
        // The core functions already bound stay usable here, so the font resolution can still be
        // read where RandR cannot.
        if (!randrLibrary.load())
            return f;
        get(randrLibrary, f.resources, "xcb_randr_get_screen_resources_current");
        get(randrLibrary, f.resourcesReply, "xcb_randr_get_screen_resources_current_reply");
        get(randrLibrary, f.outputs, "xcb_randr_get_screen_resources_current_outputs");
        get(randrLibrary, f.modes, "xcb_randr_get_screen_resources_current_modes");
        get(randrLibrary, f.outputInfo, "xcb_randr_get_output_info");
        get(randrLibrary, f.outputInfoReply, "xcb_randr_get_output_info_reply");
        get(randrLibrary, f.outputName, "xcb_randr_get_output_info_name");
        get(randrLibrary, f.crtcInfo, "xcb_randr_get_crtc_info");
        get(randrLibrary, f.crtcInfoReply, "xcb_randr_get_crtc_info_reply");
        get(randrLibrary, f.primary, "xcb_randr_get_output_primary");
        get(randrLibrary, f.primaryReply, "xcb_randr_get_output_primary_reply");
        // The QLibrary objects end here, but their destructors do not unload the libraries, so the
        // pointers stay valid.
        return f;
    }();
    return functions;
}

// A reply, freed with the C library as libxcb asks; a failed request's error is freed too.
template <typename Reply>
struct Owned {
    // Null is fine, as free() ignores it. Do not copy an Owned: both copies would free the same
    // reply. Ownership moves by swapping the pointers.
    Reply *reply = nullptr;
    ~Owned() { std::free(reply); }
};
// Waits for the reply to `cookie` and returns it, or null when the request failed. The owner must
// be empty on entry, because the assignment drops an older pointer without freeing it.
template <typename Reply>
Reply *answer(Owned<Reply> &owner, Reply *(*fetch)(Connection *, Cookie, void **), Connection *c, Cookie cookie)
{
    void *error = nullptr;
    owner.reply = fetch(c, cookie, &error);
    std::free(error);
    return owner.reply;
}

// The root window of the X screen that DISPLAY names (":0.1" is screen 1).
uint32_t rootWindow(const RandR &f, Connection *c)
{
    const QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    // The search for the dot starts at the last colon, so dots in a host name do not count:
    // "my.host:0.1" has its colon at 7 and the dot at 9, which gives screen 1. Without a dot, or
    // with text that is no number, screen 0 is wanted.
    const qsizetype dot = display.indexOf(QLatin1Char('.'), colon < 0 ? 0 : colon);
    const int wanted = dot > 0 ? display.mid(dot + 1).toInt() : 0;
    ScreenIterator it = f.rootsIterator(f.getSetup(c));
    // The first screen's root is the fallback when the wanted number is beyond the list; 0 means
    // that the server named no screen.
    uint32_t root = it.rem > 0 && it.data ? it.data->root : 0;
    for (int i = 0; it.rem > 0 && it.data && i < 64; ++i, f.screenNext(&it))
        if (i == wanted)
            return it.data->root;
    return root;
}

// The font resolution of the server's resources; the refresh rate, size and
// physical size that RandR gives for the output named `outputName` (the primary
// output when none is so named).
void addXServerFacts(Connection *c, const QString &outputName, ScreenFacts &s)
{
    const RandR &f = randr();
    if (!f.core() || !f.getSetup(c))
        return;
    const uint32_t root = rootWindow(f, c);
    if (!root)
        return;
    {
        // The RESOURCE_MANAGER property (atom 23) of the root window, a STRING (atom 31).
        Owned<void> resources;
        // The first 0 keeps the property on the server instead of deleting it. The length is
        // counted in units of four bytes, so 64 * 1024 asks for up to 256 KB.
        if (answer(resources, f.propertyReply, c, f.property(c, 0, root, 23, 31, 0, 64 * 1024))) {
            // A property that is not set still gets a reply, with length 0. The value has no
            // closing null, hence the explicit length.
            const int length = f.propertyLength(resources.reply);
            if (length > 0)
                s.fontResolution = fontResolutionOfResources(
                    QByteArray(static_cast<const char *>(f.propertyValue(resources.reply)), length));
        }
    }
    if (!f.complete())
        return;
    Owned<ResourcesReply> resources;
    if (!answer(resources, f.resourcesReply, c, f.resources(c, root)))
        return;
    const uint32_t *outputs = f.outputs(resources.reply);
    const int outputCount = std::min<int>(resources.reply->numOutputs, 256);
    Owned<OutputInfoReply> chosen;
    for (int i = 0; i < outputCount && !chosen.reply; ++i) {
        Owned<OutputInfoReply> info;
        if (!answer(info, f.outputInfoReply, c, f.outputInfo(c, outputs[i], resources.reply->configTimestamp)))
            continue;
        // The name is not null-terminated either, so nameLen bounds it.
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(f.outputName(info.reply)),
                                               info.reply->nameLen);
        // An output without a CRTC shows nothing and has no mode to report. The swap hands the
        // reply to `chosen`, which ends the loop, and leaves null for `info` to free.
        if (name == outputName && info.reply->crtc)
            std::swap(chosen.reply, info.reply);
    }
    // `chosen` is still empty here, as answer() requires.
    if (!chosen.reply) {
        Owned<PrimaryReply> primary;
        if (answer(primary, f.primaryReply, c, f.primary(c, root)) && primary.reply->output)
            answer(chosen, f.outputInfoReply, c, f.outputInfo(c, primary.reply->output, resources.reply->configTimestamp));
    }
    if (!chosen.reply || !chosen.reply->crtc)
        return;
    Owned<CrtcInfoReply> crtc;
    if (!answer(crtc, f.crtcInfoReply, c, f.crtcInfo(c, chosen.reply->crtc, resources.reply->configTimestamp)))
        return;
    // The CRTC's size in pixels replaces the one computed from Qt's scaled geometry; a zero size
    // keeps Qt's.
    if (crtc.reply->width && crtc.reply->height) {
        s.width = crtc.reply->width;
        s.height = crtc.reply->height;
    }
    const ModeInfo *modes = f.modes(resources.reply);
    for (int i = 0; i < std::min<int>(resources.reply->numModes, 4096); ++i)
        if (modes[i].id == crtc.reply->mode)
            s.refreshRate = modeRefreshRate(modes[i].dotClock, modes[i].htotal, modes[i].vtotal, modes[i].modeFlags);
    // The monitor's own size; a turned screen (90 or 270 degrees) swaps it.
    if (chosen.reply->mmWidth > 0 && chosen.reply->mmHeight > 0) {
        // A 600 x 340 mm monitor turned by 90 degrees is reported as 340 x 600 mm.
        const bool turned = crtc.reply->rotation & (0x2 | 0x8);
        s.widthMm = static_cast<int>(turned ? chosen.reply->mmHeight : chosen.reply->mmWidth);
        s.heightMm = static_cast<int>(turned ? chosen.reply->mmWidth : chosen.reply->mmHeight);
    }
}

} // namespace
#endif

ScreenFacts liveScreenFacts()
{
    ScreenFacts s;
    const QString platform = QGuiApplication::platformName();
    QScreen *screen = QGuiApplication::primaryScreen();
    // Returns the facts as constructed, with `present` not set, when there is no screen to
    // describe.
    if (!screen || platform.isEmpty() || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return s;
    s.present = true;
    // Qt's geometry is in device-independent pixels, so it is scaled back: 1280 at a ratio of 1.5
    // gives 1920.
    const qreal ratio = screen->devicePixelRatio();
    s.width = qRound(screen->geometry().width() * ratio);
    s.height = qRound(screen->geometry().height() * ratio);
    s.depth = screen->depth();
    // Qt reports 60 Hz, 96 dpi and a size at an assumed resolution where the
    // system gives none, so these are asked of the X server itself; other
    // windowing systems leave them to the kernel's EDID, or to nobody.
#if QT_CONFIG(xcb)
    if (platform == QLatin1String("xcb"))
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            if (Connection *c = x11->connection())
                addXServerFacts(c, screen->name(), s);
#endif
    return s;
}

} // namespace velmar::sysinfo

#include "calculators/earth/earth_distance_window.h"

#include "calculators/earth/earth_distance.h"

#include "core/global.h"
#include "core/place_lists.h"
#include "platform/file_utils.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <algorithm>

namespace velmar::earth {

namespace {

// Each point as it reads: the degrees and minutes of the longitude, then its
// side, the same for the latitude, then its paste button. The focus starts in
// the first field, so typed digits go there.
constexpr const char *EarthTabOrder[] = {
    "FromLongDeg", "FromLongMin", "FromLongRadioE", "FromLongRadioW", "FromLatDeg", "FromLatMin",
    "FromLatRadioN", "FromLatRadioS", "FromPasteBtn", "ToLongDeg", "ToLongMin", "ToLongRadioE",
    "ToLongRadioW", "ToLatDeg", "ToLatMin", "ToLatRadioN", "ToLatRadioS", "ToPasteBtn",
};

const FrameOptions EarthFrame{
    .className = "TEarthDis",
    .caption = QStringLiteral("Earth Distance"),
    .helpButton = QStringLiteral("EarthDisHelp"),
    .cancelButton = QStringLiteral("EarthDisCloseBtn"),
    .copyButton = QStringLiteral("EarthDisCopyBtn"),
    .printButton = QStringLiteral("EarthDisPrint"),
    .clearButton = QStringLiteral("EarthDisClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = earthDistanceDesign(),
    .firstFocus = "FromLongDeg",
    .tabOrder = EarthTabOrder,
};

} // namespace

TEarthDis::TEarthDis(QWidget *owner)
    : CalculatorFrame(owner, EarthFrame)
{
    onReport(earthDistanceReport);

    // The places (a place file that cannot be read is reported; the window
    // still opens, without places); the first one chosen.
    QString error;
    const QString folder = ProgramDir.isEmpty() ? executableFolder() : ProgramDir;
    if (const std::optional<PlaceList> list = loadPlaceList(folder, PlaceListVariant::Lunar, &error)) {
        m_coordinates = list->coords;
        run([names = list->names](Sheet &s) { s.setItems("EarthLocList", names, 0); });
    }
    if (!error.isEmpty())
        messages().error(this, error);
    // The unit kept from the last time names the distance.
    run([](Sheet &s) { s.setText("DistLabel", earthUnitName(std::max(0, s.index("UnitCombo")))); });

    for (const bool from : {true, false}) {
        // A key or a radio in a group computes and gives the group its own caption again.
        const auto compute = [from](Sheet &s) {
            earthDistanceCompute(s);
            s.setText(QLatin1String(from ? "FromGroup" : "ToGroup"), earthGroupCaption(from));
        };
        if (from) {
            onKeyUp({"FromLongDeg", "FromLongMin", "FromLatDeg", "FromLatMin"}, compute);
            for (const char *name : {"FromLongRadio", "FromLatRadio"})
                radioGroup(name).onChange(compute);
        } else {
            onKeyUp({"ToLongDeg", "ToLongMin", "ToLatDeg", "ToLatMin"}, compute);
            for (const char *name : {"ToLongRadio", "ToLatRadio"})
                radioGroup(name).onChange(compute);
        }
        buttonControl(from ? "FromPasteBtn" : "ToPasteBtn").onClick([this, from](Sheet &s) {
            // Nothing listed or chosen: nothing to paste.
            const int row = s.index("EarthLocList");
            if (row < 0 || row >= m_coordinates.size() || !earthPaste(s, from, m_coordinates[row]))
                return;
            // The group's caption names the place pasted into it.
            s.setText(QLatin1String(from ? "FromGroup" : "ToGroup"),
                      earthPastedCaption(from, s.items("EarthLocList").at(row)));
        });
    }
    choice("UnitCombo").onChange(earthDistanceCompute);
    onClear([](Sheet &s) {
        earthDistanceCleared(s);
        s.setText("FromGroup", earthGroupCaption(true));
        s.setText("ToGroup", earthGroupCaption(false));
    });
}

} // namespace velmar::earth

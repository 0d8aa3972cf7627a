#include "calculators/earth/earth_distance_window.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/earth_registration.h"

#include "core/calculator_frame_testing.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TEarthDis, registerEarthWindows)

// A program folder holding a place file of three lines, made before the window.
class PlaceFolder {
public:
    PlaceFolder()
        : m_saved(ProgramDir)
    {
        ProgramDir = dir.path() + QLatin1Char('/');
        QFile file(ProgramDir + QStringLiteral("LatLong.sto"));
        if (file.open(QIODevice::WriteOnly)) {
            const QChar deg(0xB0), sep(0xFF);
            const QString lines =
                QStringLiteral("Greenwich, United Kingdom     51") + deg + QStringLiteral(" 28' N   0") + deg +
                QStringLiteral(" 0' W") + sep + QStringLiteral("    00100 5 2 0 0   0    00 30 5 1 0 0   0  -60\r\n") +
                QStringLiteral("New York, United States     40") + deg + QStringLiteral(" 42' N   74") + deg +
                QStringLiteral(" 0' W") + sep + QStringLiteral("  3000110 1 2 0 0   0    00 30 2 2 0 0   0  -60\r\n") +
                QStringLiteral("Paris, France     48") + deg + QStringLiteral(" 52' N   2") + deg + QStringLiteral(" 20' E") +
                sep + QStringLiteral(" -600100 5 3 0 0   0    00 30 5 2 0 0   0  -60\r\n");
            file.write(lines.toLatin1());
        }
    }
    ~PlaceFolder() { ProgramDir = m_saved; }
    QTemporaryDir dir;

private:
    QString m_saved;
};

class EarthDistanceWindow : public PlaceFolder, public CalculatorWindowTest<TEarthDis> {
protected:
    QListWidget *places() { return window.findChild<QListWidget *>("EarthLocList"); }
    QGroupBox *group(const char *name) { return window.findChild<QGroupBox *>(name); }
    QString side(const char *name) { return earth::testing::chosenRadio(window, name); }
    void clickSide(const char *name, const char *caption) { earth::testing::clickRadio(window, name, caption); }
    void pastePlace(int row, const char *button)
    {
        places()->setCurrentRow(row);
        window.findChild<QPushButton *>(button)->click();
    }
};

TEST_F(EarthDistanceWindow, ParisToNewYork)
{
    ASSERT_EQ(places()->count(), 3);
    EXPECT_EQ(places()->currentRow(), 0) << "the first place is selected";
    EXPECT_EQ(text("DistanceEdit"), "") << "nothing is computed on opening";
    EXPECT_EQ(text("HeadingEdit"), "");
    pastePlace(2, "FromPasteBtn");
    EXPECT_EQ(group("FromGroup")->title(), " From Paris, France ");
    EXPECT_EQ(text("FromLatDeg"), "48");
    EXPECT_EQ(text("FromLongMin"), "20");
    EXPECT_EQ(side("FromLongRadio"), "E");
    pastePlace(1, "ToPasteBtn");
    EXPECT_EQ(side("ToLongRadio"), "W");
    EXPECT_EQ(text("DistanceEdit"), "5850");
    EXPECT_EQ(text("HeadingEdit"), "291.8");
    saveScreenshot(&window, "EarthDis_pasted");
    // Miles: relabelled and recomputed, the coordinates untouched.
    window.findChild<QComboBox *>("UnitCombo")->setCurrentIndex(1);
    EXPECT_EQ(window.findChild<QLabel *>("DistLabel")->text(), "Miles");
    EXPECT_EQ(text("DistanceEdit"), "3635");
    EXPECT_EQ(text("ToLongDeg"), "74");
    // Typing in a group gives it back its design caption.
    typeInto(f("ToLatDeg"), "41");
    EXPECT_EQ(group("ToGroup")->title(), QString::fromUtf8(" `To´ Location "));
    EXPECT_EQ(group("FromGroup")->title(), " From Paris, France ");

    // Due north and due south along a meridian.
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("HeadingEdit"), "");
    EXPECT_EQ(side("ToLongRadio"), "E");
    EXPECT_EQ(side("ToLatRadio"), "N");
    EXPECT_EQ(group("FromGroup")->title(), QString::fromUtf8(" `From´ Location "));
    clickAndType(f("ToLatDeg"), "30");
    EXPECT_EQ(text("HeadingEdit"), "0.0");
    clickSide("ToLatRadio", "S");
    EXPECT_EQ(text("HeadingEdit"), "180.0");
    // Due east along the equator.
    window.button(FrameButton::Clear)->click();
    clickAndType(f("ToLongDeg"), "1");
    EXPECT_EQ(text("HeadingEdit"), "90.0");
    EXPECT_EQ(text("DistanceEdit"), "69") << "one degree along the equator: 111.3 km, in miles";

    // A latitude beyond the pole: its range, and no distance or heading.
    typeInto(f("FromLatDeg"), "95");
    EXPECT_EQ(text("DistanceEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    pressTab(f("FromLatDeg"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "From degrees latitude must be between 0 and 90.");
    EXPECT_EQ(text("DistanceEdit"), "");
    EXPECT_EQ(text("HeadingEdit"), "");
    EXPECT_EQ(text("ToLongDeg"), "1") << "the other point is kept";
}

// Typed in, with the side of New York's longitude set by one click on "W".
// Independent values: the WGS84 geodesic (Vincenty) gives 5850.6 km and an
// initial azimuth of 291.81 degrees, the great circle a course of 291.78.
TEST_F(EarthDistanceWindow, TypedPointsWithOneClickOnASide)
{
    clickAndType(f("FromLatDeg"), "48");
    clickAndType(f("FromLatMin"), "52");
    clickAndType(f("FromLongDeg"), "2");
    clickAndType(f("FromLongMin"), "20");
    clickAndType(f("ToLatDeg"), "40");
    clickAndType(f("ToLatMin"), "43");
    clickAndType(f("ToLongDeg"), "74");
    clickAndType(f("ToLongMin"), "0");
    EXPECT_EQ(side("FromLongRadio"), "E");
    EXPECT_EQ(side("FromLatRadio"), "N");
    EXPECT_EQ(side("ToLongRadio"), "E");
    EXPECT_EQ(text("HeadingEdit"), "70.9") << "74 E lies to the east-north-east of Paris";

    clickSide("ToLongRadio", "W");
    EXPECT_EQ(side("ToLongRadio"), "W");
    EXPECT_EQ(side("ToLatRadio"), "N") << "the other group keeps its choice";
    bool ok = false;
    const double km = text("DistanceEdit").toDouble(&ok);
    ASSERT_TRUE(ok) << text("DistanceEdit").toStdString();
    EXPECT_NEAR(km, 5850, 5850 * 0.002);
    EXPECT_EQ(text("HeadingEdit"), "291.8");
    EXPECT_EQ(group("ToGroup")->title(), QString::fromUtf8(" `To\u00b4 Location "));
    saveScreenshot(&window, "EarthDis_typed_west");

    // The report names the side clicked; a click back to "E" recomputes.
    window.button(FrameButton::Copy)->click();
    EXPECT_NE(env.clipboardText().find("Longitude: 74\u00b0 0\u2019 West\n"), std::string::npos) << env.clipboardText();
    clickSide("ToLongRadio", "E");
    EXPECT_EQ(text("HeadingEdit"), "70.9");
}

TEST_F(EarthDistanceWindow, UnitKeptInTheSettings)
{
    window.findChild<QComboBox *>("UnitCombo")->setCurrentIndex(2);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(IniFile(env.folder + "custom.ini").readInteger("Earth", "EarthUnit", -1), 2);
}

TEST_F(EarthDistanceWindow, CopyAfterPasting)
{
    pastePlace(2, "FromPasteBtn");
    pastePlace(1, "ToPasteBtn");
    window.button(FrameButton::Copy)->click();
    const std::string body = " From Paris, France \n"
                             "Longitude: 2\u00b0 20\u2019 East\n"
                             "Latitude: 48\u00b0 52\u2019 North\n"
                             " To New York, United States \n"
                             "Longitude: 74\u00b0 0\u2019 West\n"
                             "Latitude: 40\u00b0 42\u2019 North\n"
                             "Distance: 5850 Kilometers\n"
                             "Heading: 291.8 degrees\n";
    EXPECT_EQ(env.clipboardText(), " EARTH DISTANCES AND HEADING\n" + body);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \nEARTH DISTANCE AND HEADING\n \n" + body);

    env.prints.dialogAnswer = {true, false};
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QStringList printed = linesPaintedBy(env.prints.printed[0].job);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed[0], "EARTH DISTANCE AND HEADING");
    EXPECT_EQ(printed.last(), "Heading: 291.8 degrees");
}

// A group's caption names the place pasted into it until a point is typed
// there; the report takes the caption shown. Under a dark scheme, at normal
// and double size, nothing is cut short.
TEST_F(EarthDistanceWindow, PastedCaptionsUnderADarkScheme)
{
    pastePlace(2, "FromPasteBtn");
    pastePlace(1, "ToPasteBtn");
    EXPECT_EQ(group("ToGroup")->title(), " To New York, United States ");
    typeInto(f("ToLatDeg"), "41");
    EXPECT_EQ(group("ToGroup")->title(), " `To\u00b4 Location ");
    EXPECT_EQ(group("FromGroup")->title(), " From Paris, France ");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(QString::fromStdString(env.clipboardText()).split(QLatin1Char('\n')).value(4),
              QStringLiteral(" `To\u00b4 Location "));
    earth::testing::lookUnderOcean(window, QStringLiteral("EarthDis"));
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(group("FromGroup")->title(), " `From\u00b4 Location ");
}

// Degrees and minutes that together lie beyond the pole or the date line are
// no point: no message while they are typed, the message naming both fields
// when the field is left, and no distance or heading until they go together.
TEST_F(EarthDistanceWindow, APointBeyondThePoleIsNoPoint)
{
    pastePlace(2, "FromPasteBtn");
    pastePlace(1, "ToPasteBtn");
    ASSERT_EQ(text("DistanceEdit"), "5850");
    typeInto(f("ToLatMin"), "30");
    pressTab(f("ToLatMin"));
    QApplication::processEvents();
    typeInto(f("ToLatDeg"), "90");
    EXPECT_TRUE(env.messages.requests.empty()) << "nothing while a number is typed";
    EXPECT_EQ(text("DistanceEdit"), "");
    EXPECT_EQ(text("HeadingEdit"), "");
    pressTab(f("ToLatDeg"));
    QApplication::processEvents();   // the field is told of once the focus has moved
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.back().text,
              "The To latitude (To degrees latitude and To minutes latitude) cannot be more than 90\u00b0.");
    typeInto(f("ToLatMin"), "0");
    EXPECT_EQ(text("HeadingEdit"), "0.0") << "due north to the pole";
    // The meridian arc of the WGS-84 ellipsoid from 48 degrees 52 minutes to
    // the pole is 4587.2 km (its radius of curvature integrated numerically);
    // the window's mean-radius method comes within 0.05 %.
    EXPECT_EQ(text("DistanceEdit"), "4589");
}

} // namespace

namespace {

// The window opens with the focus in the first field, so the first digits typed
// go there; Tab then goes through each point as it reads: the degrees and
// minutes of its longitude, their side, the same for the latitude, its paste
// button, then the other point.
TEST_F(EarthDistanceWindow, TheFocusStartsInTheFirstFieldAndTabReadsEachPointInOrder)
{
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "FromLongDeg");
    QTest::keyClicks(QApplication::focusWidget(), "74");
    EXPECT_EQ(text("FromLongDeg"), "74");

    QStringList visited;
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"FromLongMin", "FromLongRadioE", "FromLatDeg", "FromLatMin", "FromLatRadioN",
                                    "FromPasteBtn", "ToLongDeg", "ToLongMin", "ToLongRadioE", "ToLatDeg", "ToLatMin",
                                    "ToLatRadioN", "ToPasteBtn", "EarthLocList", "UnitCombo",
                                    "EarthDisClearBtn"}));
    // Shift+Tab walks back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "UnitCombo");
}

} // namespace

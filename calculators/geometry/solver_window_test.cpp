#include "calculators/geometry/geometry_registration.h"
#include "calculators/geometry/plane_area.h"
#include "calculators/geometry/plane_area_window.h"
#include "calculators/geometry/solver_window.h"

#include "core/calculator_frame_testing.h"
#include "popup_calculator/calculator_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace velmar::geometry {
namespace {

using velmar::testing::CalculatorTestEnvironment;

// A solver window beside an open calculator, whose tape receives the solves.
template <class Window>
class SolverWindowTest : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;
    Tcalculator1 calculator;
    Window window;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QLineEdit *f(const char *name)
    {
        QLineEdit *edit = window.field(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    QString text(const char *name) { return f(name)->text(); }
    // Types into a field as the user does: click, then the keys.
    void type(const char *name, const QString &keys)
    {
        QLineEdit *edit = f(name);
        PageControl::showPageOf(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
    int pageOf(const char *tab)
    {
        for (int i = 0; i < int(window.windowLayout().pages.size()); ++i)
            if (QString::fromUtf8(window.windowLayout().pages[i].tab) == QString::fromUtf8(tab))
                return i;
        ADD_FAILURE() << tab;
        return 0;
    }
    void press(const char *tab, const char *role)
    {
        const int page = pageOf(tab);
        window.notebook()->setCurrentIndex(page);
        QTest::mouseClick(window.pageButton(page, role), Qt::LeftButton);
    }
    void shoot(const char *tab, const QString &name)
    {
        window.notebook()->setCurrentIndex(pageOf(tab));
        saveScreenshot(&window, name);
        const QSize size = window.size();
        window.resize(size * 3 / 2);
        saveScreenshot(&window, name + QStringLiteral("_large"));
        window.resize(size);
    }
};

using VolumeWindow = SolverWindowTest<TVolumeForm>;
using SurfaceWindow = SolverWindowTest<TSurfaceAreaForm>;
using AreaWindow = SolverWindowTest<TAreaForm>;

TEST(GeometryRegistration, SolversOpenThroughTheModuleTableAndClose)
{
    CalculatorTestEnvironment env;
    registerGeometryWindows();
    for (const char *name : {"TVolumeForm", "TSurfaceAreaForm", "TAreaForm"}) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<SolverWindow *>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr) << name;
            seen = true;
            EXPECT_EQ(w->notebook()->currentIndex(), 0);
            QTest::mouseClick(w->pageButton(0, "Close"), Qt::LeftButton);
        });
        QWidget opener;
        launchWindow(&opener, QString::fromLatin1(name));
        EXPECT_TRUE(seen) << name;
    }
    clearRegistrations();
}

TEST_F(VolumeWindow, ConeSolvedByKeysReachesTheTape)
{
    EXPECT_EQ(window.windowTitle(), "Volume Calculation");
    type("ConeVolVolumeEdit", "10");
    type("ConeVolRadiusEdit", "1");
    type("ConeVolHeightEdit", "5");
    const QStringList before = calculator.tapeLines();
    press("Cone", "Solve");
    EXPECT_EQ(text("ConeVolHeightEdit"), "9.54929658551372");
    EXPECT_EQ(calculator.tapeLines().mid(before.size()),
              (QStringList{"--- Cone ---", "Volume (V) =", "10", "Radius (r) =", "1", "Height (h) =", "9.54929658551372"}));
    EXPECT_TRUE(env.messages.requests.empty());
    shoot("Cone", QStringLiteral("VolumeForm"));
}

TEST_F(VolumeWindow, FrustumRadiusAndRefusalOnlyEmptiesItsPage)
{
    type("ConeVolFrustrumVEdit", "100");
    type("ConeVolFrustrumLREdit", "1");
    type("ConeVolFrustrumHEdit", "3");
    press("Frustum of Cone", "Solve");
    EXPECT_EQ(text("ConeVolFrustrumBREdit"), "5.075032611418");

    type("CubeVolumeEdit", "-8");
    press("Cube", "Solve");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The data entered is invalid for the Volume of Cube!");
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Error);
    EXPECT_EQ(text("CubeVolumeEdit"), "");
    EXPECT_EQ(text("ConeVolFrustrumVEdit"), "100");   // another page keeps what was typed

    // Clear empties every page.
    press("Cube", "Clear");
    EXPECT_EQ(text("ConeVolFrustrumVEdit"), "");
    EXPECT_EQ(text("ConeVolFrustrumBREdit"), "");

    // A text that is not a number changes nothing.
    type("SphereVolVolumeEdit", "1x");
    press("Sphere", "Solve");
    EXPECT_EQ(env.messages.requests.back().text, "'1x' is not a valid floating point value.");
    EXPECT_EQ(text("SphereVolRadiusEdit"), "");
    shoot("Frustum of Cone", QStringLiteral("VolumeForm_frustum"));
}

// The explanation lines read as one sentence: a line without a trailing blank
// does not run into the next one.
TEST_F(VolumeWindow, ExplanationLinesAreSeparatedWords)
{
    const struct {
        const char *memo;
        const char *text;
    } cases[] = {
        {"CylinderMemo", "Enter any two values, then 'Solve'."},
        {"FrustumMemo", "Enter any three known values, then 'Solve'."},
        {"ConeMemo", "Enter any two known values, then 'Solve'."},
        {"CubeMemo", "Enter any known value, then 'Solve'."},
    };
    for (const auto &c : cases) {
        const auto *memo = window.findChild<QLabel *>(QString::fromLatin1(c.memo));
        ASSERT_NE(memo, nullptr) << c.memo;
        EXPECT_EQ(memo->text(), QString::fromLatin1(c.text)) << c.memo;
    }
}

// Every page of the area window shows its explanation, also the pages that
// share one text (the texts are there however early the layout is first asked for).
TEST_F(AreaWindow, EveryPageShowsItsExplanation)
{
    const struct {
        const char *memo;
        const char *text;
    } cases[] = {
        {"CircleMemo", "Enter any known value, then 'Solve'."},
        {"PolygonMemo", "Enter any known value, then 'Solve'."},
        {"SquareMemo", "Enter any known value, then 'Solve'."},
        {"EllipseMemo", "Enter two known values, then 'Solve'."},
        {"SectorMemo", "Enter two known values, then 'Solve'."},
        {"RectangleMemo", "Enter two known values, then 'Solve'."},
        {"SpandrelMemo", "Enter any value, then 'Solve'."},
        {"TriangleMemo", "Enter two known values, then 'Solve'."},
    };
    for (const auto &c : cases) {
        const auto *memo = window.findChild<QLabel *>(QString::fromLatin1(c.memo));
        ASSERT_NE(memo, nullptr) << c.memo;
        EXPECT_EQ(memo->text(), QString::fromLatin1(c.text)) << c.memo;
    }
}

TEST_F(SurfaceWindow, ConeFromAreaAndSide)
{
    EXPECT_EQ(window.windowTitle(), "Surface Area");
    type("ConeSurfaceSAEdit", "50");
    type("ConeSurfaceSideEdit", "10");
    press("Cone", "Solve");
    EXPECT_EQ(text("ConeSurfaceRadiusEdit"), "1.59154943091895");
    EXPECT_EQ(text("ConeSurfaceCircumEdit"), "10");
    // Radius and circumference alone: the information box, fields unchanged.
    press("Cone", "Clear");
    type("ConeSurfaceRadiusEdit", "1");
    type("ConeSurfaceCircumEdit", "6");
    press("Cone", "Solve");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Information);
    EXPECT_EQ(text("ConeSurfaceCircumEdit"), "6");
    shoot("Cone", QStringLiteral("SurfaceAreaForm"));
}

TEST_F(AreaWindow, CircleHexagonAndTypes)
{
    EXPECT_EQ(window.windowTitle(), "Area Calculation");
    type("CircleRadiusEdit", "1");
    press("Circle", "Solve");
    EXPECT_EQ(text("CircleAreaEdit"), "3.14159265358979");
    EXPECT_EQ(text("CirclePerimeterEdit"), "6.28318530717959");
    shoot("Circle", QStringLiteral("AreaForm"));

    auto *spin = window.findChild<QSpinBox *>("PolygonSpinEdit");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 4);
    spin->setValue(6);
    type("PolygonSideEdit", "1");
    press("Reg. Polygon", "Solve");
    EXPECT_EQ(text("PolygonAreaEdit"), "2.59807621135332");
    EXPECT_EQ(calculator.tapeLines().mid(calculator.tapeLines().size() - 2), (QStringList{"Number of sides = ", "6"}));
    shoot("Reg. Polygon", QStringLiteral("AreaForm_polygon"));

    // The sector type: the angle field shows, every page is emptied.
    auto *angle = window.findChild<QRadioButton *>("SectorGroup1");
    ASSERT_NE(angle, nullptr);
    window.notebook()->setCurrentIndex(SectorPage);
    QTest::mouseClick(angle, Qt::LeftButton, {}, QPoint(8, angle->height() / 2));
    EXPECT_EQ(text("CircleAreaEdit"), "");
    EXPECT_EQ(spin->value(), 6);
    EXPECT_TRUE(f("SectorAngleEdit")->isVisible());
    EXPECT_FALSE(f("SectorArcEdit")->isVisible());
    type("SectorAreaEdit", "3");
    type("SectorRadiusEdit", "2");
    press("Sector", "Solve");
    EXPECT_EQ(text("SectorAngleEdit"), "85.9436692696235");   // bc: 270/π
    shoot("Sector", QStringLiteral("AreaForm_sector"));

    // The triangle with all sides.
    auto *sides = window.findChild<QRadioButton *>("TriangleTypeGroup1");
    window.notebook()->setCurrentIndex(TrianglePage);
    QTest::mouseClick(sides, Qt::LeftButton, {}, QPoint(8, sides->height() / 2));
    EXPECT_EQ(text("SectorAngleEdit"), "");
    type("Triangle2ASideEdit", "3");
    type("Triangle2CSideEdit", "5");
    press("Triangle", "Solve");
    EXPECT_EQ(text("TriangleAreaEdit"), "6");
    EXPECT_EQ(text("TriangleBSideEdit"), "4");
    shoot("Triangle", QStringLiteral("AreaForm_triangle"));

    // A segment whose lengths give a negative area is refused; its page is emptied.
    type("SegmentRadiusEdit", "1");
    type("SegmentHeightEdit", "0");
    type("SegmentChordEdit", "5");
    type("SegmentArcEdit", "1");
    press("Segment", "Solve");
    EXPECT_EQ(env.messages.requests.back().text, "The data entered is invalid for a Segment!");
    EXPECT_EQ(text("SegmentChordEdit"), "");
    EXPECT_EQ(text("TriangleAreaEdit"), "6");
    shoot("Segment", QStringLiteral("AreaForm_segment"));
}

TEST_F(AreaWindow, EveryPageHasItsPicture)
{
    for (int i = 0; i < window.notebook()->count(); ++i) {
        window.notebook()->setCurrentIndex(i);
        auto *picture = window.notebook()->page(i)->findChild<FigurePicture *>();
        ASSERT_NE(picture, nullptr) << i;
        const QImage image = picture->grab().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 50) << window.windowLayout().pages[i].tab << " has an empty picture";
    }
}

} // namespace
} // namespace velmar::geometry

#include "calculators/geometry/geometry_registration.h"
#include "calculators/geometry/geometry_testing.h"
#include "calculators/geometry/plane_area.h"
#include "calculators/geometry/plane_area_window.h"
#include "calculators/geometry/solver_window.h"

#include "core/calculator_frame_testing.h"
#include "core/field_messages.h"
#include "core/window_rows_testing.h"
#include "platform/tab_rows.h"
#include "popup_calculator/calculator_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

VELMAR_TEST_WINDOW_ROWS(velmar::geometryWindows)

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
    // What the field stands for: the whole result where it shows a shorter one.
    QString whole(const char *name) { return window.fieldText(f(name)); }
    // Types into a field as the user does: click, then the keys.
    void type(const char *name, const QString &keys)
    {
        QLineEdit *edit = f(name);
        PageControl::showPageOf(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
    // Empties a field as the user does: a click, Ctrl+A, Backspace.
    void emptyByKeys(const char *name)
    {
        velmar::testing::emptyByKeys(f(name));
        ASSERT_EQ(text(name), "");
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

// The tabs of a solver window stand on rows over the pages: several rows at the
// opening size, every caption whole and in sight at any size, the pages under
// the rows with everything on them inside them; the rows keep the keyboard
// focus the tab bar had, a click or Left and Right pick the page.
template <class Window>
void checkSolverTabRows(Window &window, const QString &pageControl)
{
    PageControl *book = window.notebook();
    TabRows *rows = window.tabRows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(book->objectName(), pageControl);
    EXPECT_EQ(rows->objectName(), pageControl + "TabRows");
    EXPECT_EQ(rows->parentWidget(), book);
    EXPECT_EQ(book->tabBar()->objectName(), pageControl + "Tabs");
    EXPECT_FALSE(book->tabBar()->isVisible()) << "the one scrolling row is replaced by the rows";
    EXPECT_EQ(QApplication::focusWidget(), rows) << "the rows have the focus the tab bar had at opening";

    const QSize opening = window.size();
    ASSERT_EQ(opening, QSize(window.windowLayout().designWidth, window.windowLayout().designHeight));
    const QSize sizes[] = {opening, opening * 3 / 2, QSize(opening.width() * 2, opening.height()),
                           QSize(opening.width() * 4 / 5, opening.height() * 6 / 5), opening * 2 / 3};
    int openingFont = 0;
    for (const QSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        window.resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window.size(), size);
        for (int p = 0; p < book->count(); ++p) {
            book->setCurrentIndex(p);
            QCoreApplication::processEvents();
            const std::string tab = book->tabBar()->tabText(p).toStdString();
            SCOPED_TRACE(tab);
            EXPECT_TRUE(rows->isVisible());
            EXPECT_EQ(rows->geometry(), QRect(0, 0, book->width(), rows->heightForWidth(book->width())));
            EXPECT_GE(rows->rowCount(), size == opening ? 2 : 1);
            EXPECT_EQ(rows->rowOf(p), rows->rowCount() - 1) << "the current tab's row stands by the pages";
            EXPECT_TRUE(window.rect().contains(rows->mapTo(&window, QPoint(0, 0))));
            EXPECT_TRUE(window.rect().contains(rows->mapTo(&window, rows->rect().bottomRight())));
            // Every caption whole, no tab over another.
            const QFontMetrics metrics(rows->font());
            for (int i = 0; i < book->count(); ++i) {
                const QRect r = rows->tabRect(i);
                const QString caption = book->tabBar()->tabText(i);
                EXPECT_TRUE(rows->rect().contains(r)) << caption.toStdString();
                EXPECT_GE(r.width(), metrics.horizontalAdvance(caption) + 8) << caption.toStdString();
                for (int j = i + 1; j < book->count(); ++j)
                    EXPECT_FALSE(r.intersects(rows->tabRect(j))) << caption.toStdString() << " and "
                                                                 << book->tabBar()->tabText(j).toStdString();
            }
            // The page under the rows, only it shown, everything on it inside it.
            QWidget *page = book->page(p);
            EXPECT_EQ(page->geometry(),
                      QRect(0, rows->height(), book->width(), book->height() - rows->height()));
            for (int i = 0; i < book->count(); ++i)
                EXPECT_EQ(book->page(i)->isVisible(), i == p);
            QRect buttons;
            for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisible())
                    continue;
                EXPECT_TRUE(page->rect().contains(control->geometry()))
                    << control->objectName().toStdString() << " is cut off";
                if (qobject_cast<QPushButton *>(control))
                    buttons |= control->geometry();
            }
            for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (control->isVisible() && !qobject_cast<QPushButton *>(control)) {
                    EXPECT_FALSE(buttons.intersects(control->geometry()))
                        << control->objectName().toStdString() << " runs into the buttons";
                }
        }
        if (size == opening) {
            openingFont = rows->font().pixelSize();
        } else if (size == opening * 3 / 2) {
            EXPECT_EQ(rows->font().pixelSize(), qRound(openingFont * 1.5)) << "the tabs' font scales too";
        }
    }
    window.resize(opening);
    QCoreApplication::processEvents();

    // Each tab picked by a click on it.
    for (int i = book->count() - 1; i >= 0; --i) {
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(i).center());
        EXPECT_EQ(book->currentIndex(), i);
        EXPECT_TRUE(book->page(i)->isVisible());
        EXPECT_EQ(rows->rowOf(i), rows->rowCount() - 1);
    }

    // From the keyboard: Right and Left turn the pages, stopping at the ends,
    // and Tab goes on to the page in front.
    rows->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(rows->hasFocus());
    QTest::keyClick(rows, Qt::Key_Left);
    EXPECT_EQ(book->currentIndex(), 0);
    QTest::keyClick(rows, Qt::Key_Right);
    EXPECT_EQ(book->currentIndex(), 1);
    EXPECT_TRUE(book->page(1)->isVisible());
    EXPECT_FALSE(book->page(0)->isVisible());
    for (int i = 0; i < book->count() + 2; ++i)
        QTest::keyClick(rows, Qt::Key_Right);
    EXPECT_EQ(book->currentIndex(), book->count() - 1);
    QTest::keyClick(rows, Qt::Key_Left);
    EXPECT_EQ(book->currentIndex(), book->count() - 2);
    QTest::keyClick(rows, Qt::Key_Tab);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->parentWidget(), book->page(book->count() - 2)) << focus->objectName().toStdString();
}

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
    EXPECT_EQ(whole("ConeVolHeightEdit"), "9.54929658551372");
    EXPECT_EQ(text("ConeVolHeightEdit"), "9.5492965855137") << "as many characters as the field takes typed";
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

    type("CubeVolumeEdit", "0");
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
    EXPECT_EQ(env.messages.requests.back().text, notANumberMessage(QStringLiteral("Volume (V)"), QStringLiteral("1x")));
    EXPECT_EQ(text("SphereVolRadiusEdit"), "");
    shoot("Frustum of Cone", QStringLiteral("VolumeForm_frustum"));
}

// The cone's fields take the rules of every calculator field, typed with keys:
// a volume out of range or no number is told when the field is left and on
// Solve (or Enter), and gives no height; grouped thousands are read as typed; a
// height found goes as soon as a value it was found from changes.
TEST_F(VolumeWindow, ConeFieldRulesByKeys)
{
    const auto messageCount = [this] { return env.messages.requests.size(); };
    const auto lastMessage = [this] { return env.messages.requests.back().text; };
    const QStringList tapeBefore = calculator.tapeLines();

    type("ConeVolVolumeEdit", "-10");
    EXPECT_EQ(messageCount(), 0u) << "nothing is told while the number is typed";
    QTest::keyClick(f("ConeVolVolumeEdit"), Qt::Key_Tab);
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(lastMessage(), "Volume (V) must be between 0 and 1e+45.");
    EXPECT_EQ(env.messages.requests.back().kind, MessageKind::Warning);
    EXPECT_EQ(text("ConeVolVolumeEdit"), "-10") << "the field keeps what was typed";
    type("ConeVolRadiusEdit", "1");
    EXPECT_EQ(messageCount(), 1u) << "told once until the text changes";
    press("Cone", "Solve");
    ASSERT_EQ(messageCount(), 2u);
    EXPECT_EQ(lastMessage(), "Volume (V) must be between 0 and 1e+45.");
    EXPECT_EQ(text("ConeVolHeightEdit"), "") << "-10 gives no height";

    type("ConeVolVolumeEdit", "1e300");
    QTest::keyClick(f("ConeVolVolumeEdit"), Qt::Key_Return);
    ASSERT_EQ(messageCount(), 3u);
    EXPECT_EQ(lastMessage(), "Volume (V) must be between 0 and 1e+45.");
    EXPECT_EQ(text("ConeVolHeightEdit"), "");
    EXPECT_EQ(calculator.tapeLines(), tapeBefore);

    // bc: 3 * 1000 / pi = 954.929658551372014...
    type("ConeVolVolumeEdit", "1,000");
    QTest::keyClick(f("ConeVolVolumeEdit"), Qt::Key_Return);
    EXPECT_EQ(messageCount(), 3u);
    EXPECT_EQ(whole("ConeVolHeightEdit"), "954.929658551372");
    EXPECT_EQ(text("ConeVolVolumeEdit"), "1,000");

    // Letters in the radius: the height found from the old radius goes at once,
    // and leaving the radius tells it.
    type("ConeVolRadiusEdit", "abc");
    EXPECT_EQ(text("ConeVolHeightEdit"), "");
    QTest::keyClick(f("ConeVolRadiusEdit"), Qt::Key_Tab);
    ASSERT_EQ(messageCount(), 4u);
    EXPECT_EQ(lastMessage(), notANumberMessage(QStringLiteral("Radius (r)"), QStringLiteral("abc")));

    // An emptied radius: no rule applies; nothing is written, and the page's
    // hint says what Solve needs.
    type("ConeVolRadiusEdit", "");
    QTest::keyClick(f("ConeVolRadiusEdit"), Qt::Key_Backspace);
    EXPECT_EQ(text("ConeVolRadiusEdit"), "");
    press("Cone", "Solve");
    ASSERT_EQ(messageCount(), 5u);
    EXPECT_EQ(lastMessage(), "Enter any two known values, then 'Solve'.");
    EXPECT_EQ(env.messages.requests.back().kind, MessageKind::Information);
    EXPECT_EQ(text("ConeVolHeightEdit"), "");

    // A result the user types over is a value of the user's, solved from.
    type("ConeVolRadiusEdit", "2");
    press("Cone", "Solve");
    EXPECT_EQ(whole("ConeVolHeightEdit"), "238.732414637843");   // bc: 3000 / (4 pi)
    type("ConeVolHeightEdit", "3");
    type("ConeVolVolumeEdit", "");
    QTest::keyClick(f("ConeVolVolumeEdit"), Qt::Key_Delete);
    press("Cone", "Solve");
    EXPECT_EQ(whole("ConeVolVolumeEdit"), "12.5663706143592");   // bc: pi * 2^2 * 3 / 3
    EXPECT_EQ(text("ConeVolHeightEdit"), "3");
    EXPECT_EQ(messageCount(), 5u);
    EXPECT_EQ(calculator.tapeLines().size(), tapeBefore.size() + 21) << "three solves, seven lines each";

    // Keys beyond the typing limit are kept (never cut to a number not
    // typed), nothing is solved from them, and the field says so when it is
    // left and on Solve; a paste the same.
    type("ConeVolRadiusEdit", "1234567890123456");
    EXPECT_EQ(text("ConeVolRadiusEdit"), "1234567890123456");
    EXPECT_EQ(messageCount(), 5u) << "no box under the caret";
    QTest::keyClick(f("ConeVolRadiusEdit"), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(messageCount(), 6u);
    EXPECT_EQ(lastMessage(), "Radius (r) takes at most 15 characters.");
    const QString volume = text("ConeVolVolumeEdit");
    press("Cone", "Solve");
    ASSERT_EQ(messageCount(), 7u);
    EXPECT_EQ(lastMessage(), "Radius (r) takes at most 15 characters.");
    EXPECT_EQ(text("ConeVolVolumeEdit"), volume) << "nothing solved";
    velmar::testing::pasteInto(f("ConeVolRadiusEdit"), QStringLiteral("99999999999999999"));
    EXPECT_EQ(text("ConeVolRadiusEdit"), "99999999999999999");
    QTest::keyClick(f("ConeVolRadiusEdit"), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(messageCount(), 8u);
    EXPECT_EQ(lastMessage(), "Radius (r) takes at most 15 characters.");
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
    EXPECT_EQ(whole("ConeSurfaceRadiusEdit"), "1.59154943091895");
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
    EXPECT_EQ(whole("CircleAreaEdit"), "3.14159265358979");
    EXPECT_EQ(whole("CirclePerimeterEdit"), "6.28318530717959");
    shoot("Circle", QStringLiteral("AreaForm"));

    auto *spin = window.findChild<QSpinBox *>("PolygonSpinEdit");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 4);
    spin->setValue(6);
    type("PolygonSideEdit", "1");
    press("Reg. Polygon", "Solve");
    EXPECT_EQ(whole("PolygonAreaEdit"), "2.59807621135332");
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
    EXPECT_EQ(whole("SectorAngleEdit"), "85.9436692696235");   // bc: 270/π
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

// What a solve wrote goes when a value it was found from changes: a circle's
// area found from r = 1 would otherwise stand beside r = 2, and the next Solve
// (area first) would put r back to 1.
TEST_F(AreaWindow, ResultsGoWhenAValueTheyCameFromChanges)
{
    type("CircleRadiusEdit", "1");
    press("Circle", "Solve");
    ASSERT_EQ(whole("CircleAreaEdit"), "3.14159265358979");
    type("CircleRadiusEdit", "2");
    EXPECT_EQ(text("CircleAreaEdit"), "");
    EXPECT_EQ(text("CircleDiameterEdit"), "");
    EXPECT_EQ(text("CirclePerimeterEdit"), "");
    press("Circle", "Solve");
    EXPECT_EQ(text("CircleRadiusEdit"), "2");
    EXPECT_EQ(whole("CircleAreaEdit"), "12.5663706143592");   // bc: 4 pi
    EXPECT_EQ(text("CircleDiameterEdit"), "4");
    EXPECT_EQ(whole("CirclePerimeterEdit"), "12.5663706143592");
    EXPECT_TRUE(env.messages.requests.empty());
}

// Emptying a field names the unknown of the next Solve: the figures the last
// Solve found stay (they still describe the figure), and Solve finds the
// emptied one back from them. bc -l: pi * 2^2 * 90 / 360 = 3.14159265358979...;
// 360 * 3.14159265358979 / (pi * 2^2) = 89.99999999999990722, which the field
// shows to its 15 characters as 90.
TEST_F(AreaWindow, AnEmptiedAngleIsFoundBackFromTheArea)
{
    auto *angleType = window.findChild<QRadioButton *>("SectorGroup1");
    window.notebook()->setCurrentIndex(SectorPage);
    QTest::mouseClick(angleType, Qt::LeftButton, {}, QPoint(8, angleType->height() / 2));
    type("SectorRadiusEdit", "2");
    type("SectorAngleEdit", "90");
    press("Sector", "Solve");
    ASSERT_EQ(whole("SectorAreaEdit"), "3.14159265358979");
    EXPECT_EQ(text("SectorAreaEdit"), "3.1415926535898");

    emptyByKeys("SectorAngleEdit");
    EXPECT_EQ(whole("SectorAreaEdit"), "3.14159265358979") << "the area stays beside the emptied angle";
    EXPECT_EQ(text("SectorRadiusEdit"), "2");
    press("Sector", "Solve");
    EXPECT_EQ(text("SectorAngleEdit"), "90");
    EXPECT_EQ(whole("SectorAngleEdit"), "89.9999999999999");
    EXPECT_EQ(whole("SectorAreaEdit"), "3.14159265358979");
    EXPECT_EQ(text("SectorRadiusEdit"), "2");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(calculator.tapeLines().mid(calculator.tapeLines().size() - 6),
              (QStringList{"Area (A) =", "3.14159265358979", "Radius (r) =", "2", "Angle (Ø) =", "89.9999999999999"}));
    shoot("Sector", QStringLiteral("AreaForm_sector_angle_found_back"));

    // The angle found goes when the radius it was found from changes; the
    // area, from which it was found, stays.
    type("SectorRadiusEdit", "3");
    EXPECT_EQ(text("SectorAngleEdit"), "");
    EXPECT_EQ(whole("SectorAreaEdit"), "3.14159265358979");

    // The radius alone: Solve finds nothing and says what it needs.
    press("Sector", "Clear");
    type("SectorRadiusEdit", "2");
    press("Sector", "Solve");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Enter two known values, then 'Solve'.");
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Information);
    EXPECT_EQ(env.messages.requests[0].title, "Area Calculation");
    EXPECT_EQ(text("SectorRadiusEdit"), "2");
    EXPECT_EQ(text("SectorAreaEdit"), "");
}

// bc -l: pi * 1^2 * 3 / 3 = 3.14159265358979...; 3 * 3.14159265358979 / pi =
// 2.99999999999999690, 3 to fifteen digits.
TEST_F(VolumeWindow, AnEmptiedConeHeightIsFoundBackFromTheVolume)
{
    type("ConeVolRadiusEdit", "1");
    type("ConeVolHeightEdit", "3");
    press("Cone", "Solve");
    ASSERT_EQ(whole("ConeVolVolumeEdit"), "3.14159265358979");
    emptyByKeys("ConeVolHeightEdit");
    EXPECT_EQ(whole("ConeVolVolumeEdit"), "3.14159265358979") << "the volume stays beside the emptied height";
    press("Cone", "Solve");
    EXPECT_EQ(text("ConeVolHeightEdit"), "3");
    EXPECT_EQ(text("ConeVolRadiusEdit"), "1");
    EXPECT_EQ(whole("ConeVolVolumeEdit"), "3.14159265358979");

    // The radius emptied in turn: found back as well.
    emptyByKeys("ConeVolRadiusEdit");
    EXPECT_EQ(text("ConeVolHeightEdit"), "3");
    press("Cone", "Solve");
    EXPECT_EQ(text("ConeVolRadiusEdit"), "1");
    EXPECT_TRUE(env.messages.requests.empty());
}

// A figure a Solve writes fits its field as a typed one would: no more
// characters than the field takes typed (10 on Circle, 15 elsewhere), shorter
// by significant digits, not cut, and no wider than the field; typed back as
// it stands, it is the same figure to the digits shown.
TEST_F(AreaWindow, AResultIsNoLongerThanTheFieldTakesTyped)
{
    const struct {
        const char *tab;
        const char *given;
        const char *value;
        const char *result;
        int limit;
    } cases[] = {
        {"Circle", "CircleRadiusEdit", "1", "CircleAreaEdit", 10},
        {"Circle", "CircleRadiusEdit", "1", "CirclePerimeterEdit", 10},
        {"Circle", "CircleRadiusEdit", "123456", "CircleAreaEdit", 10},
        {"Ellipse", "EllipseAEdit", "3", "EllipseAreaEdit", 15},
        {"Ellipse", "EllipseAEdit", "1e14", "EllipseAreaEdit", 15},
        {"Ellipse", "EllipseAEdit", "0.0003", "EllipseAreaEdit", 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " " + c.value + " " + c.result);
        press(c.tab, "Clear");
        type(c.given, c.value);
        if (QString::fromLatin1(c.tab) == "Ellipse")
            type("EllipseBEdit", "7");
        press(c.tab, "Solve");
        QLineEdit *edit = f(c.result);
        const QString shown = edit->text();
        const QString all = whole(c.result);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_LE(shown.size(), c.limit) << shown.toStdString();
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(shown), edit->contentsRect().width()) << shown.toStdString();
        EXPECT_GT(all.size(), c.limit) << "a case whose whole result is longer than the field takes";
        // The same figure to the digits shown, not the first characters of it.
        const long double a = geometry::testing::number(shown), b = geometry::testing::number(all);
        EXPECT_NEAR(double(a / b), 1.0, 1e-5) << shown.toStdString() << " for " << all.toStdString();
        // Typed back as it stands, the field takes it.
        QString back = shown;
        int position = 0;
        EXPECT_EQ(edit->validator()->validate(back, position), QValidator::Acceptable);
    }
    EXPECT_TRUE(env.messages.requests.empty());
}

// A result wider than its field is shown with fewer digits, never cut; the
// tape and the next solve take it whole, and a larger window shows as much of
// it as the field takes typed.
TEST_F(VolumeWindow, AResultTooWideForItsFieldIsShownShorterNotCut)
{
    // bc: 3 * 0.0001234 / (2 * pi * 1234^2) = 3.869244969819172...e-11
    type("SphSectVolVolumeEdit", "0.0001234");
    type("SphSectVolRadiusEdit", "1234");
    const QStringList before = calculator.tapeLines();
    press("Spherical Sector", "Solve");
    QLineEdit *height = f("SphSectVolHeightEdit");
    const auto fits = [height] {
        return height->fontMetrics().horizontalAdvance(height->text()) <= height->contentsRect().width();
    };
    EXPECT_TRUE(fits()) << height->text().toStdString();
    EXPECT_TRUE(height->text().startsWith("3.8692")) << height->text().toStdString();
    EXPECT_TRUE(height->text().endsWith("E-11")) << height->text().toStdString();
    EXPECT_EQ(window.fieldText(height), "3.86924496981917E-011");
    EXPECT_EQ(calculator.tapeLines().mid(before.size()).last(), "3.86924496981917E-011");
    shoot("Spherical Sector", QStringLiteral("VolumeForm_small_height"));
    const QString shown = height->text();
    window.resize(window.size() * 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fits());
    // As much as the field takes typed, which the wider field holds whole.
    EXPECT_GE(height->text().size(), shown.size()) << height->text().toStdString();
    EXPECT_LE(height->text().size(), 15) << height->text().toStdString();
    EXPECT_TRUE(env.messages.requests.empty());
}

// A circle's area found from r = 0.000001 is wider than its field; solved again
// (the area first), the radius comes from the whole area, not from the digits
// shown. bc: sqrt(3.14159265358979E-12 / pi) = 9.999999999999994...E-7, where
// the area shown (3.14159265359E-12) would give 1.0000000000000329...E-6.
TEST_F(AreaWindow, ASecondSolveTakesTheWholeResultNotTheShorterOneShown)
{
    type("CircleRadiusEdit", "0.000001");
    press("Circle", "Solve");
    EXPECT_NE(text("CircleAreaEdit"), "3.14159265358979E-012") << "shown shorter";
    EXPECT_EQ(window.fieldText(f("CircleAreaEdit")), "3.14159265358979E-012");
    press("Circle", "Solve");
    EXPECT_EQ(window.fieldText(f("CircleRadiusEdit")), "9.99999999999999E-007");
    EXPECT_EQ(window.fieldText(f("CircleAreaEdit")), "3.14159265358979E-012");
}

TEST_F(VolumeWindow, TabsOnRows)
{
    checkSolverTabRows(window, QStringLiteral("VolumeNoteBook"));
    shoot("Spherical Sector", QStringLiteral("VolumeForm_tab_rows"));
}

TEST_F(SurfaceWindow, TabsOnRows)
{
    checkSolverTabRows(window, QStringLiteral("SurfaceAreaNotebook"));
    shoot("Spherical Segment", QStringLiteral("SurfaceAreaForm_tab_rows"));
}

TEST_F(AreaWindow, TabsOnRows)
{
    checkSolverTabRows(window, QStringLiteral("AreaNotebook"));
    shoot("Equilateral", QStringLiteral("AreaForm_tab_rows"));
}

// The pages keep their order under the rows, and a solve on a page picked by a
// click on its tab works as before.
TEST_F(AreaWindow, PagePickedByItsTabSolves)
{
    const char *tabs[] = {"Circle", "Circular Ring", "Ellipse", "Equilateral", "Parallelogram", "Parabola",
                          "Quadrant", "Rectangle", "Reg. Polygon", "Sector", "Segment", "Square",
                          "Spandrel", "Trapezium", "Trapezoid", "Triangle"};
    ASSERT_EQ(window.notebook()->count(), int(std::size(tabs)));
    for (int i = 0; i < int(std::size(tabs)); ++i)
        EXPECT_EQ(window.notebook()->tabBar()->tabText(i), QString::fromLatin1(tabs[i]));
    TabRows *rows = window.tabRows();
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(pageOf("Square")).center());
    ASSERT_EQ(window.notebook()->currentIndex(), pageOf("Square"));
    QLineEdit *area = f("SquareAreaEdit");
    QTest::mouseClick(area, Qt::LeftButton);
    QTest::keyClicks(area, "2");
    QTest::mouseClick(window.pageButton(pageOf("Square"), "Solve"), Qt::LeftButton);
    EXPECT_EQ(whole("SquareSideEdit"), "1.4142135623731");   // bc: sqrt(2)
    EXPECT_EQ(text("SquareDiagonalEdit"), "2");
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

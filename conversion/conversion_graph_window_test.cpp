#include "conversion/conversion_graph_window.h"
#include "conversion/conversion_window_testing.h"

#include "conversion/conversion_graph_test_support.h"
#include "conversion/graph_options_window.h"
#include "platform/ini_file.h"
#include "core/file_locations_testing.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "core/field_messages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using namespace velmar;
using namespace velmar::testing;

namespace {

constexpr double Foot = 0.3048;

class GraphWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        IniFileName = dir.filePath(QStringLiteral("custom.ini"));
        ProgramDir = dir.path() + QLatin1Char('/');
        WorkDir = ProgramDir;
        HelpFile = WorkDir + QStringLiteral("pvelmar.hlp");
        DecimalPlaces = 15;
        FindUnitIndex = -1;
        resetGraphState();
        calc = new TCalc1;
        chooseUnits(*calc, Metre, FootIntl);
        typeFrom(*calc, QStringLiteral("10"));
    }
    void TearDown() override
    {
        delete graph;
        delete calc;
        resetGraphState();
    }

    velmar::testing::ConversionWindowGuard globals;

    // The graph window as the Graph button opens it, shown (not modally).
    TGraphDlg &openGraph()
    {
        const Calculation &calculation = calc->calculation();
        ConversionGraphSource source;
        source.points = &calculation.graphPoints();
        EXPECT_TRUE(computeGraphLimits(*source.points, source.limits));
        source.fromValue = calculation.state().GraphFromValue;
        source.toValue = calculation.state().GraphToValue;
        source.fromValueEmpty = calc->fromField()->text().isEmpty();
        source.toValueEmpty = calc->toField()->text().isEmpty();
        graph = new TGraphDlg(calc, source, readGraphSettings(IniFileName));
        graph->chart().bottomAxis().setCaption(Metre);
        graph->chart().leftAxis().setCaption(FootIntl);
        graph->show();
        return *graph;
    }

    static int redColumn(const QImage &img, int top, int bottom, int left, int right)
    {
        int best = -1, bestCount = 0;
        for (int x = left; x <= right; ++x) {
            int n = 0;
            for (int y = top; y <= bottom; ++y) {
                const QRgb c = img.pixel(x, y);
                n += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
            }
            if (n > bestCount) {
                bestCount = n;
                best = x;
            }
        }
        return bestCount > (bottom - top) / 4 ? best : -1;
    }

    QTemporaryDir dir;
    TCalc1 *calc = nullptr;
    TGraphDlg *graph = nullptr;
    ClipboardDouble clipboard;
    FileDialogsDouble fileDialogs;
    HelpDouble help;
    ServicesOverride services{{&clipboard, nullptr, &help, &fileDialogs}};
    RecordingMessages messages;
};

TEST_F(GraphWindowTest, TenMetresInFeetWithTheDefaults)
{
    TGraphDlg &g = openGraph();
    const PlotAxis &x = g.chart().bottomAxis();
    const PlotAxis &y = g.chart().leftAxis();
    EXPECT_DOUBLE_EQ(x.min(), 3.2);
    EXPECT_DOUBLE_EQ(x.max(), 13.2);
    EXPECT_NEAR(y.min(), 3.2 / Foot, 1e-9);
    EXPECT_NEAR(y.max(), 13.2 / Foot, 1e-9);
    EXPECT_FALSE(x.autoMin() || x.autoMax() || y.autoMin() || y.autoMax());
    // The markers cross at the conversion.
    EXPECT_DOUBLE_EQ(g.xLineMarker().position(), 10);
    EXPECT_NEAR(g.yLineMarker().position(), 10 / Foot, 1e-9);
    EXPECT_TRUE(g.xLineMarker().visible() && g.yLineMarker().visible());
    // Points at steps of 0.4 metres; the last drawn is point 99, 39.6 metres.
    const PlotSeries &s = g.chart().series();
    ASSERT_EQ(s.count(), 100);
    double px = 0, py = 0;
    ASSERT_TRUE(s.point(1, px, py));
    EXPECT_NEAR(px, 0.4, 1e-12);
    ASSERT_TRUE(s.point(99, px, py));
    EXPECT_NEAR(px, 39.6, 1e-12);
    EXPECT_NEAR(py, 39.6 / Foot, 1e-9);
    // The settings on the chart.
    EXPECT_EQ(x.ticksCount(), 5);
    EXPECT_EQ(x.labelFormat(), QStringLiteral("###0.000"));
    EXPECT_EQ(y.labelFormat(), QStringLiteral("####0.000"));
    EXPECT_TRUE(x.gridVisible() && y.gridVisible() && x.ticksLines() && y.ticksLines());
    EXPECT_TRUE(s.pointsVisible() && s.lineVisible());
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Unit Graphics"));

    // On screen the vertical marker stands where 10 metres maps.
    const QImage shot = g.grab().toImage();
    saveScreenshot(shot, QStringLiteral("graph_window"));
    const QRect field = g.chart().plotRect(g.chartWidget()->size());
    const double expected = field.left() + (10 - 3.2) / 10.0 * (field.right() - field.left());
    // The y marker is hidden for this look, so that only the vertical one is red.
    g.applyYMarker(false);
    g.applyLine(false);
    g.applyPoints(false);
    const QImage plain = g.grab().toImage();
    EXPECT_NEAR(redColumn(plain, field.top() + 1, field.bottom() - 1, field.left() + 1, field.right() - 1), expected, 1.5);
}

TEST_F(GraphWindowTest, FitToDataTakesTheDataRange)
{
    TGraphDlg &g = openGraph();
    g.opening().GraphFitX = true;
    g.FormActivate();
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().min(), 0);
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().max(), 40);
    EXPECT_FALSE(g.chart().bottomAxis().autoMin());
    // The y axis keeps its window.
    EXPECT_NEAR(g.chart().leftAxis().max(), 13.2 / Foot, 1e-9);
    g.opening().GraphFitY = true;
    g.FormActivate();
    EXPECT_DOUBLE_EQ(g.chart().leftAxis().min(), 0);
    EXPECT_DOUBLE_EQ(g.chart().leftAxis().max(), std::floor(40 / Foot + 0.5));   // R(131.23...) = 131
}

TEST_F(GraphWindowTest, NegativeValuesStillGiveOrderedAxes)
{
    typeFrom(*calc, QStringLiteral("-10"));
    TGraphDlg &g = openGraph();
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().min(), -13.2);
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().max(), -3.2);
    EXPECT_LT(g.chart().leftAxis().min(), g.chart().leftAxis().max());
    g.opening().GraphFitX = true;
    g.FormActivate();
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().min(), -40);
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().max(), 0);
}

TEST_F(GraphWindowTest, EmptyValueFieldsLeaveTheAxesAsTheyWere)
{
    TGraphDlg &g = openGraph();
    g.chart().bottomAxis().setMin(1);
    g.chart().bottomAxis().setMax(2);
    ConversionGraphSource empty;
    empty.points = &calc->calculation().graphPoints();
    TGraphDlg other(nullptr, empty, GraphSettings{});
    other.chart().bottomAxis().setMin(1);
    other.chart().bottomAxis().setMax(2);
    other.FormActivate();
    EXPECT_DOUBLE_EQ(other.chart().bottomAxis().min(), 1);
    EXPECT_DOUBLE_EQ(other.chart().bottomAxis().max(), 2);
}

TEST_F(GraphWindowTest, DeactivationAndClosingWriteTheSettings)
{
    TGraphDlg &g = openGraph();
    g.settings().XGridTick = 9;
    g.settings().PlotPoint = false;
    g.settings().GraphSavePath = QStringLiteral("/data/pics");
    g.FormDeactivate();
    {
        const IniFile ini(IniFileName);
        EXPECT_EQ(ini.readInteger(QStringLiteral("Graph"), QStringLiteral("xGridTick"), 0), 9);
        EXPECT_FALSE(ini.readBool(QStringLiteral("Graph"), QStringLiteral("PlotPoint"), true));
        EXPECT_EQ(ini.readString(QStringLiteral("Graph"), QStringLiteral("SavePath"), QString()),
                  QStringLiteral("/data/pics"));
    }
    g.settings().YDecimal = 7;
    g.settings().XTick = !g.settings().XTick;
    // The fourteen settings go in one write of the file.
    const quint64 before = IniFile::writeCount();
    g.reject();
    QApplication::processEvents();
    EXPECT_EQ(IniFile::writeCount() - before, 1u);
    const IniFile ini(IniFileName);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Graph"), QStringLiteral("yDecimal"), 0), 7);
    EXPECT_EQ(ini.readBool(QStringLiteral("Graph"), QStringLiteral("xTick"), !g.settings().XTick), g.settings().XTick);
}

// The distance between points and the fitting last for one opening of the graph:
// the next opening starts again at 25 points per value without fitting, and the
// Calculation window fills its points with 25 all along.
TEST_F(GraphWindowTest, EachOpeningStartsAfresh)
{
    onNextModal<TGraphDlg>([](TGraphDlg *g) {
        onNextModal<TGraphAxisLmtsDlg>([](TGraphAxisLmtsDlg *d) {
            d->findChild<QSpinBox *>(QStringLiteral("BetPointsSpin"))->setValue(10);
            d->findChild<QCheckBox *>(QStringLiteral("cbAutoX"))->click();
            d->findChild<QPushButton *>(QStringLiteral("AxisLimitsOKBtn"))->click();
        });
        g->GraphLimitsBtnClick();
        EXPECT_EQ(g->opening().PointsPerValue, 10);
        EXPECT_TRUE(g->opening().GraphFitX);
        g->reject();
    });
    calc->GraphBtnClick();
    // Point 25 is the typed 10 metres again (with 10 points per value it would be 25).
    EXPECT_NEAR(double(calc->calculation().graphPoints()[25].x), 10, 1e-12);

    bool seen = false;
    onNextModal<TGraphDlg>([&seen](TGraphDlg *g) {
        seen = true;
        EXPECT_EQ(g->opening().PointsPerValue, 25);
        EXPECT_FALSE(g->opening().GraphFitX);
        EXPECT_DOUBLE_EQ(g->chart().bottomAxis().min(), 3.2);
        EXPECT_DOUBLE_EQ(g->chart().bottomAxis().max(), 13.2);
        g->reject();
    });
    calc->GraphBtnClick();
    EXPECT_TRUE(seen);
}

TEST_F(GraphWindowTest, DecimalsOutsideTheirRangeKeepThePattern)
{
    IniFile(IniFileName).writeInteger(QStringLiteral("Graph"), QStringLiteral("xDecimal"), 12);
    TGraphDlg &g = openGraph();
    EXPECT_EQ(g.settings().XDecimal, 12);
    EXPECT_EQ(g.chart().bottomAxis().labelFormat(), QStringLiteral("0.0"));   // the chart's own, unchanged
    EXPECT_EQ(g.chart().leftAxis().labelFormat(), QStringLiteral("####0.000"));
}

TEST_F(GraphWindowTest, HelpAndExit)
{
    TGraphDlg &g = openGraph();
    g.findChild<QPushButton *>(QStringLiteral("GraphHelpBtn"))->click();
    EXPECT_EQ(help.contexts(), std::vector<int>{120});
    int ended = 0;
    setApplicationEnder([&ended] { ++ended; });
    QAction *exit = g.findChild<QAction *>(QStringLiteral("Exit1"));
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->text(), QStringLiteral("E&xit"));
    exit->trigger();
    setApplicationEnder({});
    EXPECT_EQ(ended, 1);
}

// ---- The Graph button ---------------------------------------------------------------

TEST_F(GraphWindowTest, GraphButtonRefusesValuesTooLargeToGraph)
{
    typeFrom(*calc, QStringLiteral("1E300"));   // up to 1.3E301 feet
    EXPECT_FALSE(runConversionGraph(calc));
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, QStringLiteral("Values too large or too small to graph!  Please try again. . ."));
    EXPECT_EQ(messages.requests[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.requests[0].buttons, QMessageBox::Ok | QMessageBox::Help);
    EXPECT_EQ(formVariable(QStringLiteral("GraphDlg")), nullptr);
    EXPECT_TRUE(calc->findChildren<TGraphDlg *>().isEmpty());
}

TEST_F(GraphWindowTest, GraphButtonShowsTheGraphWithTheUnitsAsCaptions)
{
    IniFile(IniFileName).writeInteger(QStringLiteral("Graph"), QStringLiteral("yGridTick"), 8);
    bool seen = false;
    onNextModal<TGraphDlg>([&](TGraphDlg *g) {
        seen = true;
        EXPECT_EQ(formVariable(QStringLiteral("GraphDlg")), g);
        EXPECT_EQ(g->chart().bottomAxis().caption(), Metre);
        EXPECT_EQ(g->chart().leftAxis().caption(), FootIntl);
        EXPECT_EQ(g->chart().leftAxis().ticksCount(), 8);
        EXPECT_DOUBLE_EQ(g->chart().bottomAxis().max(), 13.2);
        g->findChild<QPushButton *>(QStringLiteral("GraphCancelBtn"))->click();
    });
    EXPECT_TRUE(runConversionGraph(calc));
    EXPECT_TRUE(seen);
    EXPECT_EQ(formVariable(QStringLiteral("GraphDlg")), nullptr);
    EXPECT_TRUE(messages.requests.empty());
}

// The graph drawn after typing shows the points of the last conversion typed, in
// either field: each expected point is worked out here from the units'
// definitions (1 ft = 0.3048 m, 1 degree F = 1.8 degrees C, 32 degrees F = 0
// degrees C, -459.67 degrees F the absolute zero), not by the program's formulas.
TEST_F(GraphWindowTest, GraphAfterTypingShowsThePointsOfTheLastConversion)
{
    struct Case {
        const char *name;
        int category;
        QString from, to;
        bool typeInTo;              // typed into the To field: the conversion goes back
        QString keys;               // typed with key events ("\b" is Backspace)
        std::function<GraphPoint(int k)> point;   // point k of the graph
    };
    const QString celsius = QStringLiteral("degree Celsius (°C)");
    const QString fahrenheit = QStringLiteral("degree Fahrenheit (°F)");
    const auto fromCelsius = [](long double c) { return c * 1.8L + 32; };
    const auto fromFahrenheit = [](long double f) { return (f - 32) / 1.8L; };
    const Case cases[] = {
        // "125" then Backspace: the points are 12 metres', not 125 metres'.
        {"metres typed", LengthCategory, Metre, FootIntl, false, QStringLiteral("125\b"),
         [](int k) { const long double m = k * 12.0L / 25; return GraphPoint{m, m / 0.3048L}; }},
        {"feet typed", LengthCategory, Metre, FootIntl, true, QStringLiteral("50"),
         [](int k) { const long double ft = k * 50.0L / 25; return GraphPoint{ft * 0.3048L, ft}; }},
        // From the scale's floor up to the value typed, in the field's own scale
        // (the Celsius floor is -273.16): 20 degrees C give the points (-273.16,
        // -459.688), (20, 68) and (899.48, 1651.064).
        {"Celsius typed", TemperatureCategory, celsius, fahrenheit, false, QStringLiteral("20"),
         [&](int k) { const long double c = -273.16L + k * 293.16L / 25; return GraphPoint{c, fromCelsius(c)}; }},
        {"Fahrenheit typed", TemperatureCategory, celsius, fahrenheit, true, QStringLiteral("-40"),
         [&](int k) { const long double f = -459.67L + k * 419.67L / 25; return GraphPoint{fromFahrenheit(f), f}; }},
        {"interval typed", TemperatureIntervalCategory, QStringLiteral("degree Celsius (°C) (interval)"),
         QStringLiteral("degree Fahrenheit (°F) (interval)"), false, QStringLiteral("10"),
         [](int k) { const long double c = (k + 1) * 10.0L / 25; return GraphPoint{c, c * 1.8L}; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TCalc1 w;
        w.openCategory(c.category);
        w.show();
        for (const auto &[listName, unit] : {std::pair{"ConvertFromList", c.from}, std::pair{"ConvertToList", c.to}}) {
            auto *list = w.findChild<QListWidget *>(QLatin1String(listName));
            const auto items = list->findItems(unit, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << unit.toStdString();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
        }
        QLineEdit *field = c.typeInTo ? static_cast<QLineEdit *>(w.toField()) : w.fromField();
        field->setFocus();
        for (const QChar key : c.keys) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, QString(key));
        }
        bool seen = false;
        onNextModal<TGraphDlg>([&](TGraphDlg *g) {
            seen = true;
            const PlotSeries &series = g->chart().series();
            ASSERT_EQ(series.count(), 100);
            for (int k = 0; k < 100; ++k) {
                double x = 0, y = 0;
                ASSERT_TRUE(series.point(k, x, y));
                const GraphPoint expected = c.point(k);
                const double scale = std::max({1.0, std::fabs(double(expected.x)), std::fabs(double(expected.y))});
                EXPECT_NEAR(x, double(expected.x), 1e-13 * scale) << "point " << k;
                EXPECT_NEAR(y, double(expected.y), 1e-13 * scale) << "point " << k;
            }
            g->findChild<QPushButton *>(QStringLiteral("GraphCancelBtn"))->click();
        });
        EXPECT_TRUE(runConversionGraph(&w));
        EXPECT_TRUE(seen);
    }
    EXPECT_TRUE(messages.requests.empty());
}

// ---- Options ---------------------------------------------------------------------------

TEST_F(GraphWindowTest, OptionsChangeTheChartAtOnceAndAreSaved)
{
    TGraphDlg &g = openGraph();
    onNextModal<TGraphOptDlg>([&](TGraphOptDlg *o) {
        EXPECT_EQ(o->findChild<QLabel *>(QStringLiteral("ConFrom"))->text(), Metre);
        EXPECT_EQ(o->findChild<QLabel *>(QStringLiteral("ConTo"))->text(), FootIntl);
        o->findChild<QSpinBox *>(QStringLiteral("xGridSpin"))->setValue(10);
        EXPECT_EQ(g.chart().bottomAxis().ticksCount(), 10);
        o->findChild<QCheckBox *>(QStringLiteral("yGridCheckBox"))->click();
        EXPECT_FALSE(g.chart().leftAxis().gridVisible());
        o->findChild<QCheckBox *>(QStringLiteral("xAxisTickmarkCheckBox"))->click();
        EXPECT_FALSE(g.chart().bottomAxis().ticksLines());
        o->findChild<QSpinBox *>(QStringLiteral("xAxisDecimalSpin"))->setValue(0);
        EXPECT_EQ(g.chart().bottomAxis().labelFormat(), QStringLiteral("###0"));
        o->findChild<QSpinBox *>(QStringLiteral("yAxisDecimalSpin"))->setValue(4);
        o->findChild<QSpinBox *>(QStringLiteral("GraphEDigits"))->setValue(9);
        EXPECT_EQ(g.chart().leftAxis().labelFormat(), QStringLiteral("####0.0000"));   // y decimals kept
        o->findChild<QCheckBox *>(QStringLiteral("xAxisMarkerCheckBox"))->click();
        EXPECT_FALSE(g.xLineMarker().visible());
        o->findChild<QCheckBox *>(QStringLiteral("PlotLineCheckBox"))->click();
        EXPECT_FALSE(g.chart().series().lineVisible());
        o->findChild<QCheckBox *>(QStringLiteral("PlotPointCheckBox"))->click();
        EXPECT_FALSE(g.chart().series().pointsVisible());
        saveScreenshot(o->grab().toImage(), QStringLiteral("graph_options"));
        o->findChild<QPushButton *>(QStringLiteral("GraphCloseBtn"))->click();
    });
    g.GrOptBtnClick();
    // Back in the graph, the activation keeps the new settings.
    EXPECT_EQ(g.chart().bottomAxis().ticksCount(), 10);
    EXPECT_FALSE(g.chart().series().lineVisible());
    saveScreenshot(g.grab().toImage(), QStringLiteral("graph_window_options"));
    g.reject();
    const IniFile ini(IniFileName);
    const QString s = QStringLiteral("Graph");
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("xGridTick"), 0), 10);
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("yGridVisible"), true));
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("xTick"), true));
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("xDecimal"), -1), 0);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("yDecimal"), -1), 4);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("EDigits"), -1), 9);
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("xAxisMarker"), true));
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("PlotLine"), true));
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("PlotPoint"), true));
}

// ---- Axis limits ---------------------------------------------------------------------

TEST_F(GraphWindowTest, LimitsOkAppliesTypedLimits)
{
    TGraphDlg &g = openGraph();
    onNextModal<TGraphAxisLmtsDlg>([](TGraphAxisLmtsDlg *d) {
        EXPECT_EQ(d->minX()->text(), QStringLiteral("3.200"));
        EXPECT_EQ(d->maxX()->text(), QStringLiteral("13.200"));
        d->minX()->setValue(2);
        d->maxX()->setValue(8);
        d->minY()->setValue(-5);
        d->maxY()->setValue(50);
        saveScreenshot(d->grab().toImage(), QStringLiteral("graph_axis_limits"));
        d->findChild<QPushButton *>(QStringLiteral("AxisLimitsOKBtn"))->click();
    });
    g.GraphLimitsBtnClick();
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().min(), 2);
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().max(), 8);
    EXPECT_DOUBLE_EQ(g.chart().leftAxis().min(), -5);
    EXPECT_DOUBLE_EQ(g.chart().leftAxis().max(), 50);
    // The next activation applies the range rule again.
    g.FormActivate();
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().max(), 13.2);
}

// A limit typed that is no number keeps its text, opens no box while typed,
// is told when its field is left and again at OK, which leaves the window open
// on that field; typed right, OK applies it. A limit of an axis fitted to the
// data is not used, and holds nothing up.
TEST_F(GraphWindowTest, ALimitThatIsNoNumberIsToldWhenLeftAndAtOk)
{
    TGraphDlg &g = openGraph();
    bool closedOnBadText = false;
    onNextModal<TGraphAxisLmtsDlg>([&](TGraphAxisLmtsDlg *d) {
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        auto *ok = d->findChild<QPushButton *>(QStringLiteral("AxisLimitsOKBtn"));
        d->minX()->setFocus();
        d->minX()->selectAll();
        QTest::keyClicks(d->minX(), "2,5x");
        EXPECT_TRUE(messages.requests.empty()) << "no box while the limit is typed";
        QTest::keyClick(d->minX(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(d->minX()->text(), "2,5x") << "the text stays as typed";
        ASSERT_EQ(messages.requests.size(), 1u);
        EXPECT_EQ(messages.requests[0].text, notANumberMessage(QStringLiteral("X Axis Min"), QStringLiteral("2,5x")))
            << "named by what the user sees beside it";
        EXPECT_EQ(messages.requests[0].title, "Axis Limits");
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
        closedOnBadText = !d->isVisible();
        ASSERT_EQ(messages.requests.size(), 2u) << "OK says why it does not close";
        EXPECT_EQ(messages.requests[1].text, notANumberMessage(QStringLiteral("X Axis Min"), QStringLiteral("2,5x")));
        EXPECT_EQ(QApplication::focusWidget(), d->minX());

        // The y axis fitted to the data: its limits are not read.
        d->maxY()->setText(QStringLiteral("-"));
        d->maxY()->insert(QStringLiteral("q"));
        d->findChild<QCheckBox *>(QStringLiteral("cbAutoY"))->click();
        QTest::keyClicks(d->minX(), "2");
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(messages.requests.size(), 2u);
        EXPECT_FALSE(d->isVisible());
        if (d->isVisible())
            d->reject();
    });
    g.GraphLimitsBtnClick();
    EXPECT_FALSE(closedOnBadText);
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().min(), 2);
    EXPECT_TRUE(g.opening().GraphFitY);
}

TEST_F(GraphWindowTest, FitTickedWithTheMouseRemembersTheTypedLimits)
{
    TGraphDlg &g = openGraph();
    onNextModal<TGraphAxisLmtsDlg>([&g](TGraphAxisLmtsDlg *d) {
        d->minX()->setValue(2);
        d->maxX()->setValue(8);
        auto *fit = d->findChild<QCheckBox *>(QStringLiteral("cbAutoX"));
        QTest::mouseClick(fit, Qt::LeftButton, Qt::NoModifier, fit->rect().center());
        EXPECT_TRUE(fit->isChecked());
        EXPECT_FALSE(d->minX()->isEnabled());
        EXPECT_TRUE(g.opening().GraphFitX);
        d->findChild<QPushButton *>(QStringLiteral("AxisLimitsOKBtn"))->click();
    });
    g.GraphLimitsBtnClick();
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().min(), 0);
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().max(), 40);
    EXPECT_DOUBLE_EQ(axisLimitsMemory().GraphManualXMin, 2);
    EXPECT_DOUBLE_EQ(axisLimitsMemory().GraphManualXMax, 8);

    // Next opening: the fields show 2 and 8, disabled; Cancel after unticking
    // puts box, fields and GraphFitX back.
    onNextModal<TGraphAxisLmtsDlg>([&g](TGraphAxisLmtsDlg *d) {
        EXPECT_EQ(d->minX()->text(), QStringLiteral("2.000"));
        EXPECT_EQ(d->maxX()->text(), QStringLiteral("8.000"));
        EXPECT_FALSE(d->minX()->isEnabled());
        auto *fit = d->findChild<QCheckBox *>(QStringLiteral("cbAutoX"));
        fit->click();
        EXPECT_FALSE(g.opening().GraphFitX);
        EXPECT_TRUE(d->minX()->isEnabled());
        d->findChild<QPushButton *>(QStringLiteral("AxisLimitsCancelBtn"))->click();
        EXPECT_TRUE(fit->isChecked());
        EXPECT_FALSE(d->minX()->isEnabled());
    });
    g.GraphLimitsBtnClick();
    EXPECT_TRUE(g.opening().GraphFitX);
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().max(), 40);
}

TEST_F(GraphWindowTest, ChangedPointDistanceAppliesNoLimits)
{
    TGraphDlg &g = openGraph();
    onNextModal<TGraphAxisLmtsDlg>([&g](TGraphAxisLmtsDlg *d) {
        d->findChild<QSpinBox *>(QStringLiteral("BetPointsSpin"))->setValue(10);
        EXPECT_EQ(g.opening().PointsPerValue, 10);
        EXPECT_TRUE(axisLimitsMemory().GraphPointsChanged);
        d->minX()->setValue(2);
        d->findChild<QPushButton *>(QStringLiteral("AxisLimitsOKBtn"))->click();
    });
    g.GraphLimitsBtnClick();
    EXPECT_FALSE(axisLimitsMemory().GraphPointsChanged);
    // The window now starts at point 10 div 3 = 3 (1.2 metres); the typed 2 is not applied.
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().min(), 1.2);
    EXPECT_DOUBLE_EQ(g.chart().bottomAxis().max(), 13.2);
}

TEST_F(GraphWindowTest, EscapeCancelsTheLimits)
{
    TGraphDlg &g = openGraph();
    onNextModal<TGraphAxisLmtsDlg>([&g](TGraphAxisLmtsDlg *d) {
        d->findChild<QCheckBox *>(QStringLiteral("cbAutoY"))->click();
        EXPECT_TRUE(g.opening().GraphFitY);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    g.GraphLimitsBtnClick();
    EXPECT_FALSE(g.opening().GraphFitY);
    EXPECT_NEAR(g.chart().leftAxis().max(), 13.2 / Foot, 1e-9);
}

// ---- Copy ------------------------------------------------------------------------------

void chooseCopy(const char *button)
{
    onNextModal<TCopyTypeDlg>([button](TCopyTypeDlg *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" "));
        saveScreenshot(d, QStringLiteral("graph_copy_type"));
        d->findChild<QPushButton *>(QLatin1String(button))->click();
    });
}

TEST_F(GraphWindowTest, CopyToTheClipboardAsBitmap)
{
    TGraphDlg &g = openGraph();
    chooseCopy("CopyClipBMP");
    g.GraphCopyBtnClick();
    ASSERT_EQ(clipboard.images.size(), 1u);
    EXPECT_EQ(clipboard.images[0].size(), QSize(601, 434));
}

// The four long captions stand whole in their buttons, none cut at the edges.
TEST_F(GraphWindowTest, CopyTypeCaptionsFitTheirButtons)
{
    TGraphDlg &g = openGraph();
    TCopyTypeDlg copyType(&g);
    copyType.show();
    const QList<QPushButton *> buttons = copyType.findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 5);
    for (const QPushButton *b : buttons) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        EXPECT_LE(b->x() + b->width(), TCopyTypeDlg::ClientWidth);
    }
}

TEST_F(GraphWindowTest, EscapeInTheCopyTypeWindowCopiesNothing)
{
    TGraphDlg &g = openGraph();
    onNextModal<TCopyTypeDlg>([](TCopyTypeDlg *d) { QTest::keyClick(d, Qt::Key_Escape); });
    g.GraphCopyBtnClick();
    EXPECT_TRUE(clipboard.images.empty());
    EXPECT_TRUE(fileDialogs.requests.empty());
}

// In an installation for all users the program folder cannot be written:
// the dialog starts in the user's home, where the file can be saved.
TEST_F(GraphWindowTest, CopyToAFileStartsAtHomeWhenTheProgramFolderIsReadOnly)
{
    QTemporaryDir home;
    velmar::testing::UserFoldersEnvironment user(home.path(), home.filePath(QStringLiteral("cfg")));
    velmar::testing::FolderWritableOverride readOnlyProgram(
        [](const QString &folder) { return QDir::cleanPath(folder) != QDir::cleanPath(ProgramDir); });
    TGraphDlg &g = openGraph();
    fileDialogs.saveName = home.filePath(QStringLiteral("graph"));
    chooseCopy("CopyFileBMP");
    g.GraphCopyBtnClick();
    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    EXPECT_EQ(fileDialogs.requests[0].folderOrName, home.path() + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("graph.bmp"))));
}

TEST_F(GraphWindowTest, CopyToABitmapFileStartsInTheProgramFolder)
{
    TGraphDlg &g = openGraph();
    QTemporaryDir pictures;
    fileDialogs.saveName = pictures.filePath(QStringLiteral("graph"));
    chooseCopy("CopyFileBMP");
    g.GraphCopyBtnClick();
    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    EXPECT_EQ(fileDialogs.requests[0].title, QStringLiteral("Save Graphic to File"));
    EXPECT_EQ(fileDialogs.requests[0].folderOrName, ProgramDir);
    EXPECT_EQ(fileDialogs.requests[0].filters, QStringLiteral("BitMaps (*.bmp)"));
    const QImage saved(pictures.filePath(QStringLiteral("graph.bmp")));
    EXPECT_EQ(saved.size(), QSize(601, 434));
    EXPECT_EQ(g.settings().GraphSavePath, pictures.path());

    // A cancelled dialog saves nothing and keeps SavePath.
    fileDialogs.saveName.clear();
    chooseCopy("CopyFileEMF");
    g.GraphCopyBtnClick();
    EXPECT_EQ(fileDialogs.requests.back().folderOrName, pictures.path());
    EXPECT_EQ(fileDialogs.requests.back().filters, QStringLiteral("Enhanced Metafiles (*.emf)"));
    EXPECT_EQ(g.settings().GraphSavePath, pictures.path());
}

TEST_F(GraphWindowTest, CopyToAMetafileFile)
{
    TGraphDlg &g = openGraph();
    QTemporaryDir pictures;
    fileDialogs.saveName = pictures.filePath(QStringLiteral("graph"));
    chooseCopy("CopyFileEMF");
    g.GraphCopyBtnClick();
    QFile emf(pictures.filePath(QStringLiteral("graph.emf")));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    const QByteArray bytes = emf.readAll();
    ASSERT_GT(bytes.size(), 601 * 434 * 4);
    EXPECT_EQ(bytes.mid(40, 4), QByteArray(" EMF"));

    // A folder that does not exist: the error, and SavePath stays.
    fileDialogs.saveName = pictures.filePath(QStringLiteral("nowhere/graph.emf"));
    chooseCopy("CopyFileEMF");
    g.GraphCopyBtnClick();
    ASSERT_FALSE(messages.requests.empty());
    EXPECT_EQ(messages.requests.back().kind, MessageKind::Error);
    EXPECT_EQ(g.settings().GraphSavePath, pictures.path());
}

// ---- Print -----------------------------------------------------------------------------

// Without a printer the graph prints into a PDF file, as every other Print
// offers: the layout window shows with the file in the printer's place (no
// printer options), Print asks for the file in the folder of the last print
// file, and the file holds a landscape page. A cancelled file dialog writes
// nothing; a folder that does not exist gives a message and no file.
TEST_F(GraphWindowTest, PrintWithoutAPrinterWritesAPdfFile)
{
    PdfGraphPrinter printer;
    printer.installed = false;
    TGraphDlg &g = openGraph();
    const auto printOnce = [&](const QString &answer) {
        fileDialogs.saveName = answer;
        QString title;
        bool setupEnabled = true;
        onNextModal<TGraphPrintDlg>([&](TGraphPrintDlg *d) {
            title = d->windowTitle();
            setupEnabled = d->findChild<QPushButton *>(QStringLiteral("GrPrintSetupBtn"))->isEnabled();
            saveScreenshot(d->grab().toImage(), QStringLiteral("graph_print_to_file"));
            d->findChild<QPushButton *>(QStringLiteral("GrPrintBtn"))->click();
        });
        g.GraphPrintBtnClick();
        EXPECT_EQ(title, PdfFilePrinterName);
        EXPECT_FALSE(setupEnabled);
        EXPECT_TRUE(g.isVisible());
    };

    printOnce(dir.filePath(QStringLiteral("graph")));   // no extension: ".pdf" is added
    EXPECT_TRUE(messages.requests.empty());
    EXPECT_EQ(printer.printCount, 0) << "the missing printer is never used";
    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    EXPECT_EQ(fileDialogs.requests[0].title, QStringLiteral("Print to File"));
    EXPECT_TRUE(fileDialogs.requests[0].filters.startsWith(QStringLiteral("PDF Files (*.pdf)")));
    QFile pdf(dir.filePath(QStringLiteral("graph.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")).match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble()) << "a wide graph prints on a landscape page";
    keepFileForLook(pdf.fileName(), QStringLiteral("graph_print_to_file.pdf"));
    // The next print file is offered in the same folder.
    const QString folder = QFileInfo(pdf.fileName()).absolutePath();

    printOnce(QString());   // cancelled
    ASSERT_EQ(fileDialogs.requests.size(), 2u);
    EXPECT_EQ(QDir(fileDialogs.requests[1].folderOrName).absolutePath(), folder);
    EXPECT_TRUE(messages.requests.empty());
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList{"graph.pdf"});

    printOnce(dir.filePath(QStringLiteral("nowhere/graph.pdf")));
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages.requests[0].text.startsWith(QStringLiteral("Cannot create file "))) << messages.requests[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nowhere/graph.pdf"))));
}

TEST_F(GraphWindowTest, PrintButtonPrintsThroughTheLayoutWindow)
{
    PdfGraphPrinter printer;
    printer.pdfPath = dir.filePath(QStringLiteral("graph.pdf"));
    HideUnusedForms = true;
    TGraphDlg &g = openGraph();
    onNextModal<TGraphPrintDlg>([&](TGraphPrintDlg *d) {
        EXPECT_FALSE(g.isVisible());   // Clean Screen hides the graph meanwhile
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Test Printer"));
        saveScreenshot(d->grab().toImage(), QStringLiteral("graph_print"));
        d->findChild<QPushButton *>(QStringLiteral("GrPrintBtn"))->click();
    });
    g.GraphPrintBtnClick();
    EXPECT_TRUE(g.isVisible());
    ASSERT_EQ(printer.orientations.size(), 1u);
    EXPECT_EQ(printer.orientations[0], QPageLayout::Landscape);
    EXPECT_EQ(printer.printCount, 1);
    QFile pdf(printer.pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
    keepFileForLook(printer.pdfPath, QStringLiteral("graph_print.pdf"));
}

TEST(PlotPictureTest, FillsItsTargetOnDevicesOfAnyResolution)
{
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, 100, 50));
    {
        QPainter p(&picture);
        p.fillRect(QRect(0, 0, 100, 50), Qt::black);
    }
    PlotPicture image;
    image.setPicture(picture, QSize(100, 50));
    for (int dpi : {96, 300, 600}) {
        QImage page(800, 400, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(qRound(dpi / 0.0254));
        page.setDotsPerMeterY(qRound(dpi / 0.0254));
        {
            QPainter p(&page);
            image.drawInto(p, QRect(20, 10, 400, 200));
        }
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
        EXPECT_EQ(page.pixel(22, 12), black) << dpi;
        EXPECT_EQ(page.pixel(417, 207), black) << dpi;
        EXPECT_EQ(page.pixel(425, 100), white) << dpi;   // right of the target
        EXPECT_EQ(page.pixel(200, 215), white) << dpi;   // below it
    }
}

struct PrintCase {
    QSize page;
    PixelRect shape, margins, plot, printed;
};

TEST_F(GraphWindowTest, PrintLayoutFollowsThePage)
{
    const PrintCase cases[] = {
        {QSize(3000, 2400), {4, 33, 381, 335}, {42, 63, 343, 305}, {42, 75, 343, 292}, {302, 334, 2697, 2059}},
        {QSize(2400, 3000), {48, 4, 337, 365}, {77, 40, 308, 329}, {77, 101, 308, 268}, {241, 806, 2159, 2194}},
    };
    TGraphDlg &g = openGraph();
    for (const PrintCase &c : cases) {
        PdfGraphPrinter printer;
        printer.page = c.page;
        printer.pdfPath = dir.filePath(QStringLiteral("page.pdf"));
        TGraphPrintDlg d(&g);
        onNextModal<TGraphPrintDlg>([&](TGraphPrintDlg *shown) {
            EXPECT_EQ(shown->baseSize(), QSize(601, 434));
            EXPECT_EQ(shown->pageShapeRect(), c.shape);
            EXPECT_EQ(shown->marginRect(), c.margins);
            EXPECT_EQ(shown->plotImageRect(), c.plot);
            shown->findChild<QPushButton *>(QStringLiteral("GrPrintBtn"))->click();
        });
        EXPECT_TRUE(d.PrintGraph(g.chart(), g.chartWidget()->size()));
        EXPECT_EQ(d.printedTarget(), c.printed);
        EXPECT_GT(QFile(printer.pdfPath).size(), 1000);
    }
}

TEST_F(GraphWindowTest, PrintLayoutFitToPageAndCancel)
{
    PdfGraphPrinter printer;
    printer.pdfPath = dir.filePath(QStringLiteral("page.pdf"));
    TGraphDlg &g = openGraph();
    TGraphPrintDlg d(&g);
    onNextModal<TGraphPrintDlg>([&](TGraphPrintDlg *shown) {
        shown->findChild<QComboBox *>(QStringLiteral("cbAspectSize"))->setCurrentIndex(1);
        EXPECT_EQ(shown->plotImageRect(), shown->marginRect());
        // Redrawn in the margins' proportions, not stretched.
        const QSize pic = shown->plotImage()->pictureSize();
        EXPECT_NEAR(double(pic.width()) / pic.height(), 301.0 / 242, 0.005);
        shown->findChild<QPushButton *>(QStringLiteral("GrPrintCancelBtn"))->click();
    });
    EXPECT_FALSE(d.PrintGraph(g.chart(), g.chartWidget()->size()));
    EXPECT_EQ(printer.printCount, 0);
    // The chart got its border back after the preview.
    EXPECT_TRUE(g.chart().borderVisible());
}

TEST_F(GraphWindowTest, PrinterSetupWithAnotherPageShapeLaysOutAgain)
{
    PdfGraphPrinter printer;
    printer.pdfPath = dir.filePath(QStringLiteral("page.pdf"));
    printer.setupConfirms = true;
    printer.pageAfterSetup = QSize(2400, 3000);
    TGraphDlg &g = openGraph();
    TGraphPrintDlg d(&g);
    onNextModal<TGraphPrintDlg>([&](TGraphPrintDlg *shown) {
        shown->findChild<QPushButton *>(QStringLiteral("GrPrintSetupBtn"))->click();
        EXPECT_EQ(printer.setupCount, 1);
        EXPECT_EQ(shown->pageShapeRect(), (PixelRect{48, 4, 337, 365}));
        EXPECT_EQ(shown->plotImageRect(), (PixelRect{77, 101, 308, 268}));
        shown->findChild<QPushButton *>(QStringLiteral("GrPrintBtn"))->click();
    });
    EXPECT_TRUE(d.PrintGraph(g.chart(), g.chartWidget()->size()));
    EXPECT_EQ(d.printedTarget(), (PixelRect{241, 806, 2159, 2194}));
}

TEST_F(GraphWindowTest, DraggingThePictureMovesItOnThePage)
{
    PdfGraphPrinter printer;
    printer.pdfPath = dir.filePath(QStringLiteral("page.pdf"));
    TGraphDlg &g = openGraph();
    TGraphPrintDlg d(&g);
    onNextModal<TGraphPrintDlg>([&](TGraphPrintDlg *shown) {
        QWidget *image = shown->plotImage();
        auto send = [image](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QMouseEvent e(type, QPointF(pos), image->mapToGlobal(QPointF(pos)), button, buttons, mods);
            QApplication::sendEvent(image, &e);
        };
        // A right-button drag and a shifted left drag move nothing.
        send(QEvent::MouseButtonPress, {50, 50}, Qt::RightButton, Qt::RightButton);
        send(QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::RightButton);
        send(QEvent::MouseButtonRelease, {90, 90}, Qt::RightButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        send(QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        send(QEvent::MouseButtonRelease, {90, 90}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        EXPECT_EQ(shown->plotImageRect(), (PixelRect{42, 75, 343, 292}));
        // A left drag by (-100, +100) stops at the page's left and bottom edges.
        send(QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {-50, 150}, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(shown->plotImageRect(), (PixelRect{42, 75, 343, 292}));   // not before the release
        send(QEvent::MouseButtonRelease, {-50, 150}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(shown->plotImageRect(), (PixelRect{4, 118, 305, 335}));
        shown->findChild<QPushButton *>(QStringLiteral("GrPrintBtn"))->click();
    });
    EXPECT_TRUE(d.PrintGraph(g.chart(), g.chartWidget()->size()));
    // Printed at the page's left and bottom edges.
    EXPECT_EQ(d.printedTarget().left, 0);
    EXPECT_EQ(d.printedTarget().bottom, 2400);
}

} // namespace

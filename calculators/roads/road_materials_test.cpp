#include "calculators/roads/road_materials.h"
#include "calculators/roads/roads_testing.h"
#include "core/field_sheet_testing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::roads;
using namespace velmar::roads::testing;

namespace {

// The window's sheet as it opens.
Sheet openingSheet()
{
    Sheet s = designSheet(roadMaterialsDesign());
    clearRoad(s);
    s.takeWritten();
    return s;
}

// Types the keys one after another, each running its field's handler.
void typeKeys(Sheet &s, const std::vector<Key> &keys)
{
    for (const Key &k : keys) {
        const QString name = QString::fromLatin1(k.field);
        s.type(name, k.value);
        s.typing(name);
        roadKeyUp(s, name);
        s.typing(QString());
    }
}

void expectShown(const Sheet &s, const std::vector<Shown> &shown, const std::string &context)
{
    for (const Shown &e : shown)
        EXPECT_EQ(s.text(QString::fromLatin1(e.field)).toStdString(), e.text) << context << ": " << e.field;
}

// Shows a page with exactly one box ticked (none for a null box).
void tick(Sheet &s, RoadPage page, const char *box)
{
    s.setIndex(QStringLiteral("RoadMatTabs"), int(page));
    for (const RoadGroup &g : RoadGroups)
        s.setOn(QString::fromLatin1(g.checkBox), box && QLatin1String(g.checkBox) == QLatin1String(box));
}

QString solveWith(Sheet &s, RoadPage page, const char *box)
{
    tick(s, page, box);
    return solveRoad(s);
}

void choose(Sheet &s, const char *list, int index)
{
    s.setIndex(QString::fromLatin1(list), index);
    if (QLatin1String(list) == QLatin1String("AgType"))
        aggregateTypeChosen(s);
    else
        aggregateSizeChosen(s);
}

std::pair<int, int> lists(const Sheet &s)
{
    return {s.index(QStringLiteral("AgType")), s.index(QStringLiteral("AgSize"))};
}

} // namespace

TEST(RoadMaterialsGroups, EveryFieldOnceWithItsDecimals)
{
    std::set<std::string> names;
    int count = 0;
    for (const RoadGroup &g : RoadGroups)
        for (const RoadField &f : g.fields) {
            EXPECT_TRUE(names.insert(f.name).second) << f.name;
            ++count;
        }
    EXPECT_EQ(count, 51);   // one key-release handler per field
    EXPECT_EQ(std::size(RoadGroups), 14u);
    const Sheet m = openingSheet();
    expectShown(m,
                {{"AsPpCF", "150.0"}, {"AsKpCM", "2402.8"}, {"AsPpCY", "4050.0"}, {"AgPpCF", "145.0"},
                 {"AgKpCM", "2322.7"}, {"AgPpCY", "3915.00"}, {"AsFW", "0.00"}, {"CEL", "0.00"}},
                "opening");
}

TEST(RoadMaterialsGroups, ConversionsWhileTyping)
{
    const struct {
        const char *what;
        std::vector<Key> keys;
        std::vector<Shown> shown;
    } cases[] = {
        {"3 ft", {{"AsFW", 3}}, {{"AsIW", "36.00"}, {"AsMW", "0.91"}, {"AsCW", "91.44"}}},
        {"5 m", {{"AsMW", 5}}, {{"AsFW", "16.40"}, {"AsIW", "196.85"}, {"AsCW", "500.00"}}},
        {"30.48 cm", {{"AgCT", 30.48L}}, {{"AgFT", "1.00"}, {"AgIT", "12.00"}, {"AgMT", "0.30"}}},
        {"24 in", {{"CEIL", 24}}, {{"CEFL", "2.00"}, {"CEML", "0.61"}, {"CECL", "60.96"}}},
        {"1 long ton", {{"AsTlA", 1}}, {{"AsTsA", "1.12"}, {"AsMA", "1.02"}, {"AsTmA", "1.02"}}},
        {"megagrams copy into metric tons", {{"AsMA", 7.5L}}, {{"AsTmA", "7.50"}, {"AsTlA", "7.38"}, {"AsTsA", "8.27"}}},
        {"short tons", {{"AgTsA", 43.5L}}, {{"AgTlA", "38.84"}, {"AgMA", "39.46"}, {"AgTmA", "39.46"}}},
        {"metric tons", {{"AgTmA", 1}}, {{"AgTlA", "0.98"}, {"AgTsA", "1.10"}, {"AgMA", "1.00"}}},
        // Each from the typed value, not from the other: 4050.1, not 4050.0.
        {"2402.8 kg/m3", {{"AsKpCM", 2402.8L}}, {{"AsPpCF", "150.0"}, {"AsPpCY", "4050.1"}}},
        {"then Tab into the cubic yards", {{"AsKpCM", 2402.8L}, {"AsPpCY", 4050.1L}},
         {{"AsPpCF", "150.0"}, {"AsKpCM", "2402.8"}}},
        {"aggregate kg/m3", {{"AgKpCM", 2322.7L}}, {{"AgPpCF", "145.0"}, {"AgPpCY", "3915.04"}}},
        {"rate per square yard", {{"CEGpSY", 0.1L}}, {{"CELpSM", "0.45"}, {"CEGpSF", "0.01"}}},
        {"rate per square metre", {{"CELpSM", 1}}, {{"CEGpSY", "0.22"}, {"CEGpSF", "0.02"}}},
        {"rate per square foot", {{"CEGpSF", 0.5L}}, {{"CEGpSY", "4.50"}, {"CELpSM", "20.37"}}},
        {"gallons", {{"CEG", 133.33L}}, {{"CEL", "504.71"}}},
        {"litres", {{"CEL", 100}}, {{"CEG", "26.42"}}},
    };
    for (const auto &c : cases) {
        Sheet m = openingSheet();
        typeKeys(m, c.keys);
        expectShown(m, c.shown, c.what);
    }
}

// Independent values: GNU units "lb/ft^3" "kg/m^3" = 16.018463; "0.1 gal/yd^2" "L/m^2"
// = 0.45273148; "gallon" "L" = 3.7854118; "longton" "tonne" = 1.0160469.
TEST(RoadMaterialsGroups, ConstantsAgreeWithGnuUnits)
{
    EXPECT_NEAR(double(KilogramsPerPoundExact / CubicMetresPerCubicFoot), 16.018463, 1e-6);
    EXPECT_NEAR(double(0.1L * LitresPerGallonExact / SquareMetresPerSquareYard), 0.45273148, 1e-8);
    EXPECT_NEAR(double(LitresPerGallonExact), 3.7854118, 1e-7);
    EXPECT_NEAR(double(MegagramsPerLongTon), 1.0160469, 1e-7);
}

TEST(RoadMaterialsPresets, DensityTableAndLists)
{
    EXPECT_EQ(std::size(AggregateTypes), 7u);
    EXPECT_EQ(std::size(AggregateSizes), 5u);
    EXPECT_STREQ(AggregateTypes[0], "Granite");
    EXPECT_STREQ(AggregateTypes[6], "Custom");
    EXPECT_STREQ(AggregateSizes[0], "Base/Crusher Run");
    EXPECT_STREQ(AggregateSizes[4], "Custom");
    // Corners and middle of the table.
    EXPECT_EQ(aggregatePreset(0, 0), 145);
    EXPECT_EQ(aggregatePreset(0, 3), 113);
    EXPECT_EQ(aggregatePreset(5, 0), 160);
    EXPECT_EQ(aggregatePreset(5, 3), 124);
    EXPECT_EQ(aggregatePreset(2, 1), 96);
    EXPECT_EQ(aggregatePreset(4, 2), 100);
    EXPECT_EQ(aggregatePreset(6, 0), std::nullopt);
    EXPECT_EQ(aggregatePreset(0, 4), std::nullopt);
    EXPECT_EQ(aggregatePreset(-1, 0), std::nullopt);
}

TEST(RoadMaterialsPresets, ChoicesInTheLists)
{
    Sheet m = openingSheet();
    // Traprock, then Sand as the size.
    choose(m, "AgType", 5);
    EXPECT_EQ(lists(m), std::make_pair(5, 0));
    choose(m, "AgSize", 3);
    EXPECT_EQ(lists(m), std::make_pair(5, 3));
    expectShown(m, {{"AgPpCF", "124.0"}, {"AgPpCY", "3348.00"}, {"AgKpCM", "1986.3"}}, "Traprock sand");
    // Custom size: type follows, densities stay.
    choose(m, "AgSize", 4);
    EXPECT_EQ(lists(m), std::make_pair(6, 4));
    expectShown(m, {{"AgPpCF", "124.0"}}, "custom size");
    // Gravel: the size list back to Base/Crusher Run.
    choose(m, "AgType", 1);
    EXPECT_EQ(lists(m), std::make_pair(1, 0));
    expectShown(m, {{"AgPpCF", "130.0"}, {"AgPpCY", "3510.00"}, {"AgKpCM", "2082.4"}}, "Gravel");
    // Custom type: size follows; then Screenings: type back to Granite.
    choose(m, "AgType", 6);
    EXPECT_EQ(lists(m), std::make_pair(6, 4));
    choose(m, "AgSize", 2);
    EXPECT_EQ(lists(m), std::make_pair(0, 2));
    expectShown(m, {{"AgPpCF", "106.0"}, {"AgPpCY", "2862.00"}, {"AgKpCM", "1698.0"}}, "Granite screenings");
    // No choice in a list: nothing changes.
    choose(m, "AgType", -1);
    EXPECT_EQ(lists(m), std::make_pair(-1, 2));
    expectShown(m, {{"AgPpCF", "106.0"}}, "no type");
}

TEST(RoadMaterialsPresets, ClearRestoresOpeningValues)
{
    Sheet m = openingSheet();
    choose(m, "AgType", 5);   // Traprock: 160.0
    typeKeys(m, {{"AsPpCF", 140}, {"AsFW", 3}, {"AgTlA", 2}, {"CEG", 5}});
    clearRoad(m);
    // The aggregate density returns with the lists to Granite, Base/Crusher Run.
    expectShown(m,
                {{"AsPpCF", "150.0"}, {"AsPpCY", "4050.0"}, {"AsKpCM", "2402.8"}, {"AgPpCF", "145.0"},
                 {"AgPpCY", "3915.00"}, {"AgKpCM", "2322.7"}, {"AsFW", "0.00"}, {"AsIW", "0.00"},
                 {"AgTlA", "0.00"}, {"CEG", "0.00"}, {"CEL", "0.00"}},
                "after Clear");
    EXPECT_EQ(lists(m), std::make_pair(0, 0));
}

TEST(RoadMaterialsSolver, WorkedExamples)
{
    struct Step {
        RoadPage page;
        const char *box;
        std::vector<Shown> shown;
    };
    const struct {
        const char *what;
        std::vector<Key> keys;
        std::vector<Step> steps;
    } cases[] = {
        // 10 x 100 ft x 2 in at 150 lb/ft3 = 25,000 lb (GNU units: 11.160714 long tons, 11.339809 t).
        {"asphalt",
         {{"AsFW", 10}, {"AsFL", 100}, {"AsIT", 2}},
         {{RoadPage::Asphalt, "AsMCk", {{"AsTlA", "11.16"}, {"AsTsA", "12.50"}, {"AsMA", "11.34"}, {"AsTmA", "11.34"}}},
          {RoadPage::Asphalt, "AsLCk", {{"AsFL", "99.99"}, {"AsIL", "1199.88"}, {"AsML", "30.48"}, {"AsCL", "3047.70"}}},
          {RoadPage::Asphalt, "AsDCk", {{"AsPpCF", "150.0"}, {"AsPpCY", "4050.0"}, {"AsKpCM", "2402.8"}}},
          {RoadPage::Asphalt, "AsTCk", {{"AsIT", "2.00"}, {"AsFT", "0.17"}, {"AsMT", "0.05"}, {"AsCT", "5.08"}}},
          {RoadPage::Asphalt, "AsWCk", {{"AsFW", "10.00"}, {"AsIW", "120.00"}, {"AsMW", "3.05"}, {"AsCW", "304.80"}}}}},
        // 12 x 100 ft x 6 in at 3915 lb/yd3 = 87,000 lb (GNU units: 39.462536 t).
        {"aggregate",
         {{"AgFW", 12}, {"AgFL", 100}, {"AgIT", 6}},
         {{RoadPage::Aggregate, "AgACk", {{"AgTlA", "38.84"}, {"AgTsA", "43.50"}, {"AgMA", "39.46"}, {"AgTmA", "39.46"}}},
          {RoadPage::Aggregate, "AgDCk", {{"AgPpCY", "3915.07"}, {"AgPpCF", "145.0"}, {"AgKpCM", "2322.7"}}},
          {RoadPage::Aggregate, "AgLCk", {{"AgFL", "100.00"}, {"AgIL", "1200.00"}, {"AgML", "30.48"}}},
          {RoadPage::Aggregate, "AgTCk", {{"AgIT", "6.00"}, {"AgFT", "0.50"}, {"AgCT", "15.24"}}},
          {RoadPage::Aggregate, "AgWCk", {{"AgFW", "12.00"}, {"AgIW", "144.00"}, {"AgMW", "3.66"}}}}},
        // 1000 x 12 ft at 0.10 gal/yd2 (GNU units: 504.72157 L unrounded; 133.33 gal shown x 3.785 = 504.71).
        {"cutback",
         {{"CEFL", 1000}, {"CEFW", 12}, {"CEGpSY", 0.1L}},
         {{RoadPage::Cutback, "CEMCk", {{"CEG", "133.33"}, {"CEL", "504.71"}}},
          {RoadPage::Cutback, "CEWCk", {{"CEFW", "12.00"}, {"CEIW", "144.00"}, {"CEMW", "3.66"}, {"CECW", "365.76"}}},
          {RoadPage::Cutback, "CERCk", {{"CEGpSY", "0.10"}, {"CELpSM", "0.45"}, {"CEGpSF", "0.01"}}},
          {RoadPage::Cutback, "CELCk", {{"CEFL", "999.98"}, {"CEIL", "11999.76"}, {"CEML", "304.79"}}}}},
        {"metric entries",
         {{"AsMW", 3}, {"AsML", 30}, {"AsCT", 5}, {"AsKpCM", 2400}},
         {{RoadPage::Asphalt, "AsMCk", {{"AsTmA", "10.80"}}}}},
    };
    for (const auto &c : cases) {
        Sheet m = openingSheet();
        typeKeys(m, c.keys);
        for (const Step &s : c.steps) {
            EXPECT_EQ(solveWith(m, s.page, s.box), QString()) << c.what << " " << s.box;
            expectShown(m, s.shown, std::string(c.what) + " " + s.box);
        }
    }
}

TEST(RoadMaterialsSolver, GuardsNameTheFieldThatIsZero)
{
    const struct {
        RoadPage page;
        const char *box;
        std::vector<Key> keys;   // on top of a placement with every quantity non-zero
        const char *message;
    } cases[] = {
        {RoadPage::Asphalt, "AsMCk", {{"AsPpCF", 0}}, "Density of mix cannot equal 0!"},
        {RoadPage::Asphalt, "AsLCk", {{"AsFW", 0}}, "Width , density, or thickness cannot equal 0"},
        {RoadPage::Asphalt, "AsLCk", {{"AsPpCF", 0}}, "Width , density, or thickness cannot equal 0"},
        {RoadPage::Asphalt, "AsTCk", {{"AsFW", 0}}, "Width, density, or length cannot equal 0!"},
        {RoadPage::Asphalt, "AsTCk", {{"AsPpCF", 0}}, "Width, density, or length cannot equal 0!"},
        {RoadPage::Asphalt, "AsWCk", {{"AsIT", 0}}, "Length or thickness cannot equal 0!"},
        {RoadPage::Asphalt, "AsWCk", {{"AsPpCF", 0}}, "Density of mix cannot equal 0!"},
        {RoadPage::Asphalt, "AsDCk", {{"AsFL", 0}}, "Width, length, or thickness cannot equal 0!"},
        {RoadPage::Aggregate, "AgLCk", {{"AgIT", 0}}, "Width or thickness cannot equal 0!"},
        {RoadPage::Aggregate, "AgLCk", {{"AgPpCY", 0}}, "Density of aggregate cannot equal 0!"},
        {RoadPage::Aggregate, "AgTCk", {{"AgFL", 0}}, "Width or length cannot equal 0!"},
        {RoadPage::Aggregate, "AgTCk", {{"AgPpCF", 0}}, "Density of aggregate cannot equal 0!"},
        {RoadPage::Aggregate, "AgWCk", {{"AgFL", 0}}, "Length or thickness cannot equal 0!"},
        {RoadPage::Aggregate, "AgWCk", {{"AgKpCM", 0}}, "Density of aggregate cannot equal 0!"},
        {RoadPage::Aggregate, "AgDCk", {{"AgFW", 0}}, "Width, length, or thickness cannot equal 0!"},
        {RoadPage::Cutback, "CERCk", {{"CEFW", 0}}, "Length or width cannot equal 0!"},
        {RoadPage::Cutback, "CEWCk", {{"CEGpSY", 0}}, "Length or rate cannot equal 0!"},
        {RoadPage::Cutback, "CEWCk", {{"CEFL", 0}}, "Length or rate cannot equal 0!"},
        {RoadPage::Cutback, "CELCk", {{"CEGpSY", 0}}, "Width or rate cannot equal 0!"},
        {RoadPage::Cutback, "CELCk", {{"CEFW", 0}}, "Width or rate cannot equal 0!"},
    };
    const std::vector<Key> everything = {{"AsFW", 10}, {"AsFL", 100}, {"AsIT", 2},  {"AsTlA", 11},
                                         {"AgFW", 12}, {"AgFL", 100}, {"AgIT", 6},  {"AgTlA", 38},
                                         {"CEFL", 1000}, {"CEFW", 12}, {"CEGpSY", 0.1L}, {"CEG", 133}};
    for (const auto &c : cases) {
        Sheet m = openingSheet();
        typeKeys(m, everything);
        typeKeys(m, c.keys);
        tick(m, c.page, c.box);
        const auto before = velmar::testing::texts(m);
        EXPECT_EQ(solveRoad(m), QString::fromLatin1(c.message)) << c.box << " " << c.keys[0].field;
        const auto after = velmar::testing::texts(m);
        for (const QString &name : m.names())
            EXPECT_EQ(after[name], before[name]) << c.box << ": a failed guard changes nothing (" << name.toStdString()
                                                 << ")";
    }
}

TEST(RoadMaterialsSolver, UnguardedCasesAndTicks)
{
    // The aggregate amount with every field 0: 0.00, no message.
    Sheet m = openingSheet();
    typeKeys(m, {{"AgTlA", 5}});
    EXPECT_EQ(solveWith(m, RoadPage::Aggregate, "AgACk"), QString());
    expectShown(m, {{"AgTlA", "0.00"}, {"AgTsA", "0.00"}}, "aggregate from nothing");
    // The asphalt density from an amount of 0 is 0, not a message about density.
    typeKeys(m, {{"AsFW", 10}, {"AsFL", 100}, {"AsIT", 2}});
    EXPECT_EQ(solveWith(m, RoadPage::Asphalt, "AsDCk"), QString());
    expectShown(m, {{"AsPpCF", "0.0"}}, "density from no amount");
    // No box ticked: nothing changes, and Solve says what it needs.
    const QString hint = QStringLiteral("Select group to calculate, then enter data in remaining groups and press 'Solve'.");
    typeKeys(m, {{"CEFL", 10}, {"CEFW", 9}, {"CEGpSY", 1}});
    EXPECT_EQ(solveWith(m, RoadPage::Cutback, nullptr), hint);
    expectShown(m, {{"CEG", "0.00"}}, "nothing ticked");
    // Solve on one page leaves the others alone.
    EXPECT_EQ(solveWith(m, RoadPage::Cutback, "CEMCk"), QString());
    expectShown(m, {{"CEG", "10.00"}, {"AsTlA", "0.00"}, {"AgTlA", "0.00"}}, "cutback only");
    // From an emptied length (the one to find next) Solve finds no amount, says
    // what it needs and leaves the amount as it was; a negative length is no
    // length, and the amount beside it stays empty.
    m.type(QStringLiteral("CEFL"), QString());
    EXPECT_EQ(solveWith(m, RoadPage::Cutback, "CEMCk"), hint);
    expectShown(m, {{"CEG", "10.00"}, {"CEL", "37.85"}}, "empty length");
    typeKeys(m, {{"CEFL", -10}});
    EXPECT_EQ(m.state(QStringLiteral("CEFL")), FieldState::Invalid);
    EXPECT_EQ(solveWith(m, RoadPage::Cutback, "CEMCk"), QString());
    expectShown(m, {{"CEG", ""}, {"CEL", ""}}, "negative length");
}

TEST(RoadMaterialsGroups, EveryFieldTakesFromZeroToItsGroupsMostInItsOwnUnit)
{
    const Sheet m = openingSheet();
    // 1,000 ft of width is 304.8 m, 12,000 in; 1,000 lb/ft3 is 27,000 lb/yd3 and
    // 16,018.46 kg/m3 (GNU units).
    const struct {
        const char *field;
        long double most;
    } cases[] = {{"AsFW", 1000}, {"AsIW", 12000}, {"AsMW", 304}, {"AsCW", 30480}, {"AsPpCY", 27000},
                 {"AsKpCM", 16018}, {"CEL", 3785411784}, {"AsFL", 1e6}};
    for (const auto &c : cases) {
        EXPECT_EQ(m.range(QString::fromLatin1(c.field)).min, 0) << c.field;
        EXPECT_EQ(m.range(QString::fromLatin1(c.field)).max, c.most) << c.field;
    }
}

namespace {

FieldTexts windowTexts(const Sheet &m, const char *page)
{
    FieldTexts t;
    const auto texts = velmar::testing::texts(m);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        t.set(it.key(), it.value());
    t.set(QStringLiteral("RoadMatTabs"), QString::fromLatin1(page));
    return t;
}

} // namespace

TEST(RoadMaterialsReport, PagesRightAfterOpening)
{
    const Sheet m = openingSheet();
    const Report asphalt = roadMaterialsReport(windowTexts(m, AsphaltPageName));
    QStringList expected = {" ASPHALT MIXTURE CALCULATION", " Pounds per cubic foot:  150.0",
                            " Pounds per cubic yard: 4050.0", " Kilograms per cubic meter: 2402.8",
                            " Width of placment, feet: 0.00", " Width of placment, inches: 0.00",
                            " Width of placement, meters: 0.00", " Width of placement, centimeters: 0.00",
                            " Thickness of placement, feet: 0.00", " Thickness of placement, inches: 0.00",
                            " Thickness of placement, meters: 0.00", " Thickness of placement, centimeters: 0.00",
                            " Length of placement, feet: 0.00", " Length of placement, inches: 0.00",
                            " Length of placement, meters: 0.00", " Length of placement, centimeters: 0.00",
                            " Mix required, long tons: 0.00", " Mix required, short tons: 0.00",
                            " Mix required, megagrams: 0.00", " Mix required, metric tons: 0.00"};
    EXPECT_EQ(asphalt.clipboardLines(), expected);
    // No separator lines in convert.txt: the heading comes first.
    EXPECT_EQ(asphalt.convertTxtEntry(), expected);
    EXPECT_EQ(asphalt.textFileLines(), expected);

    const QStringList aggregate = roadMaterialsReport(windowTexts(m, AggregatePageName)).clipboardLines();
    ASSERT_EQ(aggregate.size(), 22);
    EXPECT_EQ(aggregate[0], " AGGREGATE CALCULATION");
    EXPECT_EQ(aggregate[1], " Aggregate type: Granite");
    EXPECT_EQ(aggregate[2], " Aggregate size: Base/Crusher Run");
    EXPECT_EQ(aggregate[3], " Aggregate pounds per cubic foot:  145.0");
    EXPECT_EQ(aggregate[4], " Aggregate pounds per cubic yard: 3915.00");
    EXPECT_EQ(aggregate[5], " Aggregate kilograms per cubic meter: 2322.7");
    EXPECT_EQ(aggregate[6], " Width of placment, feet: 0.00");
    EXPECT_EQ(aggregate[17], " Length of placement, centimeters: 0.00");
    EXPECT_EQ(aggregate[21], " Aggregate required, metric tons: 0.00");

    const QStringList cutback = roadMaterialsReport(windowTexts(m, CutbackPageName)).clipboardLines();
    ASSERT_EQ(cutback.size(), 14);
    EXPECT_EQ(cutback[0], " CUTBACK AND EMULSION CALCULATION");
    EXPECT_EQ(cutback[9], " Rate of application, gallons per square yard: 0.00");
    EXPECT_EQ(cutback[13], " Amount of material required, liters: 0.00");
}

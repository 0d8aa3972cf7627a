// The drill, gauge and tap drill fit windows' handlers on the windows' own
// sheets, reading the shipped GAUGE.STO beside the test program. The sheets
// start from the windows' design tables.
#include "reference/gauges/drills.h"
#include "reference/gauges/gauges.h"
#include "reference/gauges/tap_drill_fit.h"

#include "core/file_locations.h"

#include "platform/file_utils.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::gauges;

TEST(DrillSheet, DrillsAndScrewSizesChooseEachOther)
{
    Sheet s = designSheet(drillDesign());
    s.setIndex("DrillList", 85);   // 7
    drillChosen(s);
    EXPECT_EQ(s.text("DrillLabel1"), "7");
    EXPECT_EQ(s.text("InDiaEnter"), "0.201000");
    EXPECT_EQ(s.text("mmAreaEnter"), "20.471490");   // pi (5.1054 / 2)^2
    EXPECT_EQ(s.text("ScrewSizeCombo"), "1/4-20,14-24");
    s.setIndex("DrillList", 1);   // 79: no screw size's tap drill
    drillChosen(s);
    EXPECT_EQ(s.text("ScrewSizeCombo"), "*");
    s.setIndex("ScrewSizeCombo", 23);   // 5/16-18
    screwSizeChosen(s);
    EXPECT_EQ(s.index("DrillList"), 101);
    EXPECT_EQ(s.text("DrillLabel2"), "F");
    EXPECT_EQ(s.text("inTapDrillEnter"), "5/16-18");
}

TEST(GaugeSheet, AGaugeShowsItsRecord)
{
    Sheet s = designSheet(gaugeDesign());
    s.setIndex("GaugeList", 16);   // 10
    gaugeChosen(s);
    EXPECT_EQ(s.text("GaugeLabel1"), "10");
    EXPECT_EQ(s.text("IBSEnter"), "0.1019");   // AWG 10
    EXPECT_EQ(s.text("ISWEnter"), s.text("IBEnter"));
    EXPECT_EQ(s.text("CSWEnter"), s.text("CBEnter"));
}

// The fit on the window's own sheet, typed into as the user does: each key
// released runs the field's handler.
class TapDrillFitSheet : public ::testing::Test {
protected:
    void SetUp() override { ProgramDir = executableFolder(); }
    void TearDown() override { ProgramDir = m_savedProgramDir; }
    // Types `text` into `field` key by key (a digit counts as typing).
    QString typeInto(const char *field, const QString &text)
    {
        QString message;
        for (int i = 0; i <= text.size(); ++i) {
            s.type(QString::fromLatin1(field), text.left(i));
            s.typing(QString::fromLatin1(field));
            message = tapFieldTyped(s, QString::fromLatin1(field), i == 0 ? Qt::Key_Backspace : Qt::Key_0, state);
            s.typing(QString());
        }
        // The message of the whole number, as the field is left.
        return message;
    }

    Sheet s = designSheet(tapDrillFitDesign());
    TapFitState state;

private:
    QString m_savedProgramDir = ProgramDir;
};

TEST_F(TapDrillFitSheet, QuarterTwentyFromTheUnroundedDrillSize)
{
    typeInto("ODEdit", "0.25");
    typeInto("TpIEdit", "20");
    EXPECT_TRUE(typeInto("FTEdit", "75").isEmpty());
    // DS = 0.25 - 75 x 0.013 / 20 = 0.20125 in; 0.20125 x 25.4 = 5.11175 mm (bc).
    EXPECT_EQ(s.text("DSEdit"), "0.2013");
    EXPECT_EQ(s.text("DSmmEdit"), "5.112");
    EXPECT_EQ(s.text("ODmmEdit"), "6.350");
    EXPECT_EQ(s.text("TpMMEdit"), "0.787");
    EXPECT_EQ(s.text("SmallInEdit"), "0.2010");
    EXPECT_EQ(s.text("SmallerBit"), "7");
    EXPECT_EQ(s.text("LargeMmEdit"), "5.159");   // 13/64 in = 5.159375 mm
    EXPECT_EQ(s.text("LargerBit"), "13/64");
}

TEST_F(TapDrillFitSheet, AnEmptiedValueEmptiesOnlyWhatNeedsIt)
{
    typeInto("ODEdit", "0.25");
    typeInto("TpIEdit", "20");
    typeInto("FTEdit", "75");
    ASSERT_EQ(s.text("DSEdit"), "0.2013");
    typeInto("ODEdit", "");
    EXPECT_EQ(s.text("ODmmEdit"), "");
    EXPECT_EQ(s.text("DSEdit"), "");
    EXPECT_EQ(s.text("DSmmEdit"), "");
    EXPECT_EQ(s.text("SmallInEdit"), "");
    EXPECT_EQ(s.text("LargerBit"), "");
    // What the user typed stays.
    EXPECT_EQ(s.text("TpIEdit"), "20");
    EXPECT_EQ(s.text("FTEdit"), "75");
    // Out of range is no value either: 4 inches brings no drill size back.
    typeInto("ODEdit", "4");
    EXPECT_EQ(s.state("ODEdit"), FieldState::Invalid);
    EXPECT_EQ(s.text("DSEdit"), "");
    typeInto("ODEdit", "0.25");
    EXPECT_EQ(s.text("DSEdit"), "0.2013");
}

TEST_F(TapDrillFitSheet, ARefusedResultIsEmptiedAndTold)
{
    typeInto("ODEdit", "0.25");
    typeInto("FTEdit", "75");
    // 0.25 - 75 x 0.013 / 1 < 0: no drill.
    EXPECT_EQ(typeInto("TpIEdit", "1"), "The drill size would come out negative. Check the values entered.");
    EXPECT_EQ(s.text("DSEdit"), "");
    EXPECT_EQ(s.text("SmallerBit"), "");
    // Still negative at 2: still told (the window shows it once, when the
    // field is left); at 20 a drill again.
    EXPECT_EQ(typeInto("TpIEdit", "2"), "The drill size would come out negative. Check the values entered.");
    EXPECT_EQ(s.text("DSEdit"), "");
    EXPECT_EQ(typeInto("TpIEdit", "20"), "");
    EXPECT_EQ(s.text("DSEdit"), "0.2013");
    EXPECT_FALSE(typeInto("TpIEdit", "1").isEmpty());

    clearTapFit(s, state);
    EXPECT_FALSE(state.entered.diameter);
}

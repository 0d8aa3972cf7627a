#pragma once
// Test support of the earth windows: what the window tests set up before a
// window is made (English month and day names, New York as this computer's
// zone, the place lists as the openers leave them, or the shipped place file);
// clicking a button of a radio group; the look under a dark scheme. The zones
// and place-file lines are the logic's (earth_places_testing.h).

#include "calculators/earth/earth_places_testing.h"
#include "calculators/earth/world_time.h"
#include "core/color_schemes.h"
#include "core/globals_guard_testing.h"
#include "core/service_doubles.h"
#include "core/window_colors.h"
#include "core/place_lists.h"
#include "platform/time_zone.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmar::earth::testing {

// Base class of a window fixture: made before the window, undone after it.
class EarthWindowSetUp {
public:
    // `fromLine`: 0 as the lunar-data opener reads the file, 1 as the world-time one.
    explicit EarthWindowSetUp(int fromLine)
        : m_savedSource(computerZoneSource())
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        computerZoneSource() = [](int) { return newYorkZone(); };
        LocationCoords.clear();
        LocationRest.clear();
        const QStringList lines = placeFileLines();
        for (int i = fromLine; i < lines.size(); ++i) {
            const PlaceLine split = splitPlaceLine(lines[i]);
            names << split.name;
            LocationCoords << split.coords;
            LocationRest << split.rest;
        }
    }
    ~EarthWindowSetUp()
    {
        computerZoneSource() = m_savedSource;
        QLocale::setDefault(QLocale::c());
        LocationCoords.clear();
        LocationRest.clear();
    }
    QStringList names;   // what the opener puts into the place box

private:
    ZoneOfYear m_savedSource;
};

class ShippedPlaceLists {
public:
    explicit ShippedPlaceLists(PlaceListVariant variant)
    {
        if (const std::optional<PlaceList> list = loadPlaceList(QStringLiteral(VELMAR_DATA_DIR), variant)) {
            shippedNames = list->names;
            LocationCoords = list->coords;
            LocationRest = list->rests;
        }
    }
    QStringList shippedNames;   // what the opener puts into the place box
};

// The caption of the button chosen in the radio group `group` of `window`
// ("" when none is chosen).
inline QString chosenRadio(const QWidget &window, const char *group)
{
    const auto *box = window.findChild<QGroupBox *>(QLatin1String(group));
    if (!box)
        return QStringLiteral("(no group %1)").arg(QLatin1String(group));
    for (const QRadioButton *b : box->findChildren<QRadioButton *>())
        if (b->isChecked())
            return b->text();
    return {};
}

// One mouse click on the button captioned `caption` in the radio group `group`.
inline void clickRadio(const QWidget &window, const char *group, const char *caption)
{
    const auto *box = window.findChild<QGroupBox *>(QLatin1String(group));
    ASSERT_TRUE(box) << group;
    for (QRadioButton *b : box->findChildren<QRadioButton *>())
        if (b->text() == QLatin1String(caption)) {
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            EXPECT_TRUE(b->isChecked()) << caption;
            return;
        }
    FAIL() << "no button " << caption << " in " << group;
}

// The date and time entries in sight whose text is wider than the room for it.
inline QStringList momentsCutShort(QWidget &window)
{
    QStringList cut;
    for (QDateTimeEdit *edit : window.findChildren<QDateTimeEdit *>()) {
        if (!edit->isVisibleTo(&window))
            continue;
        QRect room;
        if (edit->calendarPopup()) {
            // Drawn as a drop-down box.
            QStyleOptionComboBox option;
            option.initFrom(edit);
            option.rect = edit->rect();
            option.frame = edit->hasFrame();
            room = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, edit);
        } else {
            QStyleOptionSpinBox option;
            option.initFrom(edit);
            option.rect = edit->rect();
            option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            option.frame = edit->hasFrame();
            option.buttonSymbols = edit->buttonSymbols();
            room = edit->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, edit);
        }
        if (edit->fontMetrics().horizontalAdvance(edit->text()) > room.width())
            cut << edit->objectName() + QStringLiteral(" (") + edit->text() + QLatin1Char(')');
    }
    return cut;
}

// The window under the Ocean scheme (a dark one) at its design size and twice
// as large: the labels take the scheme's conversion text colour (shown in a
// readable shade where it would not read on the panel), no date,
// time or label is cut short, and the pictures are kept as <picture>_ocean
// and <picture>_ocean_double (VELMAR_SCREENSHOT_DIR). `label`, when given, is
// a label in the conversion text colour.
inline void lookUnderOcean(QWidget &window, const QString &picture, const char *label = nullptr)
{
    velmar::testing::GlobalsGuard globals;
    setSchemeColors(ColorScheme::Ocean);
    window.hide();
    window.show();   // the colours are taken when the window is shown
    QApplication::processEvents();
    keepTextsLegible(&window);   // as the program does after every show
    if (label) {
        EXPECT_EQ(textColorOf(window.findChild<QWidget *>(QLatin1String(label))), ConversionText);
    }
    const QSize design = window.size();
    EXPECT_EQ(momentsCutShort(window), QStringList());
    saveScreenshot(&window, picture + QStringLiteral("_ocean"));
    window.resize(design * 2);
    QApplication::processEvents();
    EXPECT_EQ(momentsCutShort(window), QStringList()) << "at double size";
    saveScreenshot(&window, picture + QStringLiteral("_ocean_double"));
    window.resize(design);
    EXPECT_EQ(labelsCutShort(window), QStringList());
}

} // namespace velmar::earth::testing

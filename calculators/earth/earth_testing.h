#pragma once
// Test support of the earth windows: fixed time-zone rules written from the
// zones' published rules (tzdata), so no test depends on the machine's own
// zone; what the window tests set up before a window is made (English month and
// day names, New York as this computer's zone, the place lists as the openers
// leave them, or the shipped place file); typing into a window's sheet; and
// clicking a button of a radio group.

#include "core/field_sheet_testing.h"
#include "calculators/earth/world_time.h"
#include "core/field_sheet.h"
#include "core/place_lists.h"
#include "platform/number_format.h"
#include "platform/time_zone.h"

#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Texts print as text in a failing test's message.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *os)
{
    *os << '[' << lines.join(QStringLiteral("|")).toStdString() << ']';
}

namespace velmar::earth::testing {

// Second Sunday of March 2:00 to first Sunday of November 2:00, UTC-5 / UTC-4.
inline TimeZoneInformation newYorkZone()
{
    TimeZoneInformation z;
    z.Bias = 300;
    z.StandardDate = {0, 11, 0, 1, 2, 0, 0, 0};
    z.DaylightDate = {0, 3, 0, 2, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// Last Sunday of March 2:00 to last Sunday of October 3:00, UTC+1 / UTC+2.
inline TimeZoneInformation berlinZone()
{
    TimeZoneInformation z;
    z.Bias = -60;
    z.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    z.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// First Sunday of April 3:00 back to standard, first Sunday of October 2:00
// forward, UTC+10 / UTC+11.
inline TimeZoneInformation sydneyZone()
{
    TimeZoneInformation z;
    z.Bias = -600;
    z.StandardDate = {0, 4, 0, 1, 3, 0, 0, 0};
    z.DaylightDate = {0, 10, 0, 1, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// UTC+5:30 all year.
inline TimeZoneInformation kolkataZone()
{
    TimeZoneInformation z;
    z.Bias = -330;
    return z;
}

inline TimeZoneInformation universalZone()
{
    return TimeZoneInformation{};
}

// Lines of the place file, as in data/LatLong.sto.
inline QStringList placeFileLines()
{
    const QChar deg(0xB0), sep(0xFF);
    return {
        QStringLiteral("Greenwich, United Kingdom     51") + deg + QStringLiteral(" 28' N   0") + deg +
            QStringLiteral(" 0' W") + sep + QStringLiteral("    00100 5 2 0 0   0    00 30 5 1 0 0   0  -60"),
        QStringLiteral("New York, United States     40") + deg + QStringLiteral(" 42' N   74") + deg +
            QStringLiteral(" 0' W") + sep + QStringLiteral("  3000110 1 2 0 0   0    00 30 2 2 0 0   0  -60"),
        QStringLiteral("Sydney, Australia     33") + deg + QStringLiteral(" 52' S   151") + deg +
            QStringLiteral(" 13' E") + sep + QStringLiteral(" -6000 40 1 3 0 0   0    00100 1 2 0 0   0  -60"),
    };
}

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

// English number and day names for a test's life (1,000 in range messages),
// the locale before restored after it.
class EnglishLocale {
public:
    EnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishLocale() { QLocale::setDefault(m_saved); }
    EnglishLocale(const EnglishLocale &) = delete;
    EnglishLocale &operator=(const EnglishLocale &) = delete;

private:
    QLocale m_saved;
};

// The sheet of a window's design as it opens, numbers written with ".".
inline Sheet openSheet(const design::Design &design)
{
    Sheet s = designSheet(design);
    s.setSeparator(QLatin1Char('.'));
    return s;
}

// Types `text` into `field` and runs `handler` as the key release in it does.
inline void typeKey(Sheet &s, const char *field, const QString &text, const std::function<void(Sheet &)> &handler)
{
    ::velmar::testing::typeAndRun(s, field, text, handler);
}

// The text of `v` in a field of `decimals` decimals, with ".".
inline QString fieldText(long double v, int decimals)
{
    return QString::fromStdString(formatFieldValue(v, decimals));
}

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

} // namespace velmar::earth::testing

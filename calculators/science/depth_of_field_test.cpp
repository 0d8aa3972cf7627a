#include "calculators/science/depth_of_field.h"
#include "calculators/science/science_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;

namespace {

int position(const auto &list, const char *text)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (std::string_view(list[i].text) == text)
            return int(i);
    ADD_FAILURE() << text;
    return -1;
}

QStringList texts(const DofTexts &t)
{
    return {t.hyperMeters, t.hyperFeet, t.nearMeters, t.nearFeet, t.farMeters, t.farFeet, t.depthMeters, t.depthFeet};
}

TEST(DepthOfField, Lists)
{
    EXPECT_EQ(DofFormats.size(), 8u);
    EXPECT_EQ(DofFocalLengths.size(), 16u);
    EXPECT_EQ(DofApertures.size(), 14u);
    EXPECT_STREQ(DofFormats[DofDigital].text, "Digital");
    EXPECT_STREQ(DofFocalLengths[0].text, "17 mm ");
    EXPECT_STREQ(DofApertures[2].text, "F 2  ");
    EXPECT_EQ(DofApertures[13].value, 90);
}

TEST(DepthOfField, FilmFormats)
{
    // Thin-lens limits, checked against the second form of the formulas with
    // H' = f^2/(N c) + f: near = s (H' - f) / (H' + s - 2f), far = s (H' - f) / (H' - s)
    // (values computed so with python3).
    struct Case {
        const char *format, *focal, *aperture;
        long double meters;
        QStringList expected;   // H m, H ft, near m, near ft, far m, far ft, depth m, depth ft
    };
    const Case cases[] = {
        {"35 mm", "50 mm ", "F 8  ", 3,
         {"9.47", "31.07", "2.287", "7.505", "4.357", "14.296", "2.070", "6.791"}},
        {"35 mm", "50 mm ", "F 8  ", 10,
         {"9.47", "31.07", "4.876", "15.998", "Infinity", "Infinity", "Infinite", "Infinite"}},
        {"APS", "50 mm ", "F 8  ", 3,
         {"12.50", "41.01", "2.427", "7.963", "3.927", "12.883", "1.500", "4.920"}},
        {"APS", "17 mm ", "F 1.4", 0,
         {"8.26", "27.09", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"}},
    };
    for (const Case &c : cases) {
        const DofTexts r = depthOfFieldFilm(position(DofFormats, c.format), position(DofFocalLengths, c.focal),
                                            position(DofApertures, c.aperture), c.meters);
        EXPECT_EQ(texts(r), c.expected) << c.format << " " << double(c.meters);
    }
}

TEST(DepthOfField, FarLimitBecomesInfiniteFromHPlusF)
{
    // 35 mm, 50 mm, F 8: H = 9469.70 mm, so H + f = 9.5197 m.
    const int format = position(DofFormats, "35 mm"), focal = position(DofFocalLengths, "50 mm "),
              aperture = position(DofApertures, "F 8  ");
    EXPECT_NE(depthOfFieldFilm(format, focal, aperture, 9.51L).farMeters, "Infinity");
    EXPECT_EQ(depthOfFieldFilm(format, focal, aperture, 9.52L).farMeters, "Infinity");
}

TEST(DepthOfField, Digital)
{
    const int aperture = position(DofApertures, "F 2.8");
    const DofTexts r = depthOfFieldDigital(aperture, 2, 7.2L, 35);
    // The lens on the camera is the 7.2 mm one: near = s (H' - A) / (H' + s - 2A),
    // far = s (H' - A) / (H' - s) with H' = A^2 / (N c) + A = 3007.2 mm (python3).
    // The equivalent 35 mm in the limits gave near 1.208 and far 5.797.
    EXPECT_EQ(texts(r), QStringList({"3.00", "9.84", "1.202", "3.943", "5.957", "19.544", "4.755", "15.602"}));
    // Without focal lengths there is nothing to compute.
    for (auto [actual, equivalent] : {std::pair{Number(0.0L), Number(35.0L)}, {Number(7.2L), Number()}}) {
        const DofTexts none = depthOfFieldDigital(aperture, 2, actual, equivalent);
        EXPECT_EQ(texts(none), QStringList({"", "", "", "", "", "", "", ""}));
    }
}

TEST(DepthOfField, OnTheWindowsSheet)
{
    Sheet s = openingSheet(depthOfFieldDesign());
    EXPECT_EQ(s.text(QStringLiteral("HDMEnter")), "") << "no figure before any input";
    s.setIndex(QStringLiteral("FormatBox"), position(DofFormats, "35 mm"));
    s.setIndex(QStringLiteral("FocalBox"), position(DofFocalLengths, "50 mm "));
    s.setIndex(QStringLiteral("AperBox"), position(DofApertures, "F 8  "));
    dofCompute(s);
    EXPECT_EQ(s.text(QStringLiteral("HDMEnter")), "9.47");
    EXPECT_EQ(s.text(QStringLiteral("NLMEnter")), "0.000") << "the distance starts at 0";
    // 10 ft is 3.048 m, taken unrounded (the field shows 3.05).
    typeOn(s, "DSFEnter", "10", [](Sheet &sheet) { dofDistanceTyped(sheet, true); });
    EXPECT_EQ(s.text(QStringLiteral("DSMEnter")), "3.05");
    EXPECT_EQ(s.text(QStringLiteral("NLMEnter")), texts(depthOfFieldFilm(1, 5, 6, 3.048L))[2]);
    typeOn(s, "DSMEnter", "3", [](Sheet &sheet) { dofDistanceTyped(sheet, false); });
    EXPECT_EQ(s.text(QStringLiteral("DSFEnter")), "9.8");
    // A negative or an emptied distance: the hyperfocal distance alone.
    for (const char *typed : {"-3", "", "20000"}) {
        typeOn(s, "DSMEnter", QString::fromLatin1(typed), [](Sheet &sheet) { dofDistanceTyped(sheet, false); });
        EXPECT_EQ(s.text(QStringLiteral("HDMEnter")), "9.47") << typed;
        for (const char *name : {"NLMEnter", "NLFEnter", "FLMEnter", "DofFMEnter", "DofFFEnter"})
            EXPECT_EQ(s.text(QString::fromLatin1(name)), "") << name << " after " << typed;
        EXPECT_EQ(s.text(QStringLiteral("DSFEnter")), "") << typed;
    }
    // Digital without its focal lengths: nothing.
    s.setIndex(QStringLiteral("FormatBox"), DofDigital);
    dofCompute(s);
    EXPECT_EQ(s.text(QStringLiteral("HDMEnter")), "");
    EXPECT_EQ(s.range(QStringLiteral("LMFAFLEnter")).min, 1);
}

TEST(DepthOfField, Reports)
{
    FieldTexts t{{"FormatBox", "35 mm"}, {"FocalBox", "50 mm "}, {"AperBox", "F 8  "}, {"DSFEnter", "9.8"},
                 {"DSMEnter", "3.00"}, {"DofFFEnter", "6.791"}, {"DofFMEnter", "2.070"}, {"HDFEnter", "31.07"},
                 {"HDMEnter", "9.47"}, {"NLFEnter", "7.505"}, {"NLMEnter", "2.287"}, {"FLFEnter", "14.296"},
                 {"FLMEnter", "4.357"}, {"LMFAFLEnter", "7.2"}, {"LMFEFLEnter", "35.0"}};
    const QStringList tail = {" Aperture: F 8  ", " Distanct to subject, ft.: 9.8", " Distance to subject, m: 3.00",
                              " Depth of field, ft.: 6.791", " Depth of field, m: 2.070",
                              " Hyperfocal distance, ft.: 31.07", " Hyperfocal distance, m: 9.47",
                              " Near limit of focus, ft.: 7.505", " Near limit of focus, m: 2.287",
                              " Far limit of focus, ft.: 14.296", " Far limit of focus, m: 4.357"};
    const Report film = depthOfFieldReport(false, t);
    const QStringList filmLines = QStringList({" Format of negative: 35 mm", " Focal length of lens: 50 mm "}) + tail;
    EXPECT_EQ(film.clipboardLines(), QStringList{" DEPTH OF FIELD"} + filmLines);
    EXPECT_EQ(film.printerLines(), QStringList{" DEPTH OF FIELD"} + filmLines);
    EXPECT_EQ(film.convertTxtEntry(), QStringList{" -------- DEPTH OF FIELD --------"} + filmLines)
        << "no separator lines before the title";
    EXPECT_EQ(depthOfFieldWindowReport(t).clipboardLines(), film.clipboardLines());
    t.set("FormatBox", "Digital");
    const Report digital = depthOfFieldWindowReport(t);
    EXPECT_EQ(digital.clipboardLines().size(), 15);
    EXPECT_EQ(digital.clipboardLines()[1], " Format of negative: Digital");
    EXPECT_EQ(digital.clipboardLines().mid(2, 2), QStringList({" Actual lens focal length, mm: 7.2",
                                                                " Equivalent lens focal length, mm: 35.0"}));
}

} // namespace

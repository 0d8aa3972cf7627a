#include "calculators/science/depth_of_field.h"

#include <gtest/gtest.h>

using namespace velmar;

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
         {"12.50", "41.01", "2.427", "7.963", "3.927", "12.883", "1.500", "4.921"}},
        {"APS", "17 mm ", "F 1.4", 0,
         {"8.26", "27.09", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"}},
    };
    for (const Case &c : cases) {
        const DofResult r = depthOfFieldFilm(position(DofFormats, c.format), position(DofFocalLengths, c.focal),
                                             position(DofApertures, c.aperture), c.meters);
        EXPECT_TRUE(r.problem.isEmpty());
        EXPECT_EQ(texts(r.texts), c.expected) << c.format << " " << double(c.meters);
    }
}

TEST(DepthOfField, FarLimitBecomesInfiniteFromHPlusF)
{
    // 35 mm, 50 mm, F 8: H = 9469.70 mm, so H + f = 9.5197 m.
    const int format = position(DofFormats, "35 mm"), focal = position(DofFocalLengths, "50 mm "),
              aperture = position(DofApertures, "F 8  ");
    EXPECT_NE(depthOfFieldFilm(format, focal, aperture, 9.51L).texts.farMeters, "Infinity");
    EXPECT_EQ(depthOfFieldFilm(format, focal, aperture, 9.52L).texts.farMeters, "Infinity");
}

TEST(DepthOfField, Digital)
{
    const int aperture = position(DofApertures, "F 2.8");
    const DofResult r = depthOfFieldDigital(aperture, 2, 7.2L, 35);
    EXPECT_TRUE(r.problem.isEmpty());
    // The lens on the camera is the 7.2 mm one: near = s (H' - A) / (H' + s - 2A),
    // far = s (H' - A) / (H' - s) with H' = A^2 / (N c) + A = 3007.2 mm (python3).
    // The equivalent 35 mm in the limits gave near 1.208 and far 5.797.
    EXPECT_EQ(texts(r.texts),
              QStringList({"3.00", "9.84", "1.202", "3.943", "5.957", "19.544", "4.755", "15.600"}));
    // Without focal lengths there is nothing to compute.
    for (auto [actual, equivalent] : {std::pair{0.0L, 35.0L}, {7.2L, 0.0L}, {-1.0L, 35.0L}}) {
        const DofResult none = depthOfFieldDigital(aperture, 2, actual, equivalent);
        EXPECT_EQ(none.problem, "Enter the actual and the equivalent focal length of the lens.");
        EXPECT_TRUE(none.texts.hyperMeters.isEmpty());
    }
}

TEST(DepthOfField, ANegativeDistanceHasNoLimits)
{
    const int aperture = position(DofApertures, "F 8  ");
    const DofResult film = depthOfFieldFilm(position(DofFormats, "35 mm"), position(DofFocalLengths, "50 mm "),
                                            aperture, -3);
    const DofResult digital = depthOfFieldDigital(aperture, -3, 7.2L, 35);
    for (const DofResult &r : {film, digital}) {
        EXPECT_EQ(r.problem, "The distance to the subject cannot be negative.");
        EXPECT_FALSE(r.texts.hyperMeters.isEmpty());
        for (const QString &t : {r.texts.nearMeters, r.texts.nearFeet, r.texts.farMeters, r.texts.farFeet,
                                 r.texts.depthMeters, r.texts.depthFeet})
            EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    }
    EXPECT_EQ(film.texts.hyperMeters, "9.47");
}

TEST(DepthOfField, StartAndClearTexts)
{
    EXPECT_EQ(texts(dofOpeningTexts()), QStringList({"8.26", "27.09", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"}));
    EXPECT_EQ(texts(dofClearedTexts()), QStringList({"0.00", "0.00", "0.000", "0.000", "0.000", "0.000", "0.00", "0.00"}));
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

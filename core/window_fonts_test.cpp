#include "core/window_fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

// The font database's matching log while text in `font` is drawn.
QStringList matchLog(const QFont &font)
{
    static QStringList *log = nullptr;
    QStringList lines;
    log = &lines;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context,
                                                                const QString &message) {
        if (log && context.category && QByteArray(context.category) == "qt.text.font.match")
            log->append(message);
    });
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.drawText(image.rect(), QStringLiteral("Velmar 123"));
    p.end();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    log = nullptr;
    return lines;
}

QImage drawn(const QFont &font)
{
    QImage image(240, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Velmar 0.3048 ft/m"));
    return image;
}

QFont sized(const QString &family, int pixelSize, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace

TEST(WindowFonts, DesignFamiliesResolveToTheInstalledMetricCompatibleOnes)
{
    useDesignFonts();
    const struct {
        const char *design;
        const char *installed;
    } cases[] = {{"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"}, {"Times New Roman", "Liberation Serif"}};
    for (const auto &c : cases) {
        EXPECT_EQ(designFamily(QLatin1String(c.design)), QLatin1String(c.installed)) << c.design;
        // The design's name is what windows ask for; it is drawn with the installed family.
        EXPECT_EQ(QFontInfo(sized(QLatin1String(c.design), 15)).family(), QLatin1String(c.installed)) << c.design;
    }
    EXPECT_EQ(designFamily(QStringLiteral("Chemical")), QStringLiteral("Chemical"));
    EXPECT_EQ(arialFont(13, true).family(), QStringLiteral("Arial"));
    EXPECT_EQ(QFontInfo(arialFont(13, true)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(QFontInfo(arialFont(13, true)).bold());
}

// Qt logs "NO MATCH FOUND" for a family its database does not know, before it
// asks fontconfig for a stand-in; a design family must never come to that.
TEST(WindowFonts, DesignNamesAreFoundWithoutASearchForAStandIn)
{
    useDesignFonts();
    // Sizes asked for nowhere else, so no font engine is taken from the cache.
    const QStringList unknown = matchLog(sized(QStringLiteral("Verdana"), 37));
    ASSERT_TRUE(unknown.join('\n').contains(QStringLiteral("NO MATCH FOUND"))) << "the log shows a search";
    for (const char *design : {"Arial", "Courier New", "Times New Roman"}) {
        const QStringList log = matchLog(sized(QLatin1String(design), 37, true));
        EXPECT_FALSE(log.isEmpty()) << design << ": no match was logged";
        EXPECT_FALSE(log.join('\n').contains(QStringLiteral("NO MATCH FOUND"))) << design;
    }
}

TEST(WindowFonts, TheDesignNameDrawsTheSamePictureAsTheInstalledFamily)
{
    useDesignFonts();
    for (const bool bold : {false, true}) {
        EXPECT_EQ(drawn(sized(QStringLiteral("Arial"), 13, bold)), drawn(sized(QStringLiteral("Liberation Sans"), 13, bold)));
        EXPECT_EQ(drawn(sized(QStringLiteral("Courier New"), 13, bold)),
                  drawn(sized(QStringLiteral("Liberation Mono"), 13, bold)));
    }
}

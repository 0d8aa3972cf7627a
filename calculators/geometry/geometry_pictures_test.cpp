// The pictures of the notebooks and the symbol chart as they are drawn (QtGui).
#include "calculators/geometry/notebook_page_pictures.h"
#include "calculators/geometry/symbol_chart.h"

#include <gtest/gtest.h>

using namespace velmar::geometry;

namespace {

TEST(NotebookPages, BitmapsAreMonochromeAndDrawn)
{
    for (auto pages : {geometryPages(), constantPages()}) {
        for (const NotebookPage &page : pages) {
            const QImage image = notebookPageBitmap(page);
            EXPECT_EQ(image.size(), QSize(599, 323));
            EXPECT_EQ(image.format(), QImage::Format_Mono);
            EXPECT_EQ(image.depth(), 1);
            int black = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    black += qGray(image.pixel(x, y)) < 128;
            EXPECT_GT(black, 1500) << page.tab;
            EXPECT_LT(black, 599 * 323 / 3) << page.tab;
        }
    }
    const QImage chart = symbolChartBitmap();
    EXPECT_EQ(chart.size(), QSize(450, 2000));
    EXPECT_EQ(chart.depth(), 1);
}

} // namespace

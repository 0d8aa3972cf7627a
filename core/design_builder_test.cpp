#include "core/design_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace velmar::design {
namespace {

// Names made by number, as a window's loops make them: each must still read
// as made once hundreds more have been kept after it and the builder has been
// moved into its static (a keeper whose strings move when it grows or is
// moved would leave the first rows pointing at freed or changed memory).
TEST(DesignBuilder, KeptTextsStayWhereTheyAreAsTheBuilderGrowsAndMoves)
{
    Builder b;
    std::vector<const char *> kept;
    for (int i = 0; i < 500; ++i) {
        kept.push_back(b.text(QStringLiteral("Size%1").arg(i)));
        b.notes.push_back({.name = kept.back()});
    }
    const char *shortName = b.text(QStringLiteral("S"));
    const char *accented = b.text(QStringLiteral("Temperature coefficient, ppm/\u00baC"));
    b.finish({});
    const Builder moved = std::move(b);
    for (int i = 0; i < 500; ++i)
        ASSERT_STREQ(kept[std::size_t(i)], QStringLiteral("Size%1").arg(i).toUtf8().constData()) << i;
    EXPECT_STREQ(shortName, "S");
    EXPECT_STREQ(accented, "Temperature coefficient, ppm/\xc2\xba" "C");
    ASSERT_EQ(moved.design().notes.size(), 500u);
    EXPECT_EQ(moved.design().notes[499].name, kept[499]);
}

// The constant rows of each kind come first, then those added; a kind with
// none added is the constant table itself; the other members are kept.
TEST(DesignBuilder, FinishPutsTheConstantRowsFirst)
{
    static constexpr Field Fixed[] = {{.name = "WidthEdit"}, {.name = "LengthEdit"}};
    static constexpr Note FixedNotes[] = {{.name = "Heading"}};
    static constexpr Unknown FixedUnknowns[] = {{.field = "LengthEdit"}};
    Builder b;
    b.fields.push_back({.name = b.text(QStringLiteral("Cost1"))});
    b.fields.push_back({.name = b.text(QStringLiteral("Cost2"))});
    b.unknowns.push_back({.field = "Cost2"});
    b.finish({.fields = Fixed, .notes = FixedNotes, .readsRounded = true, .unknowns = FixedUnknowns, .pixels = 11});

    const Design &d = b.design();
    ASSERT_EQ(d.fields.size(), 4u);
    const char *names[] = {"WidthEdit", "LengthEdit", "Cost1", "Cost2"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_STREQ(d.fields[i].name, names[i]) << i;
    EXPECT_EQ(d.notes.data(), FixedNotes);
    ASSERT_EQ(d.unknowns.size(), 2u);
    EXPECT_STREQ(d.unknowns[0].field, "LengthEdit");
    EXPECT_STREQ(d.unknowns[1].field, "Cost2");
    EXPECT_TRUE(d.readsRounded);
    EXPECT_EQ(d.pixels, 11);
    EXPECT_TRUE(d.buttons.empty());
}

// Column rows and lists of entries made one after another each keep their own.
TEST(DesignBuilder, RowsAndItemsKeptApart)
{
    Builder b;
    const std::span<const Field> left = b.rows({{.name = "PPH"}, {.name = "PPM"}});
    std::vector<std::span<const char *const>> lists;
    for (int i = 0; i < 50; ++i)
        lists.push_back(b.items({QStringLiteral("A%1").arg(i), QStringLiteral("B%1").arg(i)}));
    const std::span<const Field> right = b.rows({{.name = "PPB"}});
    ASSERT_EQ(left.size(), 2u);
    EXPECT_STREQ(left[1].name, "PPM");
    ASSERT_EQ(right.size(), 1u);
    EXPECT_STREQ(right[0].name, "PPB");
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(lists[std::size_t(i)].size(), 2u);
        EXPECT_STREQ(lists[std::size_t(i)][1], QStringLiteral("B%1").arg(i).toUtf8().constData());
    }

    const Items entries({QStringLiteral("Aluminum"), QStringLiteral("\u00b5m steel")});
    ASSERT_EQ(entries.items().size(), 2u);
    EXPECT_STREQ(entries.items()[0], "Aluminum");
    EXPECT_STREQ(entries.items()[1], "\xc2\xb5m steel");
}

} // namespace
} // namespace velmar::design

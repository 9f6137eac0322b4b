#include "detail/banglafonts.h"

#include <gtest/gtest.h>

TEST(BanglaFonts, NamedFontsOnceSortedAndWithoutCaseTwins)
{
    const QStringList installed { "DejaVu Sans", "Noto Sans Bengali", "Lohit Bengali", "Kalpurush Bangla",
        "SolaimanLipi", "Noto Sans Bengali UI", "Baloo Da 2", "Liberation Serif" };
    // "Baloo Da" finds "Baloo Da 2"; the Noto and Lohit names are found by
    // "Bengali" and by their own names, and listed once.
    EXPECT_EQ(MainWinFonts::banglaFonts(installed),
        (QStringList { "Baloo Da 2", "Kalpurush Bangla", "Lohit Bengali", "Noto Sans Bengali", "Noto Sans Bengali UI",
            "SolaimanLipi" }));
    EXPECT_TRUE(MainWinFonts::banglaFonts({ "DejaVu Sans", "Liberation Serif" }).isEmpty());
    const QStringList twins = MainWinFonts::banglaFonts({ "Kalpurush Bangla", "kalpurush bangla" });
    ASSERT_EQ(twins.size(), 1);
    EXPECT_EQ(twins.first().compare("Kalpurush Bangla", Qt::CaseInsensitive), 0);
}

TEST(BanglaFonts, AFragmentAddsOnlyTheFirstFontThatHoldsIt)
{
    // "Baloo Da" stops at the first hit, "Baloo Da 2" adds its own.
    EXPECT_EQ(MainWinFonts::banglaFonts({ "Baloo Da 2", "Baloo Da" }), (QStringList { "Baloo Da 2" }));
    EXPECT_EQ(MainWinFonts::banglaFonts({ "Baloo Da", "Baloo Da 2" }), (QStringList { "Baloo Da", "Baloo Da 2" }));
}

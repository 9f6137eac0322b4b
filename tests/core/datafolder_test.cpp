/*
 * Checks that dataFolder returns the source data folder when the program runs in the build tree or
 * below it, and the installed data folder otherwise, including for a sibling folder whose name
 * only begins with the build path and for an empty path.
 */
#include "core/datafolder.h"

#include <gtest/gtest.h>

TEST(DataFolder, SourceDataForTheBuildTreeInstalledDataOtherwise)
{
    // The three expected folders come from macros defined at build time.
    const QString build = QStringLiteral(KELVAD_BUILD_DIR);
    const QString source = QStringLiteral(KELVAD_SOURCE_DATA_DIR);
    const QString installed = QStringLiteral(KELVAD_INSTALL_DATA_DIR);
    const struct
    {
        QString programDir;
        QString expected;
    } cases[] = {
        { build, source },
        { build + "/tests/app", source },
        { build + "/src/", source },
        { build + "-asan/src", installed },
        { "/usr/bin", installed },
        { "", installed },
    };
    for (const auto &c : cases) {
        // Each failure names the program folder of its case.
        SCOPED_TRACE(c.programDir.toStdString());
        EXPECT_EQ(dataFolder(c.programDir), c.expected);
    }
}

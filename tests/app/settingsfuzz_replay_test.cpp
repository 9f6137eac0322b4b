/*
 * Feeds every file in the settings fuzz corpus directory, given by a build-time macro, to
 * settingsInputIsHandled, failing on an empty directory or an unreadable file.
 */
#include "fuzz/settings_fuzz_check.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Replays the saved inputs of the settings reader's fuzz target.
TEST(SettingsFuzzCorpus, EverySavedInputIsHandled)
{
    const QDir corpus(QStringLiteral(KELVAD_SETTINGS_CORPUS));
    // Sorted by name, so a failing input is reported in a stable order.
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        EXPECT_TRUE(settingsInputIsHandled(file.readAll())) << qPrintable(name);
    }
}

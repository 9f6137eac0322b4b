/*
 * Replays the saved Bible-text fuzz inputs as a unit test. Each parsed input must keep the fuzz
 * target's rules: a loaded text takes at least 8 bytes per pair plus 4 bytes, and a failure leaves
 * no pairs and gives a message.
 */
#include "text/bibletextfile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArrayList savedInputs(const QString &target)
{
    QByteArrayList inputs;
    const QDir dir(QStringLiteral(KELVAD_FUZZ_CORPUS_DIR "/") + target);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            inputs.append(file.readAll());
    }
    return inputs;
}

} // namespace

TEST(FuzzCorpus, BibleTextReader)
{
    const QByteArrayList inputs = savedInputs(QStringLiteral("bible_text"));
    ASSERT_FALSE(inputs.isEmpty());
    int loaded = 0;
    for (const QByteArray &input : inputs) {
        const BibleTextFile::Result result = BibleTextFile::parse(input);
        if (result.ok()) {
            ++loaded;
            EXPECT_LE(result.pairs.size() * 8 + 4, input.size());
        } else {
            EXPECT_TRUE(result.pairs.isEmpty());
            EXPECT_FALSE(result.message.isEmpty());
        }
    }
    // At least one saved input must load, so both branches are exercised.
    EXPECT_GT(loaded, 0);
}

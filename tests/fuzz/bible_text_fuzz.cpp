// Fuzz target: any bytes as a Bible-text file.
// Run: ./bible_text_fuzz -max_len=4096 <a copy of corpus/bible_text>
#include "text/bibletextfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const BibleTextFile::Result result
        = BibleTextFile::parse(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Each pair takes at least two byte counts of the input; a loaded text has a verse.
    if (result.ok() ? result.pairs.isEmpty() || result.pairs.size() * 8 + 4 > qsizetype(size) : !result.pairs.isEmpty())
        std::abort();
    // Every verse the index points at lies inside the input.
    qsizetype decoded = 0;
    for (qsizetype i = 0; i < result.pairs.size(); ++i)
        decoded += result.pairs.keyBytes(i).size() + result.pairs.textBytes(i).size() + 8;
    if (result.ok() && decoded + 4 != qsizetype(size))
        std::abort();
    return 0;
}

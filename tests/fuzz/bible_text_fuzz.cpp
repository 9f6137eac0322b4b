// Fuzz target: any bytes as a Bible-text file.
// Run: ./bible_text_fuzz -max_len=4096 <a copy of corpus/bible_text>
#include "text/bibletextfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const BibleTextFile::Result result = BibleTextFile::parse(QByteArrayView(data, qsizetype(size)));
    // Each pair takes at least two byte counts of the input.
    if (result.ok() ? result.pairs.size() * 8 + 4 > qsizetype(size) : !result.pairs.isEmpty())
        std::abort();
    return 0;
}

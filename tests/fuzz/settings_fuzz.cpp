/*
 * Aborts on any input the settings check rejects, so libFuzzer reports it as a crash.
 */
#include "settings_fuzz_check.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (!settingsInputIsHandled(bytes))
        std::abort();
    return 0;
}

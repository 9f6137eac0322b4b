#pragma once

#include "core/settingsfile.h"

// What every input to the settings reader must give: values the window can
// use, and a record that survives being written and read again.
inline bool settingsInputIsHandled(const QByteArray &bytes)
{
    const SettingsRecord read = SettingsFile::decode(bytes, SettingsRecord());
    if (read.pMassLit != 0 && read.pMassLit != 1)
        return false;
    if (read.sizeIndex < 0 || read.sizeIndex >= SettingsFile::kSizeRows)
        return false;
    return SettingsFile::decode(SettingsFile::encode(read), SettingsRecord()) == read;
}

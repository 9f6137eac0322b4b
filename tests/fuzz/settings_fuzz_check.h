#pragma once

#include "core/settingsfile.h"

// A text as the file keeps it: whole when its UTF-8 fits a Text's byte count,
// else cut to whole characters from its start, as many as fit.
inline bool keptAsTheFileCutsIt(const QString &text, const QString &kept)
{
    if (text.toUtf8().size() <= SettingsFile::kMaxTextBytes)
        return kept == text;
    const qsizetype keptBytes = kept.toUtf8().size();
    constexpr qsizetype kLongestCharacter = 4;
    return text.startsWith(kept) && keptBytes <= SettingsFile::kMaxTextBytes
        && keptBytes > SettingsFile::kMaxTextBytes - kLongestCharacter;
}

// What every input to the settings reader must give: values the window can
// use, and a record that survives being written and read again, except for
// what the 16-bit fields cannot hold (a text's UTF-8 beyond 32,767 bytes,
// which the replacement of invalid bytes can produce from a shorter input,
// and memorials beyond 32,768), which is cut as the file format says.
inline bool settingsInputIsHandled(const QByteArray &bytes)
{
    const SettingsRecord read = SettingsFile::decode(bytes, SettingsRecord());
    if (read.options.pMassLit != 0 && read.options.pMassLit != 1)
        return false;
    if (read.sizeIndex < 0 || read.sizeIndex >= SettingsFile::kSizeRows)
        return false;

    SettingsRecord reread = SettingsFile::decode(SettingsFile::encode(read), SettingsRecord());
    if (!keptAsTheFileCutsIt(read.fontName, reread.fontName))
        return false;
    if (reread.options.pOptMemories.size() != std::min(read.options.pOptMemories.size(), SettingsFile::kMaxMemorials))
        return false;
    for (qsizetype i = 0; i < reread.options.pOptMemories.size(); ++i) {
        if (!keptAsTheFileCutsIt(read.options.pOptMemories.at(i), reread.options.pOptMemories.at(i)))
            return false;
    }
    reread.fontName = read.fontName;
    reread.options.pOptMemories = read.options.pOptMemories;
    return reread == read;
}

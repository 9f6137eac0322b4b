#pragma once

#include "module1options.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings file as values: 31 fields in a fixed order, no header.
// Integers are little-endian on both sides; an Int16 field keeps the low 16
// bits of its value and is sign-extended when read. What the 16-bit fields
// cannot hold is cut when written: a text to its first kMaxTextBytes bytes of
// UTF-8 (at a character's start, so it stays whole characters), the
// memorials to their first kMaxMemorials.
struct SettingsRecord
{
    int top = 0;
    int left = 0;
    int height = 480;
    int width = 920;
    // The options the file holds (those Options marks as not saved keep
    // their defaults): most of them between the window's size and the text
    // font, the memorials and the last two after the size row.
    Module1::Options options;
    QString fontName = QStringLiteral("System");
    int sizeIndex = 2;
    // Whatever follows the last field (a newer version's fields), written
    // back unchanged.
    QByteArray laterFields;

    bool operator==(const SettingsRecord &) const = default;
};

namespace SettingsFile {

// Rows of the text-size menu; a saved row outside them falls back to row 2.
inline constexpr int kSizeRows = 7;
inline constexpr int kDefaultSizeRow = 2;
// The most a Text's Int16 byte count and the memorials' Int16 last index
// can say.
inline constexpr qsizetype kMaxTextBytes = 32767;
inline constexpr qsizetype kMaxMemorials = 32768;

QByteArray encode(const SettingsRecord &record);

// Reads fields in order for as long as whole fields remain. A field that is
// cut short, and every field after it, keeps its value from defaults.
// Damaged values are made harmless: a page other than 0 or 1 becomes 0, a
// size row outside the menu becomes row 2, a negative text length reads as
// an empty text and a memorial count below -1 as an empty list. Bytes after
// the last field go into laterFields.
SettingsRecord decode(const QByteArray &bytes, const SettingsRecord &defaults);

} // namespace SettingsFile

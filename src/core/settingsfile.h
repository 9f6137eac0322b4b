#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings file as values: 31 fields in a fixed order, no header.
// Integers are little-endian on both sides; an Int16 field keeps the low 16
// bits of its value and is sign-extended when read.
struct SettingsRecord
{
    int top = 0;
    int left = 0;
    int height = 480;
    int width = 920;
    bool pLanguage = false;
    bool pEpiphany = false;
    bool pAscension = false;
    bool pCorpusDom = false;
    bool pComplementPs = false;
    bool pReadingTime = false;
    bool pCheckUpdate = true;
    bool pClrList = false;
    int abbrHeight = 0;
    int abbrTop = 0;
    int abbrLeft = 0;
    // field 16 is reserved: written as 0, skipped when read
    int pHelpWidth = 0;
    int pHelpHeight = 0;
    int pHelpTop = 0;
    int pHelpLeft = 0;
    int pSimulTop = 0;
    int pSimulLeft = 0;
    int pMassLit = 0;
    bool pBanglaTxt = false;
    bool pBanglaTriangle = false;
    bool pMemoryOpt = false;
    QString fontName = QStringLiteral("System");
    int sizeIndex = 2;
    QStringList optMemories;
    bool pTableColor = true;
    bool pPriest = false;

    bool operator==(const SettingsRecord &) const = default;
};

namespace SettingsFile {

// Rows of the text-size menu; a saved row outside them falls back to row 2.
inline constexpr int kSizeRows = 7;
inline constexpr int kDefaultSizeRow = 2;

QByteArray encode(const SettingsRecord &record);

// Reads fields in order for as long as whole fields remain. A field that is
// cut short, and every field after it, keeps its value from defaults.
// Damaged values are made harmless: a page other than 0 or 1 becomes 0, a
// size row outside the menu becomes row 2, a negative text length reads as
// an empty text and a memorial count below -1 as an empty list.
SettingsRecord decode(const QByteArray &bytes, const SettingsRecord &defaults);

} // namespace SettingsFile

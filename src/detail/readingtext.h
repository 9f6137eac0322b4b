#pragma once

#include "verselookup.h"

#include <QString>
#include <QStringList>

// The Bible text of a selected list row: the verses of each reading column
// and the references that could not be found whole.
struct ReadingTexts
{
    // Indexed by list column 0 to 4; column 0 (the title) stays empty.
    QStringList columnTexts = QStringList(5);
    QStringList faultyRefs;
};

// The part-heading lines of a Vespers cell that holds two references.
struct VespersHeadings
{
    QString first;
    QString second;

    // mainWin.kFirstVsp and kSecndVsp, in Bangla when the Bangla interface
    // was chosen from the menu, else in the interface language.
    static VespersHeadings forInterface(bool banglaChosen);
};

namespace ReadingText {

// A Mass row: cellTags indexed by list column; columns 1 to lastColumn read
// (3 on the weekday lists, else 4), each tag one reference.
ReadingTexts forMassRow(const BibleStore &store, const QStringList &cellTags, int lastColumn, bool bangla);

// An Office row: columns 1 to 4, each tag one reference or two joined by
// "#"; two references get a part-heading line each, except at the Office of
// Readings.
ReadingTexts forOfficeRow(const BibleStore &store, const QStringList &cellTags, bool officeOfReadings,
    const VespersHeadings &headings, bool bangla);

} // namespace ReadingText

#pragma once

#include <QString>
#include <QStringList>

// A stored reading reference read into the verse keys of its groups. A range
// into a later chapter, written with an en dash ("মথি*৯:৩৫–১০:১, ৬-৮"), runs
// from its first verse to the later chapter's verse, and the groups after it
// take the later chapter. The reading is tolerant: a reference that departs from the notation still gives
// keys, which then find no verse or other verses than were meant.
struct ReadingKeys
{
    QString raw; // the reference as stored
    QString book; // Bangla book, the text before the first "*"
    QString latinBook; // the interface's abbreviation; empty in BanglaMode
    // One entry per verse group, in the order of the reference: the keys of
    // the group's first and last verse.
    QStringList startKeys;
    QStringList endKeys;

    static ReadingKeys read(const QString &reference, bool bangla);
};

// The references of an Office cell tag: the whole tag, or the texts before
// the first "#" and between the first and the second.
QStringList officeAlternatives(const QString &tag);

#pragma once

#include <QList>
#include <QString>
#include <optional>

// One stored reading reference: Bangla book, "*", chapter, ":" and verses in
// Bengali digits ("মথি*৯:৩৫–১০:১, ৬-৮"), and its display form in the lists.
namespace BibleRef {

// The book of a stored reference: its text before the first "*", the whole
// text when it has none.
QString bookOf(const QString &reference);

struct Verse
{
    int number = 0;
    QChar part; // a Bengali consonant naming part of the verse, or null

    bool operator==(const Verse &) const = default;
};

// One verse or a range; a range written with an en dash ends in a later chapter.
struct VerseGroup
{
    int chapter = 0;
    Verse from;
    int toChapter = 0;
    Verse to;

    bool operator==(const VerseGroup &) const = default;
};

struct Reference
{
    int book = -1; // index among the 73 books
    QList<VerseGroup> groups;
};

// Reads one reference written exactly in the table notation; nothing when it
// departs from it (unknown book, a chapter 0 outside the one-chapter books, a
// backward range, stray characters).
std::optional<Reference> parse(const QString &stored);

struct DisplayOptions
{
    bool bangla = false; // BanglaMode: Bangla book and Bengali digits stay
    bool dropChapterZero = true; // a one-chapter book shows its verses without "0:"
    // What "#" between alternatives is shown as; a null text keeps the "#".
    QString alternativeSeparator = QStringLiteral(" / ");
};

// The text a list cell shows for a stored line of one or more references
// joined by "#". Each alternative is converted with its own book.
QString displayForm(const QString &stored, const DisplayOptions &options = {});

} // namespace BibleRef

#pragma once

#include <QString>
#include <QStringList>

// The 73 books of the Bible in canonical order: the Bangla abbreviations the
// reading tables write before "*", and the abbreviations of the interface.
namespace Module1 {

// Index-parallel; empty until the book tables are filled at start-up.
inline QStringList banglaBooksTags;
inline QStringList latinBooksTags;

// The book abbreviations joined by "*": the English ones and the Bangla ones.
QString booksTagEnglish();
QString booksTagBangla();

// Fills the two tables from "*"-joined lists: the Bangla list and the list of
// the interface language current at start-up.
void fillBookTables(const QString &banglaJoined, const QString &latinJoined);
// Fills them with the Bangla and the English abbreviations.
void fillBookTables();

// The interface abbreviation of a Bangla book abbreviation, compared as a whole
// text; the argument itself when it names none of the books.
QString ReturnEnBook(const QString &book);

} // namespace Module1

#pragma once

#include "bibletextwriter.h"
#include "text/bibletextfile.h"

#include <QHash>
#include <QList>
#include <QString>

// A small Bible text for the reading detail: Genesis 2 with a verse in two
// parts, Daniel 3 whole, Matthew 24 with the combined verse 37-38 and the
// end of Matthew before Mark, Philemon before Hebrews, the end of Revelation.
// Each verse's text is "পাঠ" and its key.
class DetailBible
{
public:
    DetailBible()
    {
        verses(QStringLiteral("আদি,১"), 1, 3);
        verses(QStringLiteral("আদি,২"), 1, 3);
        verse(QStringLiteral("আদি,২,৪ক"));
        verse(QStringLiteral("আদি,২,৪খ"));
        verses(QStringLiteral("আদি,২"), 5, 25);
        verses(QStringLiteral("দা,৩"), 1, 100);
        verses(QStringLiteral("মথি,২৪"), 1, 36);
        verse(QStringLiteral("মথি,২৪,৩৭-৩৮"));
        verses(QStringLiteral("মথি,২৪"), 39, 51);
        verses(QStringLiteral("মথি,২৮"), 1, 20);
        verses(QStringLiteral("মার্ক,১"), 1, 3);
        verses(QStringLiteral("ফিলে,০"), 1, 25);
        verses(QStringLiteral("হিব্রু,১"), 1, 3);
        verses(QStringLiteral("প্রকাশ,২২"), 1, 21);
        pairs = BibleTextWriter::store(m_written);
    }

    BibleText pairs;
    QHash<QString, QString> bookStarts;

    static QString bengali(int n)
    {
        QString s = QString::number(n);
        for (QChar &c : s)
            c = QChar(u'০' + (c.unicode() - u'0'));
        return s;
    }

    static QString textOf(const QString &key) { return QStringLiteral("পাঠ ") + key; }

private:
    QList<Pair> m_written;

    void verse(const QString &key)
    {
        const QString book = key.section(u',', 0, 0);
        if (!bookStarts.contains(book))
            bookStarts.insert(book, QString::number(m_written.size()));
        m_written.append({ key, textOf(key) });
    }

    void verses(const QString &chapter, int first, int last)
    {
        for (int v = first; v <= last; ++v)
            verse(chapter + u',' + bengali(v));
    }
};

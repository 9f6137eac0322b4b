#include "syntheticbible.h"

#include "text/bookindex.h"
#include "versificationtable.h"

#include <QStringList>

namespace {

// The verse-part letters a to z (without j) of the keys.
const QString kLetters = QStringLiteral("কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভম");

const QStringList &words()
{
    static const QStringList list
        = QStringLiteral("ঈশ্বর প্রভু বললেন মানুষ তিনি এবং তাদের পৃথিবী আকাশ জল আলো দিন রাত্রি সেই যীশু শিষ্যদের "
                         "কাছে তখন আমি তোমরা সকলে নগরে পর্বতের উপরে রাজা লোকেরা ভালবাসা শান্তি দয়া")
              .split(u' ');
    return list;
}

QString bengaliNumber(int n)
{
    QString s = QString::number(n);
    for (QChar &c : s)
        c = QChar(u'০' + (c.unicode() - u'0'));
    return s;
}

// A fixed sequence, so that every run measures the same bytes.
class Sequence
{
public:
    quint32 next(quint32 bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % bound;
    }

private:
    quint32 m_state = 1;
};

QString verseText(Sequence &sequence)
{
    const int count = 13 + int(sequence.next(12));
    QStringList text;
    for (int i = 0; i < count; ++i)
        text.append(words().at(sequence.next(quint32(words().size()))));
    return text.join(u' ') + u'।';
}

// One pair of a book before it is written: a verse, a lettered verse, or a
// verse combined with the next.
struct Verse
{
    int chapter;
    int number;
    QString letter;
    bool combined = false;

    bool plain() const { return letter.isEmpty() && !combined; }
    QString field() const
    {
        QString text = bengaliNumber(number) + letter;
        if (combined)
            text += u'-' + bengaliNumber(number + 1);
        return text;
    }
};

QList<Verse> lettered(const LetteredVerses &run)
{
    QList<Verse> verses;
    for (int i = 0; i < run.count && i < kLetters.size(); ++i)
        verses.append({ run.chapter, run.verse, kLetters.mid(i, 1) });
    return verses;
}

QList<Verse> versesOf(const BookVerses &book)
{
    const bool oneChapter = book.chapters.size() == 1;
    QList<Verse> verses;
    for (qsizetype c = 0; c < book.chapters.size(); ++c) {
        const int chapter = oneChapter ? 0 : int(c) + 1;
        for (int v = 1; v <= book.chapters.at(c); ++v) {
            QList<Verse> after;
            for (const LetteredVerses &run : letteredVerses()) {
                if (run.book != book.book || run.chapter != chapter || run.verse != v)
                    continue;
                if (run.beforeVerse)
                    verses.append(lettered(run));
                else
                    after.append(lettered(run));
            }
            verses.append({ chapter, v, QString() });
            verses.append(after);
        }
    }
    return verses;
}

// Brings a book to the number of pairs the book index gives it, as the Bangla
// text does: verses it prints as one are combined, spread over the book;
// where it has more pairs than verses, the last verse is printed in parts.
void fit(QList<Verse> &verses, qsizetype pairs)
{
    const qsizetype excess = verses.size() - pairs;
    qsizetype from = 0;
    for (qsizetype k = 1; k <= excess; ++k) {
        qsizetype i = std::max(from, k * verses.size() / (excess + 1));
        while (i + 1 < verses.size()
            && !(verses.at(i).plain() && verses.at(i + 1).plain() && verses.at(i).chapter == verses.at(i + 1).chapter))
            ++i;
        if (i + 1 >= verses.size())
            break;
        verses[i].combined = true;
        verses.removeAt(i + 1);
        from = i + 1;
    }
    for (qsizetype part = 1; verses.size() < pairs && !verses.isEmpty() && part < kLetters.size(); ++part) {
        const Verse last = verses.constLast();
        verses.append({ last.chapter, last.number, kLetters.mid(part, 1) });
    }
}

} // namespace

QList<Pair> syntheticBible()
{
    const QStringList index = Module1::bookIndexTable().split(u'\n');
    const QList<BookVerses> &books = versificationTable();
    Sequence sequence;
    QList<Pair> pairs;
    for (qsizetype b = 0; b < books.size(); ++b) {
        QList<Verse> verses = versesOf(books.at(b));
        if (b + 1 < index.size() && b + 1 < books.size())
            fit(verses, index.at(b + 1).section(u'*', 1).toInt() - index.at(b).section(u'*', 1).toInt());
        const QString book = books.at(b).book + u',';
        for (const Verse &verse : verses)
            pairs.append({ book + bengaliNumber(verse.chapter) + u',' + verse.field(), verseText(sequence) });
    }
    return pairs;
}

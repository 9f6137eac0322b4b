#include "syntheticbible.h"

#include "text/bookindex.h"

#include <QStringList>

namespace {

constexpr int kPairsOfLastBook = 404;
constexpr int kVersesPerChapter = 25;
constexpr int kCombinedEvery = 97;

const QStringList &oneChapterBooks()
{
    static const QStringList books { QStringLiteral("ওবাদিয়া"), QStringLiteral("ফিলে"), QStringLiteral("২ যোহন"),
        QStringLiteral("৩ যোহন"), QStringLiteral("যুদা") };
    return books;
}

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

} // namespace

QList<Pair> syntheticBible()
{
    const QStringList lines = Module1::bookIndexTable().split(u'\n');
    Sequence sequence;
    QList<Pair> pairs;
    for (qsizetype b = 0; b < lines.size(); ++b) {
        const QString book = lines.at(b).section(u'*', 0, 0);
        const int first = lines.at(b).section(u'*', 1).toInt();
        const int end = b + 1 < lines.size() ? lines.at(b + 1).section(u'*', 1).toInt() : first + kPairsOfLastBook;
        const bool oneChapter = oneChapterBooks().contains(book);
        int verse = 1;
        for (int j = 0; j < end - first; ++j) {
            const int chapter = oneChapter ? 0 : 1 + j / kVersesPerChapter;
            if (!oneChapter && j % kVersesPerChapter == 0)
                verse = 1;
            QString verseField = bengaliNumber(verse);
            if (j % kCombinedEvery == kCombinedEvery - 1) {
                verseField += u'-' + bengaliNumber(verse + 1);
                ++verse;
            }
            ++verse;
            pairs.append({ book + u',' + bengaliNumber(chapter) + u',' + verseField, verseText(sequence) });
        }
    }
    return pairs;
}

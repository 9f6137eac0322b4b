/*
 * Holds the fixed index of the 73 Bible books, one Bangla abbreviation and first-pair position per
 * line, and builds the lookup hash serialBooks from it. The same table supplies, through
 * booksTagBangla, the book order that book indices follow. findNTstart does not use the table: it
 * scans the loaded text's keys for the first verse of Matthew.
 */
#include "bookindex.h"

namespace Module1 {

QString bookIndexTable()
{
    // Line k is the book with index k in BibleRef::parse, so the one-chapter books sit at 37, 63
    // and 69 to 71. The numbers rise from 0 down the table. There is no newline after the last
    // line, so splitting gives exactly 73 lines and no empty one.
    return QStringLiteral("আদি*0\n"
                          "যাত্রা*1533\n"
                          "লেবীয়*2746\n"
                          "গণনা*3605\n"
                          "দ্বিঃবিঃ*4893\n"
                          "যোশুয়া*5851\n"
                          "বিচারক*6509\n"
                          "রুথ*7127\n"
                          "১ শামু*7212\n"
                          "২ শামু*8023\n"
                          "১ রাজা*8718\n"
                          "২ রাজা*9535\n"
                          "১ বংশ*10254\n"
                          "২ বংশ*11197\n"
                          "এজরা*12020\n"
                          "নেহে*12300\n"
                          "তোবিত*12705\n"
                          "যুদিথ*12954\n"
                          "এস্থার*13294\n"
                          "১ মাকা*13549\n"
                          "২ মাকা*14473\n"
                          "যোব*15028\n"
                          "সাম*16098\n"
                          "প্রবচন*18626\n"
                          "উপ*19541\n"
                          "পরমগীত*19763\n"
                          "প্রজ্ঞা*19880\n"
                          "সিরা*20315\n"
                          "ইশা*21693\n"
                          "যেরে*22984\n"
                          "বিলাপ*24348\n"
                          "বারুক*24502\n"
                          "এজে*24715\n"
                          "দা*25988\n"
                          "হোশেয়া*26518\n"
                          "যোয়েল*26715\n"
                          "আমোস*26788\n"
                          "ওবাদিয়া*26934\n"
                          "যোনা*26955\n"
                          "মিখা*27003\n"
                          "নাহুম*27108\n"
                          "হাবা*27155\n"
                          "জেফা*27211\n"
                          "হগয়*27264\n"
                          "জাখা*27302\n"
                          "মালাখি*27513\n"
                          "মথি*27568\n"
                          "মার্ক*28639\n"
                          "লুক*29317\n"
                          "যোহন*30466\n"
                          "প্রেরিত*31345\n"
                          "রো*32350\n"
                          "১ করি*32782\n"
                          "২ করি*33219\n"
                          "গা*33475\n"
                          "এফে*33624\n"
                          "ফিলি*33777\n"
                          "কল*33881\n"
                          "১ থে*33975\n"
                          "২ থে*34064\n"
                          "১ তি*34111\n"
                          "২ তি*34224\n"
                          "তীত*34307\n"
                          "ফিলে*34353\n"
                          "হিব্রু*34378\n"
                          "যাকোব*34681\n"
                          "১ পি*34789\n"
                          "২ পি*34893\n"
                          "১ যোহন*34954\n"
                          "২ যোহন*35059\n"
                          "৩ যোহন*35071\n"
                          "যুদা*35086\n"
                          "প্রকাশ*35111");
}

void fillSerialBooks()
{
    QHash<QString, QString> books;
    const QStringList lines = bookIndexTable().split(u'\n');
    for (const QString &line : lines) {
        const QStringList fields = line.split(u'*');
        // value(1) gives an empty position for a line without "*". An abbreviation that appears
        // twice keeps its later position.
        books.insert(fields.at(0), fields.value(1));
    }
    // Replaces the whole hash, so entries from an earlier fill do not linger.
    serialBooks = books;
}

int findNTstart(const BibleText &pairs)
{
    // Encoded once; keys are compared as UTF-8 bytes, so no verse is decoded during the scan.
    static const QByteArray matthewOne = QStringLiteral("মথি,১").toUtf8();
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        // This is a prefix match: keys of chapters that begin with ১, such as ১০, match too, so
        // the first matching key in file order wins.
        if (pairs.keyBytes(i).startsWith(matthewOne))
            return int(i);
    }
    return int(pairs.size());
}

} // namespace Module1

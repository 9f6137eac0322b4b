/*
 * Provides the book abbreviations in two scripts and the index-parallel tables that turn a Bangla
 * abbreviation into the interface one. ReturnEnBook finds nothing until fillBookTables has run;
 * until then it returns its argument unchanged.
 */
#include "books.h"

#include "bookindex.h"
#include "textutil.h"

namespace Module1 {

QString booksTagEnglish()
{
    return QStringLiteral("Gn*Ex*Lv*Nb*Dt*Jos*Jg*Rt*1 S*2 S*1 K*2 K*1 Ch*2 Ch*Ezr*Ne*Tb*Jdt*Est*1 M*2 M*Jb*Ps*Pr*Qo*Sg*"
                          "Ws*Si*Is*Jr*Lm*Ba*Ezk*Dn*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*Mt*Mk*Lk*Jn*Ac*Rm*1 Co*2 Co*"
                          "Ga*Ep*Ph*Col*1 Th*2 Th*1 Tm*2 Tm*Tt*Phm*Heb*Jm*1 P*2 P*1 Jn*2 Jn*3 Jn*Jude*Rv");
}

// The Bangla abbreviations are the book names of the Bible-text index, in its order.
QString booksTagBangla()
{
    QStringList names;
    for (const QString &line : bookIndexTable().split(u'\n'))
        names.append(line.section(u'*', 0, 0));
    return names.join(u'*');
}

void fillBookTables(const QString &banglaJoined, const QString &latinJoined)
{
    banglaBooksTags = banglaJoined.split(u'*');
    latinBooksTags = latinJoined.split(u'*');
}

void fillBookTables()
{
    fillBookTables(booksTagBangla(), booksTagEnglish());
}

QString ReturnEnBook(const QString &book)
{
    // Searches only up to the shorter list, so lists of different lengths never index past either
    // one.
    const qsizetype count = std::min(banglaBooksTags.size(), latinBooksTags.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (TextUtil::equals(banglaBooksTags.at(i), book))
            return latinBooksTags.at(i);
    }
    return book;
}

} // namespace Module1

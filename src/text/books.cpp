#include "books.h"

#include "textutil.h"

namespace Module1 {

QString booksTagEnglish()
{
    return QStringLiteral("Gn*Ex*Lv*Nb*Dt*Jos*Jg*Rt*1 S*2 S*1 K*2 K*1 Ch*2 Ch*Ezr*Ne*Tb*Jdt*Est*1 M*2 M*Jb*Ps*Pr*Qo*Sg*"
                          "Ws*Si*Is*Jr*Lm*Ba*Ezk*Dn*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*Mt*Mk*Lk*Jn*Ac*Rm*1 Co*2 Co*"
                          "Ga*Ep*Ph*Col*1 Th*2 Th*1 Tm*2 Tm*Tt*Phm*Heb*Jm*1 P*2 P*1 Jn*2 Jn*3 Jn*Jude*Rv");
}

// "য়" is written as its single code point U+09DF, as the tables write it.
QString booksTagBangla()
{
    return QStringLiteral(
        "আদি*যাত্রা*লেবী\u09DF*গণনা*দ্বিঃবিঃ*যোশু\u09DFা*বিচারক*রুথ*১ শামু*২ শামু*১ রাজা*২ রাজা*১ বংশ*২ বংশ*"
        "এজরা*নেহে*তোবিত*যুদিথ*এস্থার*১ মাকা*২ মাকা*যোব*সাম*প্রবচন*উপ*পরমগীত*প্রজ্ঞা*সিরা*ইশা*যেরে*"
        "বিলাপ*বারুক*এজে*দা*হোশে\u09DFা*যো\u09DFেল*আমোস*ওবাদি\u09DFা*যোনা*মিখা*নাহুম*হাবা*জেফা*হগ\u09DF*জাখা*মালাখি*"
        "মথি*মার্ক*লুক*যোহন*প্রেরিত*রো*১ করি*২ করি*গা*এফে*ফিলি*কল*১ থে*২ থে*১ তি*২ তি*তীত*ফিলে*"
        "হিব্রু*যাকোব*১ পি*২ পি*১ যোহন*২ যোহন*৩ যোহন*যুদা*প্রকাশ");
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
    const qsizetype count = std::min(banglaBooksTags.size(), latinBooksTags.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (TextUtil::equals(banglaBooksTags.at(i), book))
            return latinBooksTags.at(i);
    }
    return book;
}

} // namespace Module1

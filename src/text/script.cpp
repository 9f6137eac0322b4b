#include "script.h"

#include "textutil.h"

namespace Module1 {

namespace {

QString convert(QString text, const QStringList &from, const QStringList &to)
{
    const qsizetype count = std::min(from.size(), to.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString &key = from.at(i);
        // A one-character key (every entry of the digit and letter tables) is
        // looked for before the text is touched: most keys are not in it.
        if (key.size() == 1) {
            if (text.contains(key.front()))
                text.replace(key.front(), to.at(i));
        } else {
            text = TextUtil::replaceAllExact(text, key, to.at(i));
        }
    }
    return text;
}

} // namespace

void fillDigitTables()
{
    mIndic = QStringLiteral("০,১,২,৩,৪,৫,৬,৭,৮,৯,ক,খ,গ,ঘ,ঙ,চ,ছ,জ,ঝ,ঞ,ট,ঠ,ড,ঢ,ণ,ত,থ,দ,ধ,ন,প,ফ,ব,ভ,ম").split(u',');
    mLatin = QStringLiteral("0,1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,g,h,i,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z").split(u',');
}

QString ReturnLatinFromIndic(const QString &s)
{
    return convert(s, mIndic, mLatin);
}

QString ReturnIndicNmb(const QString &s)
{
    return convert(s, mLatin, mIndic);
}

} // namespace Module1

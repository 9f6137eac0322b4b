#include "noticecounterparts.h"

#include "module1texts.h"

namespace Module1 {

namespace {

using Getter = QString (*)(const QString &);

// The first of the notices whose text in either language is s gives its
// text in the other one.
QString counterpart(const QString &s, std::initializer_list<Getter> notices)
{
    const QString bn = QStringLiteral("bn");
    for (Getter notice : notices) {
        if (s == notice(QString()))
            return notice(bn);
        if (s == notice(bn))
            return notice(QString());
    }
    return {};
}

} // namespace

QString returnLabel2(const QString &s)
{
    return counterpart(s, { kVespertine });
}

QString returnLabel2bis(const QString &s)
{
    return counterpart(s, { k1stVsp, kfollowingReadings });
}

QString translateClickReset(const QString &s)
{
    const QString other = counterpart(s, { kClickReset });
    return other.isEmpty() ? s : other;
}

} // namespace Module1

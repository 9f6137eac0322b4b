/*
 * Converts main-window text between Bangla and Latin script. The conversion pairs the n-th entry
 * of Module1::mIndic with the n-th of Module1::mLatin. The file also builds the caption of a
 * stored table line and finds the interface book abbreviation in a text.
 */
#include "mainwinscript.h"

#include "books.h"
#include "script.h"
#include "textutil.h"

namespace {

QString replaceEachIgnoringCase(QString text, const QStringList &from, const QStringList &to)
{
    // Only pairs present in both lists are used. Replaces run in list order, so a later pair can
    // match text that an earlier pair produced.
    const qsizetype count = std::min(from.size(), to.size());
    for (qsizetype i = 0; i < count; ++i)
        text.replace(from.at(i), to.at(i), Qt::CaseInsensitive);
    return text;
}

} // namespace

QString MainWinScript::ReturnSundayTagBox(const QString &ref, const QString &book)
{
    if (ref.isEmpty())
        return ref;
    // The first "*"-field becomes book and the rest are joined by spaces; a ref with no "*" gives
    // book alone.
    QStringList fields = Module1::ReturnLatinFromIndic(ref).split(u'*');
    fields[0] = book;
    return fields.join(u' ');
}

QString MainWinScript::ReturnLatin(const QString &s, bool bangla)
{
    if (bangla)
        return s;
    return replaceEachIgnoringCase(s, Module1::mIndic, Module1::mLatin);
}

QString MainWinScript::ReturnIndic(const QString &s, bool bangla)
{
    if (bangla)
        return s;
    return replaceEachIgnoringCase(s, Module1::mLatin, Module1::mIndic);
}

QString MainWinScript::ReturnBanglaBook(const QString &s)
{
    // Books are tried in latinBooksTags order, and the first one found wins, even if a later entry
    // also occurs in s.
    for (const QString &book : std::as_const(Module1::latinBooksTags)) {
        if (TextUtil::contains(s, book))
            return book + u' ';
    }
    return s;
}

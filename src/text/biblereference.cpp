/*
 * Reads stored reading references (a Bangla book, "*", then chapters and verses in Bengali digits)
 * into a book index and verse groups. It also turns a "#"-joined line of them into the text a list
 * shows. parse finds the book, then a Reader consumes the rest from left to right: "; " starts a
 * new chapter, ", " a new group, and parseGroup reads each group. After an en-dash range,
 * parseGroup moves the current chapter on. displayForm works on the text alone and never parses
 * it.
 */
#include "biblereference.h"

#include "books.h"
#include "mainwinscript.h"
#include "textutil.h"

namespace BibleRef {

namespace {

constexpr char16_t kZero = u'০';
constexpr char16_t kEnDash = u'\u2013';

bool isBengaliDigit(QChar c)
{
    return c >= QChar(kZero) && c <= QChar(u'৯');
}

// The consonants ক to ম (without U+09A9) that name a part of a verse.
bool isVersePart(QChar c)
{
    return c >= QChar(u'ক') && c <= QChar(u'ম') && c != QChar(u'\u09A9');
}

bool isOneChapterBook(int book)
{
    // Obadiah, Philemon, 2 John, 3 John, Jude.
    return book == 37 || book == 63 || book == 69 || book == 70 || book == 71;
}

// A cursor over the text after the book's "*". number() and verse() leave it past the digits they
// saw even when they fail; every caller then gives up on the whole reference.
class Reader
{
public:
    explicit Reader(QStringView text)
        : m_text(text)
    { }

    bool atEnd() const { return m_pos == m_text.size(); }
    // Looks ahead without moving: "৯:৩৫" announces a chapter, while "৩৫, ৬" does not.
    bool peekNumberThen(QChar c) const
    {
        qsizetype pos = m_pos;
        while (pos < m_text.size() && isBengaliDigit(m_text.at(pos)))
            ++pos;
        return pos > m_pos && pos < m_text.size() && m_text.at(pos) == c;
    }
    bool take(QStringView token)
    {
        if (!m_text.mid(m_pos).startsWith(token))
            return false;
        m_pos += token.size();
        return true;
    }
    // A number without leading zeros; chapter 0 is written "০".
    std::optional<int> number()
    {
        const qsizetype begin = m_pos;
        int value = 0;
        while (m_pos < m_text.size() && isBengaliDigit(m_text.at(m_pos))) {
            // A fifth digit fails the number, so a value always stays below 10000.
            if (m_pos - begin >= 4)
                return std::nullopt;
            value = value * 10 + (m_text.at(m_pos).unicode() - kZero);
            ++m_pos;
        }
        // Fails when there is no digit, and on a leading ০ before more digits ("০৫"); a lone "০"
        // gives 0.
        if (m_pos == begin || (m_text.at(begin) == QChar(kZero) && m_pos - begin > 1))
            return std::nullopt;
        return value;
    }
    std::optional<Verse> verse()
    {
        const auto n = number();
        if (!n || *n == 0)
            return std::nullopt;
        Verse v { *n, QChar() };
        // Takes one consonant at most; in "৫কখ" the "খ" stays unread and the parse later fails on
        // it.
        if (m_pos < m_text.size() && isVersePart(m_text.at(m_pos)))
            v.part = m_text.at(m_pos++);
        return v;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// A plain verse makes a group from and to itself. After "-" the group must end at a verse no lower
// in the same chapter. After an en dash it needs a later chapter, ":" and a verse, and chapter
// moves on for the groups that follow: "৯:৩৫–১০:১, ৬-৮" gives 9:35 to 10:1, then 10:6 to 10:8.
bool parseGroup(Reader &in, int &chapter, VerseGroup &group)
{
    const auto from = in.verse();
    if (!from)
        return false;
    group = { chapter, *from, chapter, *from };
    if (in.take(u"-")) {
        const auto to = in.verse();
        if (!to || to->number < from->number)
            return false;
        group.to = *to;
    } else if (in.take(QStringView(&kEnDash, 1))) {
        const auto toChapter = in.number();
        if (!toChapter || *toChapter <= chapter || !in.take(u":"))
            return false;
        const auto to = in.verse();
        if (!to)
            return false;
        group.toChapter = chapter = *toChapter;
        group.to = *to;
    }
    return true;
}

QString bangla(QString alternative, const DisplayOptions &options)
{
    // With the option, "ওবাদিয়া*০:১-৪" shows as "ওবাদিয়া ১-৪"; without it, it shows as "ওবাদিয়া
    // ০:১-৪".
    if (options.dropChapterZero)
        alternative = TextUtil::replaceFirst(alternative, QStringLiteral("*০:"), QStringLiteral("*"));
    return alternative.replace(u'*', u' ');
}

QString latin(const QString &alternative, const DisplayOptions &options)
{
    QString shown = MainWinScript::ReturnSundayTagBox(alternative, Module1::ReturnEnBook(bookOf(alternative)));
    if (options.dropChapterZero)
        shown = TextUtil::replaceAllExact(shown, QStringLiteral(" 0:"), QStringLiteral(" "));
    return shown;
}

} // namespace

QString bookOf(const QString &reference)
{
    const qsizetype at = reference.indexOf(u'*');
    return at < 0 ? reference : reference.left(at);
}

std::optional<Reference> parse(const QString &stored)
{
    static const QStringList books = Module1::booksTagBangla().split(u'*');
    const qsizetype star = stored.indexOf(u'*');
    if (star < 0)
        return std::nullopt;
    Reference result;
    result.book = int(books.indexOf(stored.left(star)));
    if (result.book < 0)
        return std::nullopt;

    Reader in(QStringView(stored).mid(star + 1));
    // The first segment must name its chapter; after "; " the chapter may be left out, and the
    // last one carries over.
    int chapter = -1;
    do {
        if (in.peekNumberThen(u':')) {
            const auto given = in.number();
            if (!given)
                return std::nullopt;
            chapter = *given;
            in.take(u":");
        }
        if (chapter < 0)
            return std::nullopt;
        do {
            VerseGroup group;
            if (!parseGroup(in, chapter, group))
                return std::nullopt;
            result.groups.append(group);
        } while (in.take(u", "));
    } while (in.take(u"; "));
    if (!in.atEnd())
        return std::nullopt;

    // Chapter 0 is required of the one-chapter books and refused for all others: "ওবাদিয়া*০:১-৪"
    // passes, "মথি*০:১" fails.
    const bool oneChapter = isOneChapterBook(result.book);
    for (const VerseGroup &group : std::as_const(result.groups)) {
        if ((group.chapter == 0) != oneChapter || (group.toChapter == 0) != oneChapter)
            return std::nullopt;
    }
    return result;
}

QString displayForm(const QString &stored, const DisplayOptions &options)
{
    QStringList shown;
    for (const QString &alternative : stored.split(u'#'))
        shown.append(options.bangla ? bangla(alternative, options) : latin(alternative, options));
    // Only a null separator restores "#"; an empty but non-null one joins the alternatives with
    // nothing between them.
    return shown.join(options.alternativeSeparator.isNull() ? QStringLiteral("#") : options.alternativeSeparator);
}

} // namespace BibleRef

/*
 * Prepares and writes the HTML pages of the help folder. prepared and rewriteWording transform the
 * page text: one fixes line ends and adds a viewer tag, the other swaps menu and settings wording
 * in a fixed order of steps. writeOnce saves the text to disk, and copyPicture puts the shared
 * picture beside the pages. fileName and anchorOf only map a name or page number to the file name
 * and to the anchor to open. None of these functions keeps state between calls.
 */
#include "helppage.h"

#include "text/textutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace HelpPage {

namespace {

// Walks s with a case-insensitive indexOf and copies the text between matches, putting `to` in
// place of each match; for example s "ab AB", from "ab", to "x" gives "x x".
QString replaceEveryNoCase(const QString &s, const QString &from, const QString &to)
{
    QString result;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = s.indexOf(from, start, Qt::CaseInsensitive);
        if (at < 0)
            break;
        result += QStringView(s).mid(start, at - start);
        result += to;
        // The search resumes just past the match in s, not in result, so text brought in by `to`
        // is never searched again.
        start = at + from.size();
    }
    // Copies the tail after the last match, or all of s when there was no match.
    result += QStringView(s).mid(start);
    return result;
}

} // namespace

QString fileName(const QString &name, bool bangla)
{
    return bangla ? QStringLiteral("BN_") + name : name;
}

QString prepared(const QString &html)
{
    // Each "\n" left after normalizeLineEnds becomes CR LF, so the page is written with CR LF ends
    // throughout.
    const QString crlf = TextUtil::normalizeLineEnds(html).replace(u'\n', QStringLiteral("\r\n"));
    const QString tag = QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=11\">");
    // The tag and CR LF pairs go in front of the first "<style>" only.
    return TextUtil::replaceFirst(crlf, QStringLiteral("<style>"), tag + QStringLiteral("\r\n<style>\r\n"));
}

QString rewriteWording(const QString &html)
{
    struct Step
    {
        const char16_t *find;
        const char16_t *replace;
        bool every;
    };
    // The steps run in this order, each on the result of the one before. When every is true, each
    // case-insensitive match is replaced; when false, replaceFirst is used. Each "System
    // Preferences > …" path is replaced before the plain "Preferences" step, because that step
    // would otherwise turn it into "System Options" and the longer step would never match.
    static const Step steps[] = {
        { u"Window Me", u"Utilities Me", true },
        { u"Finestra Me", u"Utilità Me", true },
        { u"উইন্ডো মে", u"ইউটিলিটি মে", true },
        { u"Window >", u"Utilities >", true },
        { u"Finestra >", u"Utilità >", true },
        { u"উইন্ডো >", u"ইউটিলিটি >", true },
        { u"System Preferences > Date and Time", u"Settings > Time &amp; Language", false },
        { u"Preferenze di Sistema > Data e Ora", u"Setting > Ora e Lingua", false },
        { u"সিস্টেমের সেটিংস > তারিখ এবং সময", u"সেটিংস > টাইম &amp; ল্যাঙ্গুয়েজ", false },
        { u"Preferences", u"Options", true },
        { u"Preferenze", u"Opzioni", true },
    };
    QString text = html;
    for (const Step &step : steps) {
        const QString find = QString::fromUtf16(step.find);
        const QString replace = QString::fromUtf16(step.replace);
        text = step.every ? replaceEveryNoCase(text, find, replace) : TextUtil::replaceFirst(text, find, replace);
    }
    return text;
}

std::optional<QString> anchorOf(int page)
{
    switch (page) {
    case 0:
        // Page 0 gives a value that is an empty string, meaning no anchor; this differs from the
        // nullopt that other pages get.
        return QString();
    case 1:
        return QStringLiteral("ascension");
    case 2:
        return QStringLiteral("memorials");
    case 3:
        return QStringLiteral("office");
    case 4:
        return QStringLiteral("table");
    default:
        return std::nullopt;
    }
}

QString writeOnce(const QString &path, const QString &text)
{
    // A file already at path is left as it is and counts as success, so an edited or older page is
    // never overwritten.
    if (QFile::exists(path))
        return QString();
    // QSaveFile writes to a temporary file and only replaces path on commit, so a failed write
    // leaves no partial page at path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(text.toUtf8());
    if (!file.commit())
        return file.errorString();
    return QString();
}

void copyPicture(const QString &folder)
{
    const QString target = QDir(folder).filePath(QStringLiteral("menorah.png"));
    // The picture is copied from the resources only when no file has that name yet, so a picture
    // already in the folder is kept.
    if (!QFileInfo::exists(target))
        QFile::copy(QStringLiteral(":/pictures/menorah.png"), target);
}

} // namespace HelpPage

/*
 * Builds the web address of a Mass row's text from a page and an anchor. onlineTextUrl sends
 * Sunday rows to sundayPage, which chooses the page by season and by the week number read out of
 * the anchor that titleAnchor makes from the row's web title. Feast and memorial rows go to
 * datedPage, which picks the page by row position and makes the anchor from the date key through
 * returnMonth. openOnlineText passes a non-empty address to the desktop, and setTrianglePct draws
 * the marker for rows that have one.
 */
#include "onlinetextlink.h"

#include "core/makersite.h"
#include "text/textutil.h"

#include <QDesktopServices>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <optional>

namespace {

struct Page
{
    QString name;
    QString anchor;
};

bool contains(const QString &text, const char *word)
{
    return TextUtil::contains(text, QLatin1String(word));
}

bool equals(const QString &text, const char *word)
{
    return TextUtil::equals(text, QLatin1String(word));
}

QString withoutFirst(const QString &text, const char *part)
{
    return TextUtil::replaceFirst(text, QLatin1String(part), QString());
}

// The anchor made of a web title's first and last words, without its cycle
// letter: "21st Week - Sunday B" gives sunday21, "Ash Wednesday" ashwednesday.
QString titleAnchor(const QString &title)
{
    QString text = title;
    for (const char *cycle : { " A", " B", " C" })
        text = withoutFirst(text, cycle);
    text = text.toLower();
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() == 1)
        return text;
    const QString &first = words.first();
    // A title that starts with a digit is an ordinal week: its suffix is dropped and the number
    // goes after the last word instead of before it.
    if (!first.isEmpty() && first.at(0) >= QLatin1Char('0') && first.at(0) <= QLatin1Char('9')) {
        QString number = first;
        for (const char *suffix : { "st", "nd", "rd", "th" })
            number = withoutFirst(number, suffix);
        return words.last() + number;
    }
    return first + words.last();
}

std::optional<Page> sundayPage(int season, const QString &title)
{
    QString anchor = titleAnchor(title);
    // The week is whatever is left of the anchor once "sunday" is taken out: "sunday21" gives
    // "21".
    QString week = withoutFirst(anchor, "sunday");
    switch (season) {
    case 0:
        return Page { QStringLiteral("tbadvent.html"), anchor };
    case 1:
        // The order of the tests matters: "sunday" also contains "day", so it has to be tested
        // before the plain "day" test.
        if (contains(anchor, "midnight"))
            anchor = QStringLiteral("xsmass0");
        else if (contains(anchor, "sunday"))
            anchor = QStringLiteral("sunday2");
        else if (contains(anchor, "day"))
            anchor = QStringLiteral("xsmass1");
        else if (equals(anchor, "holyfamily"))
            anchor = QStringLiteral("family");
        else if (contains(anchor, "mary"))
            anchor = QStringLiteral("motherofgod");
        return Page { QStringLiteral("tbxsmass.html"), anchor };
    case 2: {
        const struct
        {
            const char *word;
            const char *week;
            const char *anchor;
        } days[] = {
            { "wednes", "0", "ashes" },
            { "holysunday", "6", "palms" },
            { "evening", "6", "thursday" },
            { "friday", "6", "friday" },
        };
        // The first listed word found in the anchor replaces both the week and the anchor.
        // "ashwednesday" holds "wednes", so it gets week 0 and the anchor "ashes" on tblent1.html,
        // because weeks below 6 go to the first Lent page.
        for (const auto &day : days) {
            if (contains(anchor, day.word)) {
                week = QLatin1String(day.week);
                anchor = QLatin1String(day.anchor);
                break;
            }
        }
        return Page { TextUtil::val(week) < 6 ? QStringLiteral("tblent1.html") : QStringLiteral("tblent2.html"),
            anchor };
    }
    case 3:
        // The Vigil and Easter Sunday count as week 0, and Ascension and Pentecost as week 4. With
        // the split at week 3, the first two land on tbpascha1.html and the other two on
        // tbpascha2.html.
        if (equals(anchor, "eastervigil")) {
            week = QStringLiteral("0");
            anchor = QStringLiteral("sunday0");
        } else if (equals(anchor, "eastersunday")) {
            week = QStringLiteral("0");
            anchor = QStringLiteral("sunday1");
        } else if (equals(anchor, "ascension") || equals(anchor, "pentecost")) {
            week = QStringLiteral("4");
        }
        return Page { TextUtil::val(week) < 3 ? QStringLiteral("tbpascha1.html") : QStringLiteral("tbpascha2.html"),
            anchor };
    case 4: {
        const double k = std::trunc(TextUtil::val(week));
        // Weeks up to 9 go to page 1, 10 to 16 to page 2, 17 to 25 to page 3 and 26 to 33 to page
        // 4, so "sunday21" opens tbordinary3.html#sunday21. A listed solemnity word sets page 5
        // and becomes the anchor.
        int pageNumber = k < 10 ? 1 : k <= 16 ? 2 : k <= 25 ? 3 : k <= 33 ? 4 : 0;
        for (const char *solemnity : { "trinity", "corpus", "heart", "king" }) {
            if (contains(anchor, solemnity)) {
                pageNumber = 5;
                anchor = QLatin1String(solemnity);
                break;
            }
        }
        // No page groups the Sundays after the 33rd.
        if (pageNumber == 0)
            return std::nullopt;
        return Page { QStringLiteral("tbordinary%1.html").arg(pageNumber), anchor };
    }
    default:
        return std::nullopt;
    }
}

// Feasts and memorials: the day and month word of the row's date key, on a
// page chosen by the row as shown.
std::optional<Page> datedPage(int row, const QString &dateKey)
{
    // The key "25.1." splits into "25", "1" and an empty part, which gives the anchor "25jan". Row
    // 10 falls in the band from 8 to 17, so the page is tbsaints2.html; every row past 39 shares
    // page 5.
    const QStringList parts = dateKey.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return std::nullopt;
    const QString month = MainWinOnlineLink::returnMonth(parts.at(1));
    if (month.isEmpty())
        return std::nullopt;
    const int pageNumber = row <= 7 ? 1 : row <= 17 ? 2 : row <= 30 ? 3 : row <= 39 ? 4 : 5;
    return Page { QStringLiteral("tbsaints%1.html").arg(pageNumber), parts.at(0) + month };
}

} // namespace

QString MainWinOnlineLink::returnMonth(const QString &month)
{
    // The list starts with an empty word, so 0, like any number outside 1 to 12, gives an empty
    // string, which datedPage treats as no month.
    static const QStringList words
        = QStringLiteral("*jan*febr*march*april*may*june*july*august*september*october*november*dicember")
              .split(QLatin1Char('*'));
    const double number = std::trunc(TextUtil::val(month));
    if (number < 0 || number >= words.size())
        return QString();
    return words.at(int(number));
}

QUrl MainWinOnlineLink::onlineTextUrl(const LinkRow &row)
{
    // Weekday rows and an unselected row have no online text, and a Sunday row needs a web title
    // at its index.
    if (row.lectKind == 1 || row.row < 0)
        return {};
    std::optional<Page> page;
    if (row.lectKind == 0) {
        if (row.row >= row.webTitles.size())
            return {};
        page = sundayPage(row.season, row.webTitles.at(row.row));
    } else {
        page = datedPage(row.row, row.dateKey);
    }
    if (!page)
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(Module1::makerHost);
    url.setPath(QStringLiteral("/texts/") + page->name);
    url.setFragment(page->anchor);
    return url;
}

void MainWinOnlineLink::openOnlineText(const LinkRow &row)
{
    const QUrl url = onlineTextUrl(row);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

// The triangle spans the full width at y 1 and points down to the middle of the bottom edge; the
// rest of the image stays transparent.
QImage MainWinOnlineLink::setTrianglePct()
{
    QImage picture(7, 7, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF8000));
    painter.drawPolygon(
        QPolygon({ QPoint(0, 1), QPoint(picture.width(), 1), QPoint(picture.width() / 2, picture.height()) }));
    return picture;
}

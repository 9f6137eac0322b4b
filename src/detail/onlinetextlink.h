#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

// The link from a Mass row to its text on the maker's web server: a page per
// group of celebrations and an anchor per celebration. The main window
// inherits it.
class MainWinOnlineLink
{
public:
    // What the link is built from: the list shown and the row clicked.
    struct LinkRow
    {
        int lectKind = 0; // 0 Sundays, 1 Weekdays, 2 Feasts, 3 Memorials
        int season = -1; // the Mass season picker's row
        int row = -1;
        QStringList webTitles; // one per row of the Sunday list shown
        QString dateKey; // column 0 cell tag of the row: "25.1." or "6.8.A"
    };

    // The word of a month number ("1" gives "jan"); empty for no month.
    static QString returnMonth(const QString &month);

    // The address of a row's online text; empty when the row has none.
    static QUrl onlineTextUrl(const LinkRow &row);

    // Hands the row's address to the desktop's web browser, if it has one.
    static void openOnlineText(const LinkRow &row);

    // The 7 by 7 orange triangle, point down, that marks rows with an online text.
    static QImage setTrianglePct();
};

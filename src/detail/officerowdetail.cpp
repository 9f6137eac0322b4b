/*
 * Works out what the Office page changes when a row of the Office list is selected, from the list,
 * Hour, row, tag and heading it is given. The notice, remembered row and headings are set only in
 * the cases below, and a field left empty in the result leaves the page as it is.
 */
#include "officerowdetail.h"

#include "text/module1texts.h"
#include "text/textutil.h"

#include <QStringList>

namespace {

constexpr int kEasterList = 3;
constexpr int kFeastsList = 6;
constexpr int kMemorialsList = 7;
constexpr int kOfficeOfReadings = 3;
constexpr int kCompline = 4;
constexpr int kInvitatory = 5;

QString readingsHeadings(const QString &lang)
{
    return QStringList { Module1::kReadingDay(lang), Module1::kReadingFirst(lang), Module1::kReadingPs(lang),
        Module1::kReadingSec(lang), Module1::kReadingPs(lang) }
        .join(u'\t');
}

QString psalmHeadings(const QString &lang)
{
    return QStringList { Module1::kReadingDay(lang), Module1::kReadingFirstPs(lang), Module1::kReadingSecPs(lang),
        Module1::kReadingThirdPs(lang), Module1::kReadingRead(lang) }
        .join(u'\t');
}

} // namespace

OfficeRowDetail MainWinOfficeDetail::officeRowDetail(const OfficeRowInput &in)
{
    // Module1 texts take "bn" for Bangla and an empty string for the interface language.
    const QString lang = in.bangla ? QStringLiteral("bn") : QString();
    OfficeRowDetail d;
    // Outside the Sunday-week view the notice is cleared; inside it, the notice is left as it is
    // unless the skipped-or-moved case below sets one.
    if (!in.isViewSundayWeek)
        d.notice = QString();
    if ((in.litList == kFeastsList || in.litList == kMemorialsList) && in.row >= 0 && in.rowTag == 1)
        d.notice = Module1::kSkippedMovedDate(lang);

    // Compline and the Invitatory have lists of their own, not of the day.
    if (in.hour != kCompline && in.hour != kInvitatory && in.rowCount > 0 && in.row >= 0)
        d.prevIdx = in.row;

    // Easter Sunday's Office of Readings has readings where the other days have psalms.
    if (in.litList == kEasterList && in.hour == kOfficeOfReadings) {
        // Row 0 gets the readings headings; any other row whose heading still holds the
        // first-reading word, in either language, goes back to the psalm headings.
        if (in.row == 0)
            d.heading = readingsHeadings(lang);
        else if (TextUtil::contains(in.heading, Module1::kReadingFirst(QStringLiteral("bn")))
            || TextUtil::contains(in.heading, Module1::kReadingFirst(QString())))
            d.heading = psalmHeadings(lang);
    }
    return d;
}

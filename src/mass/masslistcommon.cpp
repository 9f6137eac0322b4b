/*
 * Shared steps of the Mass list builders. They set the headings by list kind, choose the title
 * above a season list by matching the selected row's title against English, Italian and Bangla
 * words, and turn View-menu codes into a season and list kind.
 */
#include "core/listmodel.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace MassLists {

void setHeaders(ListModel &list, int kind, bool bangla)
{
    const QString lang = languageCode(bangla);
    QStringList headings { Module1::kReadingDay(lang), Module1::kReadingFirst(lang), Module1::kReadingPs(lang) };
    // Only kinds 0 and 2 get the second reading, so kind 0 has five columns and kind 1 four.
    const bool withSecondReading = kind == 0 || kind == 2;
    if (withSecondReading)
        headings << Module1::kReadingSec(lang);
    headings << Module1::kReadingGosp(lang);
    list.setColumnCount(int(headings.size()));
    list.setHeading(headings.join(u'\t'));
}

QString seasonListTitle(int season, const std::optional<QString> &rowTitle, const QString &seasonName, bool bangla)
{
    if (!rowTitle)
        return seasonName;
    const QString lang = languageCode(bangla);
    const QString &title = *rowTitle;
    if (containsAny(title, { u"Holy"_s, u"sant"_s, u"পুণ্য"_s })) {
        if (season != 2)
            return seasonName;
        // Evening and Friday titles fall in the Triduum; the other Holy titles of season 2 fall in
        // Holy Week.
        const bool triduum
            = containsAny(title, { u"evening"_s, u"friday"_s, u"sera"_s, u"venerdì"_s, u"সন্ধ্যা"_s, u"শুক্রবার"_s });
        return triduum ? MainWinTexts::kTriduum(lang) : MainWinTexts::kHolyWeek(lang);
    }
    if (containsAny(title, { u"easter vigil"_s, u"veglia pa"_s, u"পাস্কা - রাত্রি"_s }))
        return MainWinTexts::kTriduum(lang);
    return seasonName;
}

std::optional<ViewPick> viewPick(int code)
{
    // Codes 0 to 9 pair up by season, so code 7 gives season 3, kind 1; codes 10 and 11 give
    // season 0 with kinds 2 and 3.
    if (code >= 0 && code <= 9)
        return ViewPick { code / 2, code % 2 };
    if (code == 10 || code == 11)
        return ViewPick { 0, code - 8 };
    return std::nullopt;
}

QString datedListWidths(bool bangla)
{
    return bangla ? u"32%, 22%"_s : u"35%, 19%,17%"_s;
}

} // namespace MassLists

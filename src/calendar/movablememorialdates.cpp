/*
 * Builds the date key and the date text of the three celebrations that follow Pentecost, from the
 * day and month strings that the anchor computation stores. Each public function passes its stored
 * pair to dateText. dateText localises the day and asks monthWord for the month. Only the
 * Immaculate Heart lets a month other than May or June be written as July.
 */
#include "movablememorialdates.h"

#include "calendar/yearanchors.h"
#include "core/module1options.h"
#include "text/script.h"

namespace Module1 {

namespace {

// The month word with its leading blank. Months other than May and June get
// no word, or the July word when the celebration can reach July.
QString monthWord(const QString &month, bool otherMonthIsJuly, bool indic, const Options &options)
{
    struct Word
    {
        const char16_t *english;
        const char16_t *italian;
        const char16_t *bangla;
    };
    static const Word may { u"May", u"Maggio", u"মে" }, june { u"June", u"Giugno", u"জুন" },
        july { u"July", u"Luglio", u"জুলাই" };
    // A month outside May and June gets either no word or, when the celebration can reach July,
    // the July word, whatever its number is.
    int number = month.toInt();
    if (number != 5 && number != 6) {
        if (!otherMonthIsJuly)
            return QString();
        number = 7;
    }
    const Word &word = number == 5 ? may : number == 6 ? june : july;
    QString name = QString::fromUtf16(word.english);
    if (options.pItalian)
        name = QString::fromUtf16(word.italian);
    // Bangla is tested after Italian, so with indic in the Bangla interface it replaces the
    // Italian word.
    if (indic && options.banglaMode())
        name = QString::fromUtf16(word.bangla);
    return QLatin1Char(' ') + name;
}

QString dateText(const QString &key, bool indic, const QString &day, const QString &month, bool otherMonthIsJuly,
    const Options &options)
{
    QString dayText = day;
    if (indic && options.banglaMode())
        dayText = ReturnIndicNmb(day);
    else if (options.pItalian && day == QLatin1String("1"))
        dayText = QStringLiteral("1°"); // the first of a month, as Italian dates write it
    const QString text = dayText + monthWord(month, otherMonthIsJuly, indic, options);
    // Only whether the key is empty matters here; its text is never written out.
    if (key.isEmpty())
        return text;
    // The key part keeps the plain day digits even when the text uses Bengali digits or "1°": day
    // "9" and month "6" give "9.6.] 9 June" in English.
    return day + QLatin1Char('.') + month + QStringLiteral(".]") + text;
}

} // namespace

QString returnMotherDate(const QString &key, bool indic, const Options &options)
{
    return dateText(key, indic, motherChurchDay, motherChurchMonth, false, options);
}

QString returnXstPriestDate(const QString &key, bool indic, const Options &options)
{
    return dateText(key, indic, ChristPriestDay, ChristPriestMonth, false, options);
}

QString returnImmaculateDate(const QString &key, bool indic, const Options &options)
{
    return dateText(key, indic, immaculateDay, immaculateMonth, true, options);
}

} // namespace Module1

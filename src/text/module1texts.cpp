/*
 * Supplies the program's localised interface texts as free functions in Module1. Each one passes a
 * fixed key name, its English text and the caller's language code to the file-local ask, which
 * prefixes the key with "Module1." and forwards all three to Localization::lookup, returning its
 * result as is. The file keeps no state, so the functions can be called in any order and every
 * call repeats the lookup. Several texts pack a list into one string, with entries separated by
 * "*" or by line feeds, so an entry's position within the string matters.
 */
#include "module1texts.h"

#include "books.h"
#include "localization.h"

namespace Module1 {

namespace {

// Builds the key by joining the literal prefix and name, so ask("kOdd", ...) looks up
// "Module1.kOdd". Every caller below passes its own function name as name, so a key can be matched
// to the function that reads it; changing the string while keeping the function name points that
// function at a different entry. name goes through QLatin1String, so it must be a non-null,
// NUL-terminated Latin-1 string, and all callers pass literals. What comes back when lang has no
// entry for the key is decided by Localization::lookup.
QString ask(const char *name, const QString &englishDefault, const QString &lang)
{
    return Localization::lookup(QLatin1String("Module1.") + QLatin1String(name), englishDefault, lang);
}

} // namespace

// A single sentence with no list separators, unlike kTides and kMonthsfull below.
QString kSkippedMovedDate(const QString &lang)
{
    return ask("kSkippedMovedDate", QStringLiteral("Selected celebration skipped or moved this year."), lang);
}

QString kTides(const QString &lang)
{
    // Five season names joined by "*" with no spaces around the separators, in the same order as
    // the five blocks of the MainWinTitleLists season lists. Splitting on "*" therefore gives
    // index 0 for Advent through 4 for Ordinary Time. A translation that drops a separator or
    // reorders the names would shift every later index.
    return ask("kTides", QStringLiteral("Advent*Christmas Time*Lent*Easter Time*Ordinary Time"), lang);
}

QString kOdd(const QString &lang)
{
    // One year-parity label; kEven below gives the other, each under its own key.
    return ask("kOdd", QStringLiteral("odd year"), lang);
}

QString kEven(const QString &lang)
{
    return ask("kEven", QStringLiteral("even year"), lang);
}

QString kReset(const QString &lang)
{
    // kClickReset quotes this label in its English text, so changing one default without the other
    // leaves the hint naming a button text that is no longer shown.
    return ask("kReset", QStringLiteral("Reset to Today"), lang);
}

QString kMonthsfull(const QString &lang)
{
    // Twelve month names joined by "*", January first, so a 1-based month number m selects field m
    // - 1: month 3 gives index 2, March, and month 12 gives index 11, December.
    return ask("kMonthsfull",
        QStringLiteral("January*February*March*April*May*June*July*August*September*October*November*December"), lang);
}

QString kReadingDay(const QString &lang)
{
    return ask("kReadingDay", QStringLiteral("Day"), lang);
}

QString kReadingFirst(const QString &lang)
{
    return ask("kReadingFirst", QStringLiteral("First reading"), lang);
}

QString kReadingFirstPs(const QString &lang)
{
    // The ordinal psalm labels (first, second and third) sit under keys separate from the plain
    // kReadingPs, so each ordinal can be translated on its own.
    return ask("kReadingFirstPs", QStringLiteral("First psalm"), lang);
}

QString kReadingGosp(const QString &lang)
{
    return ask("kReadingGosp", QStringLiteral("Gospel"), lang);
}

QString kReadingPs(const QString &lang)
{
    return ask("kReadingPs", QStringLiteral("Psalm"), lang);
}

QString kReadingRead(const QString &lang)
{
    // The bare word, kept apart from the numbered kReadingFirst and kReadingSec labels.
    return ask("kReadingRead", QStringLiteral("Reading"), lang);
}

QString kReadingSec(const QString &lang)
{
    return ask("kReadingSec", QStringLiteral("Second reading"), lang);
}

QString kReadingSecPs(const QString &lang)
{
    return ask("kReadingSecPs", QStringLiteral("Second psalm"), lang);
}

QString kReadingThirdPs(const QString &lang)
{
    return ask("kReadingThirdPs", QStringLiteral("Third psalm"), lang);
}

QString kLang(const QString &lang)
{
    // Unlike its neighbours, the English default here is a language code, en, rather than display
    // text.
    return ask("kLang", QStringLiteral("en"), lang);
}

QString booksTag(const QString &lang)
{
    // The only default in this file not written as a literal. Because it is a function argument,
    // booksTagEnglish() from books.h runs on every call before the lookup, even when the lookup
    // then returns a translation.
    return ask("booksTag", booksTagEnglish(), lang);
}

QString kPrefs(const QString &lang)
{
    // Ends in the single ellipsis character U+2026, not three full stops; kCheckUp does the same.
    return ask("kPrefs", QStringLiteral("Options…"), lang);
}

QString kHelp(const QString &lang)
{
    return ask("kHelp", QStringLiteral("Help"), lang);
}

QString kAbout(const QString &lang)
{
    // In Qt action and menu text, an & before a letter marks the mnemonic and is not displayed.
    // Here the following A becomes the Alt shortcut wherever the platform shows mnemonics.
    return ask("kAbout", QStringLiteral("&About Tamberlo"), lang);
}

QString kClose(const QString &lang)
{
    return ask("kClose", QStringLiteral("&Close"), lang);
}

QString kFileQuit(const QString &lang)
{
    // E&xit puts the mnemonic on x, so the displayed text is Exit with Alt+X as its shortcut.
    return ask("kFileQuit", QStringLiteral("E&xit"), lang);
}

QString kCorpusDom(const QString &lang)
{
    // kCorpusDom, kEpiphany and kAscension each return one celebration name, not a "*"-separated
    // list.
    return ask("kCorpusDom", QStringLiteral("Corpus Christi"), lang);
}

QString kEpiphany(const QString &lang)
{
    return ask("kEpiphany", QStringLiteral("Epiphany"), lang);
}

QString kAscension(const QString &lang)
{
    return ask("kAscension", QStringLiteral("Ascension"), lang);
}

QString kCancel(const QString &lang)
{
    return ask("kCancel", QStringLiteral("Cancel"), lang);
}

QString kCheckUp(const QString &lang)
{
    // Carries both a mnemonic on U and the single ellipsis character.
    return ask("kCheckUp", QStringLiteral("Check for &Updates…"), lang);
}

QString kFile(const QString &lang)
{
    return ask("kFile", QStringLiteral("File"), lang);
}

QString kView(const QString &lang)
{
    return ask("kView", QStringLiteral("View "), lang);
}

QString kdefaultInterface(const QString &lang)
{
    return ask("kdefaultInterface", QStringLiteral("Default Interface"), lang);
}

QString kBanglaInterf(const QString &lang)
{
    return ask("kBanglaInterf", QStringLiteral("Bangla Interface"), lang);
}

QString kNortavelsiteSoft(const QString &lang)
{
    // The English default is a web address rather than a label, yet it goes through the same
    // per-language lookup as every other text here.
    return ask("kNortavelsiteSoft", QStringLiteral("https://www.nortavel.org/texts/softEn.html"), lang);
}

QString kMinimize(const QString &lang)
{
    return ask("kMinimize", QStringLiteral("Minimize"), lang);
}

QString kMaximize(const QString &lang)
{
    // The key is kMaximize while the English text reads Zoom; lookups go by the key, so
    // translations are filed under kMaximize.
    return ask("kMaximize", QStringLiteral("Zoom"), lang);
}

QString kShortWeekDays(const QString &lang)
{
    // Seven abbreviations joined by "*", Sunday first. Qt's QDate::dayOfWeek numbers Monday 1
    // through Sunday 7, so such a value d selects field d % 7: 7 gives 0, Sun, and 1 gives 1, Mon.
    return ask("kShortWeekDays", QStringLiteral("Sun*Mon*Tue*Wed*Thu*Fri*Sat"), lang);
}

QString HelpTitle(const QString &lang)
{
    // Like booksTag and booksTitleForAbbr, this key has no k prefix, so its table entry is
    // Module1.HelpTitle.
    return ask("HelpTitle", QStringLiteral("Tamberlo Help"), lang);
}

QString kLitYearMass(const QString &lang)
{
    return ask("kLitYearMass", QStringLiteral("Liturgical Year - Mass"), lang);
}

QString kSaints(const QString &lang)
{
    // In Qt texts that take mnemonics, "&&" shows one literal ampersand and sets no shortcut, so
    // this reads Feasts & Solemnities; kAdHoc uses the same escape.
    return ask("kSaints", QStringLiteral("Feasts && Solemnities"), lang);
}

QString kSundays(const QString &lang)
{
    return ask("kSundays", QStringLiteral("Sundays"), lang);
}

QString kWeeks(const QString &lang)
{
    return ask("kWeeks", QStringLiteral("Weekdays"), lang);
}

QString kGeneralCalendar(const QString &lang)
{
    return ask("kGeneralCalendar", QStringLiteral("General Roman Calendar"), lang);
}

QString kManualMode(const QString &lang)
{
    return ask("kManualMode", QStringLiteral("Manual Mode"), lang);
}

QString booksTitleForAbbr(const QString &lang)
{
    // Seventy-three book names joined by "*", with Genesis at index 0, Matthew at 46 and
    // Revelation at 72. The adjacent literals are joined with nothing between them, so a break
    // inside a name, as in "1 " followed by "Chronicles", keeps its space at the end of the
    // earlier fragment. Moving a break must neither drop nor add a space or a "*".
    return ask("booksTitleForAbbr",
        QStringLiteral(
            "Genesis*Exodus*Leviticus*Numbers*Deuteronomy*Joshua*Judges*Ruth*1 Samuel*2 Samuel*1 Kings*2 Kings*1 "
            "Chronicles*2 Chronicles*Ezra*Nehemiah*Tobit*Judith*Esther*1 Maccabees*2 "
            "Maccabees*Job*Psalms*Proverbs*Qoheleth*Song of songs*Wisdom*Ben "
            "Sira*Isaiah*Jeremiah*Lamentations*Baruch*Ezekiel*Daniel*Hosea*Joel*Amos*Obadiah*Jonah*Micah*Nahum*"
            "Habakkuk*Zephaniah*Haggai*Zechariah*Malachi*Matthew*Mark*Luke*John*Acts*Romans*1 Corinthians*2 "
            "Corinthians*Galatians*Ephesians*Philippians*Colossians*1 Thessalonians*2 Thessalonians*1 Timothy*2 "
            "Timothy*Titus*Philemon*Hebrews*James*1 Peter*2 Peter*1 John*2 John*3 John*Jude*Revelation"),
        lang);
}

QString kGeneral(const QString &lang)
{
    return ask("kGeneral", QStringLiteral("General"), lang);
}

QString kMemoriesAll(const QString &lang)
{
    // One celebration per line, each written as day, month name, " - " and title, in calendar
    // order from 2 January to 31 December. Each line is its own adjacent literal. Every line but
    // the last ends in a line feed, so splitting on line feeds gives no empty final entry. A date
    // can occur on several lines, as 20 January does, so the date alone does not pick out an
    // entry. Some titles end in ", Memorial".
    return ask("kMemoriesAll",
        QStringLiteral(
            "2 January - Saints Basil the Great and Gregory Nazianzen, bishops and doctors of the Church, Memorial\n"
            "3 January - The Most Holy Name of Jesus\n"
            "7 January - Saint Raymond of Penyafort, priest\n"
            "13 January - Saint Hilary of Poitiers, bishop and doctor of the Church\n"
            "17 January - Saint Anthony of Egypt, abbot, Memorial\n"
            "20 January - Saint Fabian, pope and martyr\n"
            "20 January - Saint Sebastian, martyr\n"
            "21 January - Saint Agnes, virgin and martyr, Memorial\n"
            "22 January - Saint Vincent, deacon and martyr\n"
            "24 January - Saint Francis de Sales, bishop and doctor of the Church, Memorial\n"
            "26 January - Saints Timothy and Titus, bishops, Memorial\n"
            "27 January - Saint Angela Merici, virgin\n"
            "28 January - Saint Thomas Aquinas, priest and doctor of the Church, Memorial\n"
            "31 January - Saint John Bosco, priest, Memorial\n"
            "3 February - Saint Blaise, bishop and martyr\n"
            "3 February - Saint Ansgar, bishop\n"
            "5 February - Saint Agatha, virgin and martyr, Memorial\n"
            "6 February - Saints Paul Miki and companions, martyrs, Memorial\n"
            "8 February - Saint Jerome Emiliani, priest\n"
            "8 February - Saint Josephine Bakhita, virgin\n"
            "10 February - Saint Scholastica, virgin, Memorial\n"
            "11 February - Our Lady of Lourdes\n"
            "14 February - Saints Cyril, monk, and Methodius, bishop, Memorial\n"
            "17 February - Seven Holy Founders of the Servite Order\n"
            "21 February - Saint Peter Damian, bishop and doctor of the Church\n"
            "23 February - Saint Polycarp, bishop and martyr, Memorial\n"
            "27 February - Saint Gregory of Narek, abbot and doctor of the Church\n"
            "4 March - Saint Casimir\n"
            "7 March - Saints Perpetua and Felicity, martyrs, Memorial\n"
            "8 March - Saint John of God, religious\n"
            "9 March - Saint Frances of Rome, religious\n"
            "17 March - Saint Patrick, bishop\n"
            "18 March - Saint Cyril of Jerusalem, bishop and doctor of the Church\n"
            "23 March - Saint Turibius of Mogrovejo, bishop\n"
            "2 April - Saint Francis of Paola, hermit\n"
            "4 April - Saint Isidore, bishop and doctor of the Church\n"
            "5 April - Saint Vincent Ferrer, priest\n"
            "7 April - Saint John Baptist de la Salle, priest, Memorial\n"
            "11 April - Saint Stanislaus, bishop and martyr, Memorial\n"
            "13 April - Saint Martin I, pope and martyr\n"
            "21 April - Saint Anselm of Canterbury, bishop and doctor of the Church\n"
            "23 April - Saint George, martyr\n"
            "23 April - Saint Adalbert, bishop and martyr\n"
            "24 April - Saint Fidelis of Sigmaringen, priest and martyr\n"
            "28 April - Saint Peter Chanel, priest and martyr\n"
            "28 April - Saint Louis Grignon de Montfort, priest\n"
            "29 April - Saint Catherine of Siena, virgin and doctor of the Church, Memorial\n"
            "30 April - Saint Pius V, pope\n"
            "1 May - Saint Joseph the Worker\n"
            "2 May - Saint Athanasius, bishop and doctor of the Church, Memorial\n"
            "10 May - Saint John of Avila, priest and doctor of the Church\n"
            "12 May - Saints Nereus and Achilleus, martyrs\n"
            "12 May - Saint Pancras, martyr\n"
            "13 May - Our Lady of Fatima\n"
            "18 May - Saint John I, pope and martyr\n"
            "20 May - Saint Bernardine of Siena, priest\n"
            "21 May - Saint Christopher Magallanes and companions, martyrs\n"
            "22 May - Saint Rita of Cascia\n"
            "25 May - Saint Bede the Venerable, priest and doctor of the Church\n"
            "25 May - Saint Gregory VII, pope\n"
            "25 May - Saint Mary Magdalene de Pazzi, virgin\n"
            "26 May - Saint Philip Neri, priest, Memorial\n"
            "27 May - Saint Augustine (Austin) of Canterbury, bishop\n"
            "29 May - Saint Paul VI, pope\n"
            "1 June - Saint Justin martyr, Memorial\n"
            "2 June - Saints Marcellinus and Peter, martyrs\n"
            "3 June - Saints Charles Lwanga and companions, martyrs, Memorial\n"
            "5 June - Saint Boniface, bishop and martyr, Memorial\n"
            "6 June - Saint Norbert, bishop\n"
            "9 June - Saint Ephrem, deacon and doctor of the Church\n"
            "13 June - Saint Anthony of Padua, priest and doctor of the Church, Memorial\n"
            "19 June - Saint Romuald, abbot\n"
            "21 June - Saint Aloysius Gonzaga, religious, Memorial\n"
            "22 June - Saint Paulinus of Nola, bishop\n"
            "22 June - Saints John Fisher, bishop and martyr and Thomas More, martyr\n"
            "27 June - Saint Cyril of Alexandria, bishop and doctor of the Church\n"
            "28 June - Saint Irenaeus, bishop and martyr, Memorial\n"
            "30 June - First martyrs of the Church of Rome\n"
            "4 July - Saint Elizabeth of Portugal\n"
            "5 July - Saint Anthony Zaccaria, priest\n"
            "6 July - Saint Maria Goretti, virgin and martyr\n"
            "9 July - Saint Augustine Zhao Rong and companions, martyrs\n"
            "11 July - Saint Benedict, abbot, Memorial\n"
            "13 July - Saint Henry\n"
            "14 July - Saint Camillus de Lellis, priest\n"
            "15 July - Saint Bonaventure, bishop and doctor of the Church, Memorial\n"
            "16 July - Our Lady of Mount Carmel\n"
            "20 July - Saint Apollinaris, bishop and martyr\n"
            "21 July - Saint Lawrence of Brindisi, priest and doctor of the Church\n"
            "23 July - Saint Birgitta, religious\n"
            "24 July - Saint Sharbel Makhluf, hermit\n"
            "26 July - Saints Joachim and Anne, Memorial\n"
            "29 July - Saints Martha, Maria and Lazarus, Memorial\n"
            "30 July - Saint Peter Chrysologus, bishop and doctor of the Church\n"
            "31 July - Saint Ignatius of Loyola, priest, Memorial\n"
            "1 August - Saint Alphonsus Maria de Liguori, bishop and doctor of the Church, Memorial\n"
            "2 August - Saint Eusebius of Vercelli, bishop\n"
            "2 August - Saint Peter Julian Eymard, priest\n"
            "4 August - Saint Jean Vianney (the Curé of Ars), priest, Memorial\n"
            "5 August - Dedication of the Basilica of Saint Mary Major\n"
            "7 August - Saint Sixtus II, pope, and companions, martyrs\n"
            "7 August - Saint Cajetan, priest\n"
            "8 August - Saint Dominic, priest, Memorial\n"
            "9 August - Saint Teresa Benedicta of the Cross, virgin and martyr\n"
            "11 August - Saint Clare, virgin, Memorial\n"
            "12 August - Saint Jane Frances de Chantal, religious\n"
            "13 August - Saints Pontian, pope, and Hippolytus, priest, martyrs\n"
            "14 August - Saint Maximilian Mary Kolbe, priest and martyr, Memorial\n"
            "16 August - Saint Stephen of Hungary\n"
            "19 August - Saint John Eudes, priest\n"
            "20 August - Saint Bernard of Clairvaux, abbot and doctor of the Church, Memorial\n"
            "21 August - Saint Pius X, pope, Memorial\n"
            "22 August - Queenship of Blessed Virgin Mary, Memorial\n"
            "23 August - Saint Rose of Lima, virgin\n"
            "25 August - Saint Louis\n"
            "25 August - Saint Joseph of Calasanz, priest\n"
            "27 August - Saint Monica, Memorial\n"
            "28 August - Saint Augustine of Hippo, bishop and doctor of the Church, Memorial\n"
            "3 September - Saint Gregory the Great, pope and doctor of the Church, Memorial\n"
            "5 September - Saint Teresa of Calcutta, virgin\n"
            "9 September - Saint Peter Claver, priest\n"
            "12 September - Holy Name of the Blessed Virgin Mary\n"
            "13 September - Saint John Chrysostom, bishop and doctor of the Church, Memorial\n"
            "16 September - Saints Cornelius, pope, and Cyprian, bishop, martyrs, Memorial\n"
            "17 September - Saint Robert Bellarmine, bishop and doctor of the Church\n"
            "17 September - Saint Hildegard of Bingen, virging and doctor of the Church\n"
            "19 September - Saint Januarius, bishop and martyr\n"
            "20 September - Saint Andrew Kim Taegon, priest, and Paul Chong Hasang and companions, martyrs, Memorial\n"
            "23 September - Saint Pio of Pietrelcina (Padre Pio), priest, Memorial\n"
            "26 September - Saints Cosmas and Damian, martyrs\n"
            "27 September - Saint Vincent de Paul, priest, Memorial\n"
            "28 September - Saint Wenceslaus, martyr\n"
            "28 September - Saint Lorenzo Ruiz and companions, martyrs\n"
            "30 September - Saint Jerome, priest and doctor of the Church, Memorial\n"
            "1 October - Saint Thérèse of the Child Jesus, virgin and doctor of the Church, Memorial\n"
            "4 October - Saint Francis of Assisi, Memorial\n"
            "5 October - Saint Faustina Kowalska\n"
            "6 October - Saint Bruno, priest\n"
            "7 October - Our Lady of the Rosary, Memorial\n"
            "9 October - Saint Denis and companions, martyrs\n"
            "9 October - Saint John Leonardi, priest\n"
            "11 October - Saint John XXIII, pope\n"
            "14 October - Saint Callistus I, pope and martyr\n"
            "15 October - Saint Teresa of Jesus, virgin and doctor of the Church, Memorial\n"
            "16 October - Saint Hedwig, religious\n"
            "16 October - Saint Margaret Mary Alacoque, virgin\n"
            "17 October - Saint Ignatius of Antioch, bishop and martyr, Memorial\n"
            "19 October - Saints Jean de Brébeuf, Isaac Jogues, priests and martyrs; and their companions, martyrs\n"
            "19 October - Saint Paul of the Cross, priest\n"
            "22 October - Saint John Paul II, pope\n"
            "23 October - Saint John of Capistrano, priest\n"
            "24 October - Saint Anthony Mary Claret, bishop\n"
            "3 November - Saint Martin de Porres, religious\n"
            "4 November - Saint Charles Borromeo, bishop, Memorial\n"
            "10 November - Saint Leo the Great, pope and doctor of the Church, Memorial\n"
            "11 November - Saint Martin of Tours, bishop, Memorial\n"
            "12 November - Saint Josaphat, bishop and martyr, Memorial\n"
            "15 November - Saint Albert the Great, bishop and doctor of the Church\n"
            "16 November - Saint Margaret of Scotland\n"
            "16 November - Saint Gertrude the Great, virgin\n"
            "17 November - Saint Elizabeth of Hungary, religious, Memorial\n"
            "18 November - Dedication of the basilicas of Saints Peter and Paul, Apostles\n"
            "21 November - Presentation of the Blessed Virgin Mary, Memorial\n"
            "22 November - Saint Cecilia, Memorial\n"
            "23 November - Saint Clement I, pope and martyr\n"
            "23 November - Saint Columban, religious\n"
            "24 November - Saint Andrew Dung-Lac and his companions, martyrs, Memorial\n"
            "25 November - Saint Catherine of Alexandria\n"
            "3 December - Saint Francis Xavier, priest, Memorial\n"
            "4 December - Saint John Damascene, priest and doctor of the Church\n"
            "6 December - Saint Nicholas, bishop\n"
            "7 December - Saint Ambrose, bishop and doctor of the Church, Memorial\n"
            "9 December - Saint Juan Diego\n"
            "10 December - Our Lady of Loreto\n"
            "11 December - Saint Damasus I, pope\n"
            "12 December - Our Lady of Guadalupe\n"
            "13 December - Saint Lucy of Syracuse, virgin and martyr, Memorial\n"
            "14 December - Saint John of the Cross, priest and doctor of the Church, Memorial\n"
            "21 December - Saint Peter Canisius, priest and doctor of the Church\n"
            "23 December - Saint John of Kanty, priest\n"
            "29 December - Saint Thomas Becket, bishop and martyr\n"
            "31 December - Saint Sylvester I, pope"),
        lang);
}

QString kOptMemoriesTitle(const QString &lang)
{
    // A plain heading with no separators, unlike the kMemoriesAll list.
    return ask("kOptMemoriesTitle", QStringLiteral("Memorials"), lang);
}

QString kUpdates(const QString &lang)
{
    return ask("kUpdates", QStringLiteral("Update"), lang);
}

QString kShowTxt(const QString &lang)
{
    // kShowTxt and kHideTxt form a show/hide pair, and only the English show label names the
    // language of the text.
    return ask("kShowTxt", QStringLiteral("Show Bible Text (Bangla)"), lang);
}

QString kHideTxt(const QString &lang)
{
    return ask("kHideTxt", QStringLiteral("Hide Bible Text"), lang);
}

QString kLitYearOffice(const QString &lang)
{
    // Counterpart of kLitYearMass; in English the two differ only in the word after the dash.
    return ask("kLitYearOffice", QStringLiteral("Liturgical Year - Office"), lang);
}

QString k1stVsp(const QString &lang)
{
    return ask("k1stVsp", QStringLiteral("1st Vespers of the highlighted celebration"), lang);
}

QString kAlternateReading(const QString &lang)
{
    return ask("kAlternateReading", QStringLiteral("1st reading: either the 1st or the 2nd."), lang);
}

QString kAlternative(const QString &lang)
{
    return ask("kAlternative", QStringLiteral("Alternative psalm"), lang);
}

QString kfollowingReadings(const QString &lang)
{
    return ask("kfollowingReadings", QStringLiteral("Office of readings of the highlighted celebration"), lang);
}

QString kVespertine(const QString &lang)
{
    return ask("kVespertine", QStringLiteral("Vigil Evening Mass"), lang);
}

QString kMultiClr(const QString &lang)
{
    return ask("kMultiClr", QStringLiteral("Multi-colored Listbox"), lang);
}

QString kTableWin(const QString &lang)
{
    return ask("kTableWin", QStringLiteral("Table of Liturgical Years"), lang);
}

QString kClickReset(const QString &lang)
{
    // Quotes kReset's English label inside curly quotation marks, written directly as characters
    // in the source.
    return ask("kClickReset", QStringLiteral("Click “Reset to Today” (on the left) to reset the app."), lang);
}

QString kWindow(const QString &lang)
{
    // Shares the English default "Utilities" with kUtility below but uses its own key. The two can
    // therefore be translated differently, and editing one default leaves the other unchanged.
    return ask("kWindow", QStringLiteral("Utilities"), lang);
}

QString kIntroLectionary(const QString &lang)
{
    return ask("kIntroLectionary", QStringLiteral("‘Kelvad Lectionum’ doc."), lang);
}

QString knorms(const QString &lang)
{
    return ask("knorms", QStringLiteral("Norms on Liturgical Year"), lang);
}

QString kCanons(const QString &lang)
{
    return ask("kCanons", QStringLiteral("Biblical Canon"), lang);
}

QString kAdHoc(const QString &lang)
{
    // The "&&" escape again gives one displayed ampersand, as in kSaints.
    return ask("kAdHoc", QStringLiteral("Relevant Topics && Documents"), lang);
}

QString kUtility(const QString &lang)
{
    return ask("kUtility", QStringLiteral("Utilities"), lang);
}

QString kBooksName(const QString &lang)
{
    // A single heading, kept separate from the booksTitleForAbbr name list.
    return ask("kBooksName", QStringLiteral("Books of the Bible"), lang);
}

} // namespace Module1

/*
 * Looks up localised constants. A key "Owner.kName" is split at its first dot into a translation
 * context and a source text. The pair is tried against each compiled .qm file of the language, and
 * the English default is used when none has a value. The interface language comes from the system
 * locale (Italian or Bengali, else English) unless overrideInterfaceLanguage has set a non-null
 * code.
 */
#include "localization.h"

#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>
#include <vector>

namespace Localization {

namespace {

// A null string means no override. An empty but non-null string forces English even on an Italian
// or Bengali system.
QString overriddenLanguage;

QString systemLanguage()
{
    switch (QLocale::system().language()) {
    case QLocale::Italian:
        return QStringLiteral("it");
    case QLocale::Bengali:
        return QStringLiteral("bn");
    default:
        return QString();
    }
}

// The compiled localisation data of one language: one file per owner.
const std::vector<std::unique_ptr<QTranslator>> &translators(const QString &lang)
{
    // Each language's translators are loaded on its first use and kept for the run. A language
    // with no files is stored as an empty list, so the resource folder is not scanned again.
    // References into std::map stay valid when later languages are added.
    static std::map<QString, std::vector<std::unique_ptr<QTranslator>>> loaded;
    auto found = loaded.find(lang);
    if (found != loaded.end())
        return found->second;
    std::vector<std::unique_ptr<QTranslator>> list;
    const QDir dir(QStringLiteral(":/l10n"));
    // Only files named "*_<lang>.qm" are picked up, in name order, which is the order lookup tries
    // them in. Files that fail to load are dropped.
    const QStringList files = dir.entryList({QStringLiteral("*_%1.qm").arg(lang)}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(dir.filePath(file)))
            list.push_back(std::move(translator));
    }
    return loaded.emplace(lang, std::move(list)).first->second;
}

} // namespace

QString interfaceLanguage()
{
    return overriddenLanguage.isNull() ? systemLanguage() : overriddenLanguage;
}

void overrideInterfaceLanguage(const QString &code)
{
    overriddenLanguage = code;
}

QString lookup(const QString &key, const QString &englishDefault, const QString &lang)
{
    const QString language = lang.isEmpty() ? interfaceLanguage() : lang;
    if (language.isEmpty())
        return englishDefault;
    const qsizetype dot = key.indexOf(u'.');
    // A key with no dot, or with the dot first, can name no context and gets the default.
    // "mainWin.kGloria" splits into owner "mainWin" and name "kGloria".
    if (dot <= 0)
        return englishDefault;
    const QByteArray owner = key.left(dot).toUtf8();
    const QByteArray name = key.mid(dot + 1).toUtf8();
    for (const auto &translator : translators(language)) {
        const QString value = translator->translate(owner.constData(), name.constData());
        // An empty translation counts as none, so the next file is tried, and the first non-empty
        // value wins.
        if (!value.isEmpty())
            return value;
    }
    return englishDefault;
}

} // namespace Localization

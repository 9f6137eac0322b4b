/*
 * Finds an HTML page from a folder, a page name and a language. Each folder maps to its resource
 * path unless overrideFolder has registered another directory, and page tries the language's file
 * before the English one.
 */
#include "pagetexts.h"

#include "text/localization.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace PageTexts {

namespace {

QHash<QString, QString> &overrides()
{
    // One map shared by page and overrideFolder, created on first use.
    static QHash<QString, QString> folders;
    return folders;
}

QString read(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty text, which page treats as no page.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString page(const QString &folder, const QString &name, const QString &lang)
{
    const QString language = lang.isEmpty() ? Localization::interfaceLanguage() : lang;
    // Example: folder "help", name "about", lang "it", no override: reads ":/help/about_it.html",
    // then ":/help/about_en.html" if that gave nothing.
    const QString place = overrides().value(folder, QStringLiteral(":/") + folder);
    const QString stem = QDir(place).filePath(name + u'_');
    if (!language.isEmpty()) {
        const QString text = read(stem + language + QStringLiteral(".html"));
        if (!text.isEmpty())
            return text;
    }
    return read(stem + QStringLiteral("en.html"));
}

} // namespace PageTexts

void PageTexts::overrideFolder(const QString &folder, const QString &path)
{
    if (path.isNull())
        overrides().remove(folder);
    else
        overrides().insert(folder, path);
}

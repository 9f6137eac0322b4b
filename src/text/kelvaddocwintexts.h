#pragma once

#include <QString>

// Localised constants of the documents window. Getters take a language code
// ("" = the interface language, "bn", "it").
namespace KelvadDocWinTexts {

QString kSelTopic(const QString &lang);
// The three documents, each a whole HTML page.
QString canonsHtml(const QString &lang);
QString normsHtml(const QString &lang);
QString lectIntroHtml(const QString &lang);
// Shown when a document is missing from the program's data.
QString kNoDocument(const QString &lang);

} // namespace KelvadDocWinTexts

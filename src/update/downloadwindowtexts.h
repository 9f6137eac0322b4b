#pragma once

#include <QString>

// Localised constants of the installer download window, asked for in the
// system's language ("" as lang) even when the Bangla interface is shown.
namespace DownloadWindowTexts {

QString kDownloadInstaller(const QString &lang);
// Ends with a blank; the file name follows.
QString kDownloading(const QString &lang);
QString kDownProgress(const QString &lang);
// Two lines.
QString kWarnInstaller(const QString &lang);
QString kFileDownloaded(const QString &lang);
// Two lines.
QString kExplFolder(const QString &lang);
QString kShowInFolder(const QString &lang);

// Fixed English messages.
QString notFoundText();
QString httpErrorText();
QString noFileText();
QString fileMissingText();

} // namespace DownloadWindowTexts

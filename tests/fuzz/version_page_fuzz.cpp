// The version page comes from the network: any bytes must give one of the
// verdicts, and a verdict of a newer version must name a version.
#include "update/versionpage.h"

#include <QString>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const VersionPage::Verdict verdict = VersionPage::read(page, QVersionNumber(1, 2, 5));
    const qsizetype at = page.indexOf(VersionPage::marker, 0, Qt::CaseInsensitive);
    if ((verdict == VersionPage::Verdict::NoMarker) != (at < 0))
        std::abort();
    if (verdict == VersionPage::Verdict::Newer
        && VersionPage::announced(QStringView(page).mid(at + VersionPage::marker.size())).isNull())
        std::abort();
    return 0;
}

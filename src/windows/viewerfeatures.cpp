/*
 * Keeps a replaceable store of per-user feature values and brings the viewer's feature values up
 * to date in it. current() gives the store set by setCurrent, or a built-in store that reports
 * success and holds no values. setUp walks the feature list under one base key and stops at the
 * first refused access.
 */
#include "viewerfeatures.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The viewer here is the toolkit's own: there are no engine settings to keep.
class NoViewerFeatureRegistry : public ViewerFeatureRegistry
{
public:
    // Reads never return a value, so setUp never writes anything to this store.
    bool createKey(const QString &) override { return true; }
    Read readValue(const QString &, const QString &) override { return {}; }
    bool writeValue(const QString &, const QString &, quint32) override { return true; }
};

ViewerFeatureRegistry *chosen = nullptr;

} // namespace

ViewerFeatureRegistry &ViewerFeatureRegistry::current()
{
    static NoViewerFeatureRegistry none;
    // Passing nullptr to setCurrent returns to the built-in store.
    return chosen ? *chosen : none;
}

void ViewerFeatureRegistry::setCurrent(ViewerFeatureRegistry *store)
{
    chosen = store;
}

namespace ViewerFeatures {

QList<Feature> edictIEFeatureControls()
{
    return {
        { QStringLiteral("FEATURE_BROWSER_EMULATION"), 0 },
        { QStringLiteral("FEATURE_96DPI_PIXEL"), 1 },
        { QStringLiteral("FEATURE_GPU_RENDERING"), 0 },
        { QStringLiteral("FEATURE_WINDOW_RESTRICTIONS"), 0 },
        { QStringLiteral("FEATURE_SPELLCHECKING"), 0 },
    };
}

QString featureControlKey()
{
    return QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Internet Explorer\\Main\\FeatureControl");
}

void setUp(ViewerFeatureRegistry &store, const QString &executableName)
{
    const QString base = featureControlKey();
    if (!store.createKey(base))
        return;
    for (const Feature &feature : edictIEFeatureControls()) {
        const QString key = base + u'\\' + feature.name;
        if (!store.createKey(key))
            return;
        const ViewerFeatureRegistry::Read read = store.readValue(key, executableName);
        if (read.refused)
            return;
        // Only a value that exists and differs is written. For example, FEATURE_96DPI_PIXEL stored
        // as 0 is rewritten as 1, while a missing value stays missing.
        if (read.value && *read.value != feature.wanted && !store.writeValue(key, executableName, feature.wanted))
            return;
    }
}

void setUpForViewer()
{
    setUp(ViewerFeatureRegistry::current(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

} // namespace ViewerFeatures

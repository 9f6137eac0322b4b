#pragma once

#include <QList>
#include <QString>
#include <optional>

// Per-user settings that an embedded HTML engine reads for this program: a
// store of 32-bit values by key and name. The viewer on Linux has no such
// settings, so the store there does nothing; tests put in a fake.
class ViewerFeatureRegistry
{
public:
    virtual ~ViewerFeatureRegistry() = default;

    // Each call answers false (or no value) when access is refused.
    virtual bool createKey(const QString &key) = 0;
    struct Read
    {
        bool refused = false;
        std::optional<quint32> value; // none when the value does not exist
    };
    virtual Read readValue(const QString &key, const QString &name) = 0;
    virtual bool writeValue(const QString &key, const QString &name, quint32 value) = 0;

    // The store the windows use; tests put another in (nullptr: the system's).
    static ViewerFeatureRegistry &current();
    static void setCurrent(ViewerFeatureRegistry *store);
};

namespace ViewerFeatures {

struct Feature
{
    QString name;
    quint32 wanted;
};

// The features and the numbers this program wants for them.
QList<Feature> edictIEFeatureControls();

// The key that holds one key per feature.
QString featureControlKey();

// Brings every feature's value named after the executable to its number,
// writing only the values that differ. A refused access ends the set-up
// silently; the window is built in any case.
void setUp(ViewerFeatureRegistry &store, const QString &executableName);

// setUp on the current store for the running program; run by each window
// with a viewer before it is built.
void setUpForViewer();

} // namespace ViewerFeatures

#include "store/preferences_registry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "services/product_names.h"

namespace velmor {

namespace {

// Where the file was when the organization folder had its earlier name: the same place under a
// sibling folder called kEarlierOrganizationName. Empty when `path` is not under the current
// organization's folder.
QString earlierFilePath(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo applicationFolder(file.path());
    const QFileInfo organizationFolder(applicationFolder.path());
    if (organizationFolder.fileName() != kOrganizationName) {
        return {};
    }
    return QDir::cleanPath(organizationFolder.path() + QLatin1Char('/') + kEarlierOrganizationName +
                           QLatin1Char('/') + applicationFolder.fileName() + QLatin1Char('/') +
                           file.fileName());
}

std::unique_ptr<PreferencesStore>& registeredStore() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

}  // namespace

void registerDefaultPreferencesStore() {
    auto path = PreferencesStore::defaultFilePath();
    if (!path) {
        qWarning() << "preferences: no store registered:" << path.error().detail;
        return;
    }
    if (const QString earlier = earlierFilePath(*path); !earlier.isEmpty()) {
        PreferencesStore::adoptEarlierFile(*path, earlier);
    }
    registerPreferencesStore(std::make_unique<PreferencesStore>(*path));
    if (auto* application = QCoreApplication::instance()) {
        // A result saved just before the window closes must reach the disk.
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] {
            if (auto& store = registeredStore()) {
                store->flush();
            }
        });
    }
}

void registerPreferencesStore(std::unique_ptr<PreferencesStore> store) {
    registeredStore() = std::move(store);
}

Expected<PreferencesStore*, LoadError> obtainPreferencesStore() {
    auto& store = registeredStore();
    if (!store) {
        return unexpected(LoadError{LoadError::Kind::NotRegistered,
                                    QStringLiteral("no preferences store is registered")});
    }
    auto loaded = store->load();
    if (!loaded) {
        return unexpected(loaded.error());
    }
    return store.get();
}

void releasePreferencesStore() {
    registeredStore().reset();
}

}  // namespace velmor

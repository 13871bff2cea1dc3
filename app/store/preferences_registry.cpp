#include "store/preferences_registry.h"

#include <QCoreApplication>
#include <QDebug>

namespace velmor {

namespace {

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

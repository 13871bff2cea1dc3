#include "app_runtime.h"

#include <QCoreApplication>
#include <QDebug>

#include "Pages/Reusable/image_assets.h"
#include "Pages/VelmorCRP/bank_cache.h"
#include "services/app_services.h"
#include "services/product_names.h"
#include "store/preferences_registry.h"
#include "velmor/app_environment.h"
#include "velmor/window_manager.h"

namespace velmor {

AppRuntime::AppRuntime(AppEnvironment& environment, QObject* parent) : QObject(parent) {
    // The per-user folder of the preferences file follows these names.
    QCoreApplication::setOrganizationName(kOrganizationName);
    QCoreApplication::setApplicationName(kApplicationName);
    registerDefaultPreferencesStore();

    AppServices& services = appServices();
    services.assets = &environment.assets();
    services.windowManager =
        static_cast<WindowManager*>(environment.component(kWindowManagerComponentName));
    if (services.windowManager == nullptr) {
        qDebug() << "application: no window manager was registered";
    }
    BankCache::instance().setAssetBundle(&environment.assets());
}

AppRuntime::~AppRuntime() {
    // A result saved just before closing must reach the disk.
    releasePreferencesStore();
    finishAssetImagePreloads();
    appServices() = AppServices{};
    BankCache::instance().setAssetBundle(nullptr);
}

}  // namespace velmor

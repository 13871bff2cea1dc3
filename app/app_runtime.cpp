#include "app_runtime.h"

#include <QCoreApplication>
#include <QDebug>

#include "core/product_names.h"
#include "services/app_services.h"
#include "velmor/app_environment.h"
#include "velmor/window_manager.h"

namespace velmor {

namespace {

WindowManager* registeredWindowManager(AppEnvironment& environment) {
    auto* wm = static_cast<WindowManager*>(environment.component(kWindowManagerComponentName));
    if (wm == nullptr) {
        qDebug() << "application: no window manager was registered";
    }
    return wm;
}

}  // namespace

AppRuntime::AppRuntime(AppEnvironment& environment, QObject* parent) : QObject(parent) {
    // The per-user folder of the preferences file follows these names.
    QCoreApplication::setOrganizationName(kOrganizationName);
    QCoreApplication::setApplicationName(kApplicationName);
    services_ =
        std::make_unique<AppServices>(&environment.assets(), registeredWindowManager(environment));
    services_->preferences.openDefault();
    if (const QString study = StudyMemory::defaultFilePath(); !study.isEmpty()) {
        services_->memory.open(study);
    } else {
        qWarning() << "study memory: no per-user application data folder";
    }
}

AppRuntime::~AppRuntime() {
    // A result saved just before closing must reach the disk; the services flush the store
    // and wait for the images still being decoded as they go.
    services_.reset();
}

}  // namespace velmor

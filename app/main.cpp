#include "main.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QVBoxLayout>

#include "Pages/MenuPanel/menu-page.h"
#include "Pages/Reusable/image_assets.h"
#include "Pages/VelmorCRP/bank_cache.h"
#include "app_runtime.h"
#include "navigation/navigator.h"
#include "services/app_services.h"
#include "style/fonts.h"
#include "velmor/app_environment.h"

namespace velmor {

namespace {

WindowManager* windowManager() {
    return appServices().windowManager;
}

}  // namespace

void applyWindowOptions(ReadyAction readyAction) {
    WindowManager* wm = windowManager();
    if (wm == nullptr) {
        qDebug() << "window options: no window manager";
        return;
    }
    wm->waitUntilReadyToShow([wm, readyAction = std::move(readyAction)] {
        const WindowOptions& options = kStandardWindowOptions;
        wm->setTitleBarStyle(options.titleBarStyle);
        if (wm->isFullScreen()) {
            wm->setFullScreen(false);
        }
        if (wm->isMaximized()) {
            wm->unmaximize();
        }
        if (wm->isMinimized()) {
            wm->restore();
        }
        wm->setSize(options.size);
        if (options.center) {
            wm->center();
        }
        wm->setBackgroundColor(options.backgroundColor);
        wm->setSkipTaskbar(options.skipTaskbar);
        if (readyAction) {
            readyAction();
        }
    });
}

void startupReadyAction() {
    if (WindowManager* wm = windowManager()) {
        wm->show();
        wm->focus();
    }
}

void reshowWindow() {
    if (WindowManager* wm = windowManager()) {
        wm->show();
        wm->focus();
        wm->setMaximumSize(kMaximumWindowSize);
    }
}

int appMain(AppEnvironment& environment, int argc, const char** argv) {
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    QWidget* view = environment.view();
    if (view == nullptr) {
        qWarning() << "application: the engine has no view";
        return 1;
    }
    // Services the application registers before its UI starts: the preferences store (with
    // its per-user folder) and the asset-backed bank cache.
    auto* runtime = new AppRuntime(environment, view);
    // The first screen's pictures decode on a worker while its widgets are built.
    preloadAssetImages({QLatin1String(images::kLogo), QLatin1String(images::kCardDecoration)});

    registerApplicationFonts(QString::fromStdString(environment.assets().filePath("assets/fonts")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    if (WindowManager* wm = appServices().windowManager) {
        wm->ensureInitialized();
    }
    applyWindowOptions(startupReadyAction);

    auto* navigator = new Navigator(view);
    appServices().navigator = navigator;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator);
    navigator->push(new MenuPage());
    Q_UNUSED(runtime);
    return 0;
}

}  // namespace velmor

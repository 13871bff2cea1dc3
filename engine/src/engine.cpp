// The Qt implementation of the engine's C API.
#include "velmor/engine.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "asset_bundle.h"
#include "engine_view.h"
#include "velmor/app_environment.h"
#include "win32_embedding.h"

namespace {

QString fromPath(const VelmorPathChar* path) {
    if (path == nullptr) {
        return {};
    }
#ifdef _WIN32
    return QString::fromWCharArray(path);
#else
    return QString::fromUtf8(path);
#endif
}

// Relative paths are taken from the executable's folder, where "data" ships.
QString resolvePath(const QString& path) {
    if (path.isEmpty() || QDir::isAbsolutePath(path)) {
        return path;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QDir::fromNativeSeparators(path));
}

struct PublishedComponent {
    void* object = nullptr;
    VelmorVoidCallback destroy = nullptr;
};

// QApplication needs an argc/argv that outlive it.
int gQtArgc = 1;
char gQtProgramName[] = "velmor";
char* gQtArgv[] = {gQtProgramName, nullptr};

}  // namespace

struct VelmorRegistrarState {
    VelmorEngineState* engine;
    std::string name;
};

struct VelmorViewState {
    velmor::EngineView* widget;
};

struct VelmorEngineState final : velmor::AppEnvironment {
    QString assetsPath;
    QString icuDataPath;
    QString appLibraryPath;
    std::string entryPoint;
    std::vector<std::string> entryArguments;

    std::unique_ptr<QApplication> ownApplication;
    std::unique_ptr<velmor::FileAssetBundle> assetBundle;
    std::map<std::string, std::unique_ptr<VelmorRegistrarState>> registrars;
    std::map<std::string, PublishedComponent> components;
    VelmorViewState viewState{nullptr};
    std::unique_ptr<QLibrary> appLibrary;
    // Windows: the host's window as Qt knows it, once the view has been placed in it.
    QWindow* hostWindow = nullptr;

    velmor::AssetBundle& assets() override { return *assetBundle; }
    void* component(std::string_view name) override {
        auto found = components.find(std::string(name));
        return found == components.end() ? nullptr : found->second.object;
    }
    QWidget* view() override { return viewState.widget; }

    ~VelmorEngineState() override {
        // The application's widgets go first, then the components they used.
        delete viewState.widget;
        delete hostWindow;
        for (auto& [name, component] : components) {
            if (component.destroy != nullptr) {
                component.destroy(component.object);
            }
        }
    }
};

struct VelmorViewControllerState {
    std::unique_ptr<VelmorEngineState> engine;
};

extern "C" {

VelmorEngineRef VelmorEngineCreate(const VelmorEngineProperties* properties) {
    if (properties == nullptr) {
        return nullptr;
    }
    auto engine = std::make_unique<VelmorEngineState>();
    if (QCoreApplication::instance() == nullptr) {
        engine->ownApplication = std::make_unique<QApplication>(gQtArgc, gQtArgv);
    }
    engine->assetsPath = resolvePath(fromPath(properties->assets_path));
    engine->icuDataPath = resolvePath(fromPath(properties->icu_data_path));
    engine->appLibraryPath = resolvePath(fromPath(properties->app_library_path));
    engine->entryPoint = properties->entry_point != nullptr && properties->entry_point[0] != '\0'
                             ? properties->entry_point
                             : VELMOR_DEFAULT_ENTRY_POINT;
    for (int i = 0; i < properties->entry_argument_count; ++i) {
        const char* argument = properties->entry_arguments[i];
        engine->entryArguments.emplace_back(argument != nullptr ? argument : "");
    }
    if (engine->appLibraryPath.isEmpty() || !QFileInfo::exists(engine->appLibraryPath)) {
        qWarning() << "engine: no application library at" << engine->appLibraryPath;
        return nullptr;
    }
    engine->assetBundle = std::make_unique<velmor::FileAssetBundle>(engine->assetsPath);
    return engine.release();
}

bool VelmorEngineDestroy(VelmorEngineRef engine) {
    delete engine;
    return true;
}

VelmorViewControllerRef VelmorViewControllerCreate(int width, int height, VelmorEngineRef engine) {
    if (engine == nullptr) {
        return nullptr;
    }
    // The engine is taken over only once everything has succeeded: on a failure below it stays
    // the caller's, who destroys it with VelmorEngineDestroy.
    auto library = std::make_unique<QLibrary>(engine->appLibraryPath);
    if (!library->load()) {
        qWarning() << "engine: cannot load" << engine->appLibraryPath << "-"
                   << library->errorString();
        return nullptr;
    }
    auto entry = reinterpret_cast<VelmorAppEntry>(library->resolve(engine->entryPoint.c_str()));
    if (entry == nullptr) {
        qWarning() << "engine: no entry" << engine->entryPoint.c_str() << "in"
                   << engine->appLibraryPath;
        library->unload();
        return nullptr;
    }
    engine->appLibrary = std::move(library);

    auto* view = new velmor::EngineView();
#ifdef _WIN32
    // Its native window goes into the host's window: no frame of its own, ever, so that Qt keeps
    // no frame margins for it once it is a child there.
    view->setWindowFlag(Qt::FramelessWindowHint);
#endif
    view->resize(width, height);
    engine->viewState.widget = view;

    // The entry runs once control returns to the event loop, so that the host can register its
    // components and attach the view first (the application looks them up at start).
    VelmorEngineState* state = engine;
    QMetaObject::invokeMethod(
        view,
        [state, entry] {
            std::vector<const char*> argv;
            for (const std::string& argument : state->entryArguments) {
                argv.push_back(argument.c_str());
            }
            const int status = entry(state, int(argv.size()), argv.data());
            if (status != 0) {
                qWarning() << "engine: the application's entry returned" << status;
            }
            state->viewState.widget->scheduleFrame();
        },
        Qt::QueuedConnection);

    auto* controller = new VelmorViewControllerState();
    controller->engine.reset(engine);
    return controller;
}

void VelmorViewControllerDestroy(VelmorViewControllerRef controller) {
    if (controller == nullptr) {
        return;
    }
    std::unique_ptr<QApplication> application = std::move(controller->engine->ownApplication);
    delete controller;
    // Deleting widgets may have posted deferred deletions; run them before Qt goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application.reset();
}

VelmorEngineRef VelmorViewControllerGetEngine(VelmorViewControllerRef controller) {
    return controller != nullptr ? controller->engine.get() : nullptr;
}

VelmorViewRef VelmorViewControllerGetView(VelmorViewControllerRef controller) {
    if (controller == nullptr || controller->engine->viewState.widget == nullptr) {
        return nullptr;
    }
    return &controller->engine->viewState;
}

void VelmorViewControllerForceRedraw(VelmorViewControllerRef controller) {
    if (controller == nullptr || controller->engine->viewState.widget == nullptr) {
        return;
    }
    VelmorEngineState& engine = *controller->engine;
#ifdef _WIN32
    // The host asks for a frame right after placing the view in its window.
    engine.hostWindow = velmor::adoptHostWindow(engine.viewState.widget, engine.hostWindow);
#endif
    engine.viewState.widget->scheduleFrame();
}

void* VelmorViewGetNativeWindow(VelmorViewRef view) {
    if (view == nullptr || view->widget == nullptr) {
        return nullptr;
    }
#ifdef _WIN32
    return reinterpret_cast<void*>(view->widget->winId());
#else
    return view->widget;
#endif
}

void VelmorEngineReloadSystemFonts(VelmorEngineRef engine) {
    if (engine != nullptr && engine->viewState.widget != nullptr) {
        // Qt picks up system font changes itself; repaint so text is laid out anew.
        engine->viewState.widget->update();
    }
}

void VelmorEngineSetNextFrameCallback(VelmorEngineRef engine, VelmorVoidCallback callback,
                                      void* userData) {
    if (engine == nullptr || engine->viewState.widget == nullptr || callback == nullptr) {
        return;
    }
    engine->viewState.widget->addNextFrameCallback([callback, userData] { callback(userData); });
}

VelmorRegistrarRef VelmorEngineGetPluginRegistrar(VelmorEngineRef engine, const char* name) {
    if (engine == nullptr || name == nullptr) {
        return nullptr;
    }
    auto& registrar = engine->registrars[name];
    if (!registrar) {
        registrar = std::make_unique<VelmorRegistrarState>(VelmorRegistrarState{engine, name});
    }
    return registrar.get();
}

void VelmorRegistrarPublish(VelmorRegistrarRef registrar, void* object,
                            VelmorVoidCallback destroy) {
    if (registrar == nullptr) {
        return;
    }
    auto& slot = registrar->engine->components[registrar->name];
    if (slot.destroy != nullptr) {
        slot.destroy(slot.object);
    }
    slot = PublishedComponent{object, destroy};
}

void* VelmorRegistrarGetTopLevelWindow(VelmorRegistrarRef registrar) {
    if (registrar == nullptr) {
        return nullptr;
    }
#ifdef _WIN32
    QWidget* view = registrar->engine->viewState.widget;
    return view != nullptr ? reinterpret_cast<void*>(
                                 GetAncestor(reinterpret_cast<HWND>(view->winId()), GA_ROOT))
                           : nullptr;
#else
    // The view; the window it sits in is looked up when needed, since the host attaches the
    // view to its window after registering the components.
    return registrar->engine->viewState.widget;
#endif
}

void VelmorDesktopResyncOutputStreams(void) {
    std::ios::sync_with_stdio(true);
    std::fflush(stdout);
    std::fflush(stderr);
}

}  // extern "C"

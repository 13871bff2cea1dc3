#pragma once
// The services every screen reaches. Screens are constructed without arguments, so they find
// the window manager, the assets and the navigation stack here (the preferences store has its
// own registry, store/preferences_registry.h). The application entry fills this at start;
// tests fill it with fakes.

namespace velmor {

class AssetBundle;
class Navigator;
class WindowManager;

struct AppServices {
    WindowManager* windowManager = nullptr;
    AssetBundle* assets = nullptr;
    Navigator* navigator = nullptr;
};

AppServices& appServices();

}  // namespace velmor

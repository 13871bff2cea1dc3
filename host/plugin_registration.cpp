#include "plugin_registration.h"

#include "velmor/screen_info.h"
#include "velmor/window_manager.h"

namespace velmor {

void RegisterHostPlugins(VelmorEngineRef engine) {
    ScreenInfoPluginRegisterWithRegistrar(
        VelmorEngineGetPluginRegistrar(engine, kScreenInfoComponentName));
    WindowManagerPluginRegisterWithRegistrar(
        VelmorEngineGetPluginRegistrar(engine, kWindowManagerComponentName));
}

}  // namespace velmor

#pragma once
// Registers the native window-control components with the engine.

#include "velmor/engine.h"

namespace velmor {

// Screen information first, then the window manager, each under its registration name.
void RegisterHostPlugins(VelmorEngineRef engine);

}  // namespace velmor

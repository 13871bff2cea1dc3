#pragma once
// Everything process-wide the application uses, in one object: the window manager and the
// assets the engine provides, the bank cache, the images, the preferences store, the study memory,
// the mock examination's clock, the study state of every mode and the window's own state. The
// runtime makes it when the engine starts the application and hands it down: navigation gets all of
// it, each screen what it shows. Tests make their own, with fakes.

#include "core/study_state.h"
#include "services/bank_cache.h"
#include "services/countdown_ticker.h"
#include "services/image_assets.h"
#include "store/preferences_registry.h"
#include "store/study_memory.h"

namespace velmor {

class AssetBundle;
class WindowManager;

// The window as the window-control bar shows it.
struct WindowState {
    bool windowMaximized = false;
};

struct AppServices {
    // `windowManager` may be null (none registered): window requests are then skipped.
    AppServices(AssetBundle* assets, WindowManager* windowManager)
        : windowManager(windowManager), assets(assets), banks(assets), images(assets) {}

    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    WindowManager* const windowManager;
    AssetBundle* const assets;
    BankCache banks;
    ImageAssets images;
    PreferencesRegistry preferences;
    // Marks, answers and saved attempts (the study database beside the preferences file).
    StudyMemory memory;
    CountdownTickerFactory countdownTickers = makeTimerCountdownTicker;
    StudyState study;
    WindowState window;
};

}  // namespace velmor

#pragma once
// A window manager for tests: records every request in order ("setSize 1500x1000", ...) and
// keeps the window state the requests imply. waitUntilReadyToShow runs its callback when the
// test says so (runReady) or, with autoReady, on the next turn of the event loop.

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

#include "velmor/window_manager.h"

namespace velmor::testing {

class RecordingWindowManager final : public WindowManager {
public:
    QStringList calls;
    bool fullScreen = false;
    bool maximized = false;
    bool minimized = false;
    bool visible = false;
    bool autoReady = true;
    std::vector<std::function<void()>> pendingReady;

    // Runs the callbacks waiting for the window to be ready.
    void runReady();
    // Calls recorded since the last clear, then clears.
    QStringList takeCalls();

    void ensureInitialized() override;
    void waitUntilReadyToShow(std::function<void()> ready) override;
    void setTitleBarStyle(TitleBarStyle style) override;
    bool isFullScreen() override;
    void setFullScreen(bool value) override;
    bool isMaximized() override;
    void maximize() override;
    void unmaximize() override;
    bool isMinimized() override;
    void restore() override;
    void minimize() override;
    void setSize(Size size) override;
    Size size() override;
    void center() override;
    void setBackgroundColor(std::uint32_t argb) override;
    void setSkipTaskbar(bool skip) override;
    void setMaximumSize(Size size) override;
    void show() override;
    void focus() override;
    void close() override;
    bool startDragging() override;
    bool isVisible() override;

private:
    Size size_{1280, 720};
    // Pending ready callbacks die with the window manager, not after it.
    QObject lifetime_;
};

}  // namespace velmor::testing

#include "recording_window_manager.h"

#include <QTimer>

namespace velmor::testing {

void RecordingWindowManager::runReady() {
    auto callbacks = std::move(pendingReady);
    pendingReady.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

QStringList RecordingWindowManager::takeCalls() {
    QStringList taken = calls;
    calls.clear();
    return taken;
}

void RecordingWindowManager::ensureInitialized() {
    calls << "ensureInitialized";
}

void RecordingWindowManager::waitUntilReadyToShow(std::function<void()> ready) {
    calls << "waitUntilReadyToShow";
    pendingReady.push_back(std::move(ready));
    if (autoReady) {
        QTimer::singleShot(0, &lifetime_, [this] { runReady(); });
    }
}

void RecordingWindowManager::setTitleBarStyle(TitleBarStyle style) {
    calls << (style == TitleBarStyle::Hidden ? "setTitleBarStyle hidden"
                                             : "setTitleBarStyle normal");
}

bool RecordingWindowManager::isFullScreen() {
    calls << "isFullScreen";
    return fullScreen;
}

void RecordingWindowManager::setFullScreen(bool value) {
    calls << QString("setFullScreen %1").arg(value ? "true" : "false");
    fullScreen = value;
}

bool RecordingWindowManager::isMaximized() {
    calls << "isMaximized";
    return maximized;
}

void RecordingWindowManager::maximize() {
    calls << "maximize";
    maximized = true;
}

void RecordingWindowManager::unmaximize() {
    calls << "unmaximize";
    maximized = false;
}

bool RecordingWindowManager::isMinimized() {
    calls << "isMinimized";
    return minimized;
}

void RecordingWindowManager::restore() {
    calls << "restore";
    minimized = false;
}

void RecordingWindowManager::minimize() {
    calls << "minimize";
    minimized = true;
}

void RecordingWindowManager::setSize(Size size) {
    calls << QString("setSize %1x%2").arg(size.width).arg(size.height);
    size_ = size;
}

Size RecordingWindowManager::size() {
    return size_;
}

void RecordingWindowManager::center() {
    calls << "center";
}

void RecordingWindowManager::setBackgroundColor(std::uint32_t argb) {
    calls << QString("setBackgroundColor 0x%1").arg(argb, 8, 16, QChar('0'));
}

void RecordingWindowManager::setSkipTaskbar(bool skip) {
    calls << QString("setSkipTaskbar %1").arg(skip ? "true" : "false");
}

void RecordingWindowManager::setMaximumSize(Size size) {
    calls << QString("setMaximumSize %1x%2").arg(size.width).arg(size.height);
}

void RecordingWindowManager::show() {
    calls << "show";
    visible = true;
}

void RecordingWindowManager::focus() {
    calls << "focus";
}

void RecordingWindowManager::close() {
    calls << "close";
    visible = false;
}

bool RecordingWindowManager::startDragging() {
    calls << "startDragging";
    return true;
}

bool RecordingWindowManager::isVisible() {
    return visible;
}

}  // namespace velmor::testing

#pragma once
// The window manager on Qt: acts on the top-level window that holds the engine's view.

#include <QPointer>
#include <QWidget>

#include "velmor/window_manager.h"

namespace velmor {

class QtWindowManager final : public WindowManager {
public:
    // `view` is the engine's view; the window is whatever top-level widget holds it.
    explicit QtWindowManager(QWidget* view);

    void ensureInitialized() override;
    void waitUntilReadyToShow(std::function<void()> ready) override;
    void setTitleBarStyle(TitleBarStyle style) override;
    bool isFullScreen() override;
    void setFullScreen(bool fullScreen) override;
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
    QWidget* window() const;
    void setFlag(Qt::WindowType flag, bool on);

    QPointer<QWidget> view_;
};

}  // namespace velmor

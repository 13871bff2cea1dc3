#pragma once
// The engine's view: the widget the application builds its root in. It produces frames on
// request, also while hidden (Qt paints no hidden window, so a hidden view renders itself once
// off screen), and runs the next-frame callbacks after each frame.

#include <QWidget>

#include <functional>
#include <vector>

namespace velmor {

class EngineView final : public QWidget {
    Q_OBJECT
public:
    explicit EngineView(QWidget* parent = nullptr);

    // Runs `callback` once, after the next frame has been drawn.
    void addNextFrameCallback(std::function<void()> callback);
    // Makes a frame pending if none is.
    void scheduleFrame();
    int framesDrawn() const { return framesDrawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void produceFrame();
    void frameDrawn();

    bool framePending_ = false;
    int framesDrawn_ = 0;
    std::vector<std::function<void()>> nextFrameCallbacks_;
};

}  // namespace velmor

#include "engine_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace velmor {

EngineView::EngineView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("engineView"));
}

void EngineView::addNextFrameCallback(std::function<void()> callback) {
    nextFrameCallbacks_.push_back(std::move(callback));
}

void EngineView::scheduleFrame() {
    if (framePending_) {
        return;
    }
    framePending_ = true;
    QMetaObject::invokeMethod(this, &EngineView::produceFrame, Qt::QueuedConnection);
}

void EngineView::produceFrame() {
    framePending_ = false;
    const QWindow* shownIn = window()->windowHandle();
    if (isVisible() && shownIn != nullptr && shownIn->isExposed()) {
        repaint();  // paintEvent reports the frame
        return;
    }
    // Not on screen (hidden, or in a window that is not shown yet): render off screen, which
    // also warms layouts and glyph caches for the first visible frame.
    (void)grab();
    frameDrawn();
}

void EngineView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.end();
    if (!nextFrameCallbacks_.empty()) {
        // Children paint after this widget; report the frame once the whole tree is done.
        QMetaObject::invokeMethod(this, &EngineView::frameDrawn, Qt::QueuedConnection);
    } else {
        ++framesDrawn_;
    }
}

void EngineView::frameDrawn() {
    ++framesDrawn_;
    auto callbacks = std::move(nextFrameCallbacks_);
    nextFrameCallbacks_.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

}  // namespace velmor

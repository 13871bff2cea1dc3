#pragma once
// Makes a whole screen a window-drag area: pressing anywhere (where no control takes the
// press) and moving the pointer moves the window; a double-click maximizes or restores it.

#include <QObject>
#include <QPoint>

class QWidget;

namespace velmor {

class WindowDragArea final : public QObject {
    Q_OBJECT
public:
    // Installs itself on `area` and is owned by it.
    static WindowDragArea* install(QWidget* area);

    // Maximizes the window, or restores it when it is maximized.
    static void toggleMaximized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowDragArea(QWidget* area);

    bool pressed_ = false;
    QPoint pressPosition_;
};

}  // namespace velmor

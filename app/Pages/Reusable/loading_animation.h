#pragma once
// The loading animation of the study screens: a row of balls that grow and shrink in turn.
// It animates only while it is visible, so a hidden or discarded one costs nothing.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace velmor {

class LoadingAnimation final : public QWidget {
    Q_OBJECT
public:
    explicit LoadingAnimation(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace velmor

#pragma once
// The band at the top of the mock examination: the item counter ("3 / 10") on the blue
// gradient in the left quarter, the countdown ("09:59") on a dark red field in the other three.

#include <QWidget>

class QLabel;

namespace velmor {

class MockBand final : public QWidget {
    Q_OBJECT
public:
    explicit MockBand(QWidget* parent = nullptr);

    void setCounter(int itemNumber, int mockItemCount);
    void setCountdown(const QString& text);

    QLabel* counterLabel() const { return counter_; }
    QLabel* countdownLabel() const { return countdown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* counter_;
    QLabel* countdown_;
};

}  // namespace velmor

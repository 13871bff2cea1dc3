#include "Pages/VelmorCRP/countdown_ticker.h"

namespace velmor {

namespace {

constexpr int kTickMilliseconds = 1000;

CountdownTickerFactory& installedFactory() {
    static CountdownTickerFactory factory;
    return factory;
}

}  // namespace

TimerCountdownTicker::TimerCountdownTicker() {
    timer_.setInterval(kTickMilliseconds);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (onTick_) {
            onTick_();
        }
    });
}

void TimerCountdownTicker::start(Tick onTick) {
    onTick_ = std::move(onTick);
    timer_.start();
}

void TimerCountdownTicker::stop() {
    timer_.stop();
}

bool TimerCountdownTicker::isRunning() const {
    return timer_.isActive();
}

std::unique_ptr<CountdownTicker> makeCountdownTicker() {
    if (const CountdownTickerFactory& factory = installedFactory()) {
        return factory();
    }
    return std::make_unique<TimerCountdownTicker>();
}

void setCountdownTickerFactory(CountdownTickerFactory factory) {
    installedFactory() = std::move(factory);
}

}  // namespace velmor

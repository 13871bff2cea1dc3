#pragma once
// A countdown clock for tests: while it lives, every mock screen gets a ticker that ticks only
// when the test advances the clock, so no test waits for real seconds.

#include <vector>

#include "Pages/VelmorCRP/countdown_ticker.h"

namespace velmor::testing {

class FakeCountdownClock {
public:
    FakeCountdownClock();
    ~FakeCountdownClock();

    FakeCountdownClock(const FakeCountdownClock&) = delete;
    FakeCountdownClock& operator=(const FakeCountdownClock&) = delete;

    // Lets `seconds` seconds pass: one tick per second to every running ticker.
    void advance(int seconds);
    // Whether any ticker is running.
    bool running() const;

private:
    class Ticker;
    friend class Ticker;

    std::vector<Ticker*> tickers_;
};

}  // namespace velmor::testing

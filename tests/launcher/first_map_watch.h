#pragma once
// Watches an X display for the first top-level window with a given title to be mapped, and
// tells where it was at that moment: its place is followed through the create and configure
// events in the order the server sent them, so a move or resize right after the map does not
// hide what was first on screen.

#include <QString>

#include <optional>

#include "x_display.h"

struct _XDisplay;

namespace velmor::testing {

class FirstMapWatch {
public:
    // Starts listening at once, so nothing mapped after construction is missed.
    explicit FirstMapWatch(const XDisplay& display);
    ~FirstMapWatch();
    FirstMapWatch(const FirstMapWatch&) = delete;
    FirstMapWatch& operator=(const FirstMapWatch&) = delete;

    bool isListening() const { return connection_ != nullptr; }
    // The geometry of the first window titled `title` when it was mapped; none on time-out.
    std::optional<WindowGeometry> waitForMap(const QString& title, int timeoutMs = 20000);

private:
    _XDisplay* connection_ = nullptr;
};

}  // namespace velmor::testing

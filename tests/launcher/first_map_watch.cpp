#include "first_map_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <QElapsedTimer>

#include <map>

namespace velmor::testing {

namespace {

QString titleOf(Display* connection, Window window) {
    const Atom candidates[] = {XInternAtom(connection, "_NET_WM_NAME", False), XA_WM_NAME};
    for (const Atom property : candidates) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(connection, window, property, 0, 1024, False, AnyPropertyType, &type,
                               &format, &count, &remaining, &data) == Success &&
            data != nullptr) {
            const QString title =
                QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
            XFree(data);
            if (!title.isEmpty()) {
                return title;
            }
        }
    }
    return {};
}

}  // namespace

FirstMapWatch::FirstMapWatch(const XDisplay& display) {
    connection_ = XOpenDisplay(display.name().toUtf8().constData());
    if (connection_ != nullptr) {
        XSelectInput(connection_, DefaultRootWindow(connection_), SubstructureNotifyMask);
        XSync(connection_, False);
    }
}

FirstMapWatch::~FirstMapWatch() {
    if (connection_ != nullptr) {
        XCloseDisplay(connection_);
    }
}

std::optional<WindowGeometry> FirstMapWatch::waitForMap(const QString& title, int timeoutMs) {
    if (connection_ == nullptr) {
        return std::nullopt;
    }
    std::map<Window, WindowGeometry> placed;  // followed from the events, in order
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        while (XPending(connection_) > 0) {
            XEvent event;
            XNextEvent(connection_, &event);
            if (event.type == CreateNotify) {
                const XCreateWindowEvent& e = event.xcreatewindow;
                placed[e.window] = {e.x, e.y, e.width, e.height};
            } else if (event.type == ConfigureNotify) {
                const XConfigureEvent& e = event.xconfigure;
                placed[e.window] = {e.x, e.y, e.width, e.height};
            } else if (event.type == MapNotify) {
                const Window window = event.xmap.window;
                if (placed.count(window) != 0 && titleOf(connection_, window) == title) {
                    return placed[window];
                }
            }
        }
        pollfd descriptor{ConnectionNumber(connection_), POLLIN, 0};
        poll(&descriptor, 1, 50);
    }
    return std::nullopt;
}

}  // namespace velmor::testing

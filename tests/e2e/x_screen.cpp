#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace velmor::testing {

namespace {

// Shift that brings the lowest set bit of `mask` to bit 0, and the width of the mask.
int shiftOf(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1UL) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int channel(unsigned long pixel, unsigned long mask) {
    const unsigned long value = (pixel & mask) >> shiftOf(mask);
    const unsigned long maximum = mask >> shiftOf(mask);
    return maximum == 0 ? 0 : static_cast<int>(value * 255 / maximum);
}

}  // namespace

QImage grabScreen(const QString& display) {
    Display* x = XOpenDisplay(display.toLocal8Bit().constData());
    if (x == nullptr) {
        return {};
    }
    const Window root = DefaultRootWindow(x);
    XWindowAttributes attributes;
    XGetWindowAttributes(x, root, &attributes);
    XImage* grabbed = XGetImage(x, root, 0, 0, static_cast<unsigned>(attributes.width),
                                static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    QImage image;
    if (grabbed != nullptr) {
        image = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
        for (int y = 0; y < attributes.height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int col = 0; col < attributes.width; ++col) {
                const unsigned long pixel = XGetPixel(grabbed, col, y);
                line[col] =
                    qRgb(channel(pixel, grabbed->red_mask), channel(pixel, grabbed->green_mask),
                         channel(pixel, grabbed->blue_mask));
            }
        }
        XDestroyImage(grabbed);
    }
    XCloseDisplay(x);
    return image;
}

CoveringWindow::CoveringWindow(const QString& display, const QRect& area, const QColor& colour) {
    Display* x = XOpenDisplay(display.toLocal8Bit().constData());
    if (x == nullptr) {
        return;
    }
    connection_ = x;
    const unsigned long pixel = (static_cast<unsigned long>(colour.red()) << 16) |
                                (static_cast<unsigned long>(colour.green()) << 8) |
                                static_cast<unsigned long>(colour.blue());
    window_ = XCreateSimpleWindow(x, DefaultRootWindow(x), area.x(), area.y(),
                                  static_cast<unsigned>(area.width()),
                                  static_cast<unsigned>(area.height()), 0, 0, pixel);
    XStoreName(x, window_, "covering window");
    // Ask the window manager to keep the requested place instead of choosing one.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = area.x();
    hints.y = area.y();
    hints.width = area.width();
    hints.height = area.height();
    XSetWMNormalHints(x, window_, &hints);
    XMapRaised(x, window_);
    XFlush(x);
}

CoveringWindow::~CoveringWindow() {
    auto* x = static_cast<Display*>(connection_);
    if (x == nullptr) {
        return;
    }
    if (window_ != 0) {
        XDestroyWindow(x, window_);
    }
    XCloseDisplay(x);
}

}  // namespace velmor::testing

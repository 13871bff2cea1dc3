#pragma once
// Pictures of a whole X screen, and a plain window that covers part of it, made with the X client
// library so the tests need no screenshot tool.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace velmor::testing {

// The root window of `display` as the user sees it (every mapped window drawn in); a null image
// when the display cannot be opened.
QImage grabScreen(const QString& display);

// A top-level window of one solid colour, mapped at `area` until destroyed.
class CoveringWindow {
public:
    CoveringWindow(const QString& display, const QRect& area, const QColor& colour);
    ~CoveringWindow();
    CoveringWindow(const CoveringWindow&) = delete;
    CoveringWindow& operator=(const CoveringWindow&) = delete;

    bool isMapped() const { return window_ != 0; }
    // The window id as xdotool and xprop write it (decimal).
    QString id() const { return QString::number(window_); }

private:
    void* connection_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace velmor::testing

#pragma once
// A private virtual X display for one test, and the X tools that look at it.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace velmor::testing {

class XDisplay {
public:
    // Starts Xvfb on a free display number; isRunning() tells whether it came up.
    XDisplay();
    ~XDisplay();

    bool isRunning() const { return !name_.isEmpty(); }
    const QString& name() const { return name_; }

    // Runs an X tool (xdotool ...) against this display; its standard output, trimmed.
    QString run(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;
    // Ids of the visible windows whose title is `title`.
    QStringList visibleWindows(const QString& title) const;
    // Waits until `count` visible windows have `title`.
    bool waitForWindows(const QString& title, int count, int timeoutMs = 20000) const;

private:
    QProcess server_;
    QString name_;
};

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Geometry of window `id` as xdotool reports it.
WindowGeometry windowGeometry(const XDisplay& display, const QString& id);

}  // namespace velmor::testing

#pragma once
// One user's desktop for an end-to-end test: a private Xvfb screen with the openbox window
// manager on it, and the real program started on it with private runtime and data folders.
// Everything started here is ended when the session is destroyed, also after a failed check.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include "x_display.h"

namespace velmor::testing {

// Polls `done` every 100 ms until it holds or `timeoutMs` passes; returns `done()`.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 30000);

class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty when the screen, the window manager and the folders are all up; otherwise why not.
    const QString& problem() const { return problem_; }
    const XDisplay& display() const { return display_; }

    // Starts the program (data/app.so beside it) with `arguments`.
    QProcess* startProgram(const QStringList& arguments = {});
    // The program's one visible window, once it is shown at its standard size (or any size
    // when `anySize`); empty after the timeout.
    QString waitForWindow(bool anySize = false);

    QRect geometry(const QString& window) const;
    // The window manager's state atoms of the window (_NET_WM_STATE_MAXIMIZED_VERT, ...).
    QStringList windowState(const QString& window) const;
    bool isMaximized(const QString& window) const;
    // ICCCM state: "Normal", "Iconic" or "Withdrawn".
    QString mappingState(const QString& window) const;
    QString activeWindow() const;
    // Client windows bottom to top, as the window manager stacks them.
    QStringList stackingOrder() const;
    // The usable area of the screen, as the window manager reports it.
    QRect workArea() const;

    // Input like a user's, through the X test extension.
    void click(QPoint at, int count = 1) const;
    void key(const QString& keys) const;
    void activate(const QString& window) const;
    // Presses at `from`, moves in small steps to `to` and releases; returns the point where the
    // pointer was when the program could first have begun the move (after its drag distance).
    QPoint drag(QPoint from, QPoint to) const;

    QImage screen() const;
    // The window's part of the screen.
    QImage windowPicture(const QString& window) const;

    // The preferences file the program keeps under its data folder.
    QString resultsFile() const;
    QString scratchPath(const QString& name) const;

private:
    XDisplay display_;
    QTemporaryDir scratch_;
    QProcess windowManager_;
    std::vector<std::unique_ptr<QProcess>> programs_;
    QString problem_;
};

// Mean absolute difference of two pictures of one size, per colour channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b);
// How many pixels of `area` are within `tolerance` of `colour` in every channel.
int countColour(const QImage& image, const QRect& area, QColor colour, int tolerance = 6);

}  // namespace velmor::testing

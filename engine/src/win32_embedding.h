#pragma once
// Windows only: the view inside the host's window.
#ifdef _WIN32

class QWidget;
class QWindow;

namespace velmor {

// The host places the view's native window into its own window with SetParent, which Qt does not
// see. Once that has happened, this makes the view a real child of the host's window for Qt too
// (so that its geometry, focus and painting follow the host window), fits it to the host's client
// area and shows it. `hostWindow` is the foreign window made for an earlier call, if any; returns
// the one in use (owned by the caller), or null while the view has no host window.
QWindow* adoptHostWindow(QWidget* view, QWindow* hostWindow);

}  // namespace velmor

#endif

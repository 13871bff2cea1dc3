// Windows-only operations of the engine's C API, and the view inside the host's window.
#ifdef _WIN32
#include "win32_embedding.h"

#include <shellscalingapi.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "velmor/engine.h"

namespace velmor {

QWindow* adoptHostWindow(QWidget* view, QWindow* hostWindow) {
    const auto own = reinterpret_cast<HWND>(view->winId());
    const HWND parent = GetAncestor(own, GA_PARENT);
    if (parent == nullptr || parent == GetDesktopWindow()) {
        return hostWindow;  // not placed yet
    }
    if (hostWindow != nullptr && reinterpret_cast<HWND>(hostWindow->winId()) == parent) {
        return hostWindow;  // already a child of this window
    }
    delete hostWindow;
    hostWindow = QWindow::fromWinId(reinterpret_cast<WId>(parent));
    // Qt turns its window into a child (WS_CHILD instead of a captioned popup) only when it sees
    // the parent change: hand the window back to the desktop first, then let Qt place it.
    SetParent(own, nullptr);
    view->windowHandle()->setParent(hostWindow);
    view->show();
    // Fit the client area in native pixels; Qt takes the new geometry from the window's own
    // size messages.
    RECT client{};
    GetClientRect(parent, &client);
    MoveWindow(own, 0, 0, client.right - client.left, client.bottom - client.top, TRUE);
    return hostWindow;
}

}  // namespace velmor

extern "C" {

bool VelmorViewControllerHandleTopLevelWindowProc(VelmorViewControllerRef controller, HWND, UINT,
                                                  WPARAM, LPARAM, LRESULT*) {
    if (controller == nullptr) {
        return false;
    }
    // The host runs the message loop, so Qt's event loop never gets to deferred deletions:
    // run them here, where every top-level message passes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return false;
}

UINT VelmorDesktopGetDpiForMonitor(HMONITOR monitor) {
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) {
        return 96;
    }
    return dpiX;
}

}  // extern "C"
#endif

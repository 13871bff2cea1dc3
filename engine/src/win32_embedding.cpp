// Windows-only operations of the engine's C API.
#ifdef _WIN32
#include <shellscalingapi.h>

#include <QCoreApplication>
#include <QEvent>

#include "velmor/engine.h"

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

#include "host_window.h"

#include <string>

#include "plugin_registration.h"

namespace velmor {
namespace {

void RevealOnFirstFrame(void* window) {
    static_cast<HostWindow*>(window)->Reveal();
}

}  // namespace

HostWindow::HostWindow(const EngineProject& project) : project_(project) {}

HostWindow::~HostWindow() {
    controller_.Release();
    project_ = {};
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (controller_) {
        LRESULT result = 0;
        if (VelmorViewControllerHandleTopLevelWindowProc(controller_.Get(), window, message, wparam,
                                                         lparam, &result)) {
            return result;
        }
    }
    if (message == WM_FONTCHANGE && controller_) {
        VelmorEngineReloadSystemFonts(controller_.Engine());
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

bool HostWindow::AfterCreate() {
    if (!Win32Window::AfterCreate()) {
        return false;
    }
    const RECT client = ClientRect();
    auto created =
        CreateViewController(project_, client.right - client.left, client.bottom - client.top);
    if (!created) {
        controller_.Release();
        OutputDebugStringW((std::wstring(L"velmor: ") + Describe(created.error()) + L"\n").c_str());
        return false;
    }
    controller_ = std::move(created.value());

    const VelmorEngineRef engine = controller_.Engine();
    RegisterHostPlugins(engine);
    AttachContent(controller_.NativeWindow());
    // Shown when the engine has drawn its first frame, never before.
    VelmorEngineSetNextFrameCallback(engine, &RevealOnFirstFrame, this);
    // A frame is pending even if the first one was drawn before the callback was set.
    VelmorViewControllerForceRedraw(controller_.Get());
    return true;
}

void HostWindow::BeforeTeardown() {
    controller_.Release();
}

}  // namespace velmor

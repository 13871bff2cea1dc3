#pragma once
// The host's window with the UI engine's view as its content: messages go to the engine first,
// and the window is shown once the engine has drawn its first frame.

#include "engine_project.h"
#include "view_controller.h"
#include "win32_window.h"

namespace velmor {

class HostWindow : public Win32Window {
public:
    explicit HostWindow(const EngineProject& project);
    ~HostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool AfterCreate() override;
    void BeforeTeardown() override;

private:
    EngineProject project_;
    ViewController controller_;
};

}  // namespace velmor

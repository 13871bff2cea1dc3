#pragma once
// The real Windows program inside a test: the host's window (the host's own HostWindow code) with
// the Qt engine and the application from the program folder beside the test, run by the host's
// kind of message loop (GetMessage/DispatchMessage; Qt's event loop never runs), and used through
// real input (SendInput) at the places where the application draws its controls. The test looks
// at what the window shows through Qt's widget tree (the same Qt DLLs the engine uses).

#include <windows.h>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "host_window.h"

namespace velmor::testing {

class RealProgramSession {
public:
    RealProgramSession();
    ~RealProgramSession();
    RealProgramSession(const RealProgramSession&) = delete;
    RealProgramSession& operator=(const RealProgramSession&) = delete;

    // Opens the window as the host does (title "velmor_windows", (10, 10), 1280 x 720).
    bool open();
    HWND window() const;
    RECT windowRect() const;
    bool isOpen() const { return window() != nullptr; }

    // Runs the host's message loop until `done` holds or `timeoutMs` passes; returns `done()`.
    bool pumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000) const;
    void pumpFor(DWORD ms) const;

    // The visible widget of the application called `accessibleName` (its topmost one).
    QWidget* find(const QString& accessibleName) const;
    // The visible widget of the application whose object name is `objectName` (its topmost one).
    QWidget* findNamed(const QString& objectName) const;
    // The first live widget whose class is `className` ("velmor::VelmMock").
    QWidget* findByClass(const char* className) const;
    // Waits until a visible widget called `accessibleName` exists.
    QWidget* waitFor(const QString& accessibleName, DWORD timeoutMs = 20000) const;

    // Input as a user gives it: the pointer moved to the widget's centre and the left button
    // pressed and released; a key pressed and released.
    void click(const QWidget* widget) const;
    void press(WORD virtualKey) const;

    // The screen's pixels where `widget`'s native window is, as a user sees them.
    bool saveScreenshot(const QWidget* widget, const QString& path) const;

private:
    std::unique_ptr<HostWindow> window_;
};

// The text of `widget` when it is a label, else nothing.
QString labelText(const QWidget* widget);

// Opens the program and waits for the host to show its window (after the first frame), for the
// application to have put it at its standard size and for the competence cards (gtest failures).
void openAndWaitForTheMenuPage(RealProgramSession& session);
// Presses the close control and waits until the window and the engine are gone.
void closeWithTheCloseControl(RealProgramSession& session);

// %APPDATA%\Velmor Philippines\velmor_windows, from the known folder: the per-user folder of the
// preferences file and of the study database.
std::wstring userDataFolder();
// The preferences file (the saved results) in userDataFolder().
std::wstring resultsFilePath();

}  // namespace velmor::testing

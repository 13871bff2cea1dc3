#include "real_program_session.h"

#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "engine_project.h"
#include "startup.h"
#include "test_support.h"

#include <cmath>

namespace velmor::testing {

namespace {

constexpr LogicalPoint kOrigin{10, 10};
constexpr LogicalSize kSize{1280, 720};

// Every widget that is on screen: visible, with a visible window.
bool onScreen(const QWidget* widget) {
    return widget->isVisible() && widget->window()->isVisible() && !widget->size().isEmpty();
}

void sendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(INPUT));
}

}  // namespace

RealProgramSession::RealProgramSession() {
    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

RealProgramSession::~RealProgramSession() {
    window_.reset();
    CoUninitialize();
}

bool RealProgramSession::open() {
    window_ = std::make_unique<HostWindow>(makeEngineProject(dataFolderBesideExecutable()));
    return window_->Open(kWindowTitle, kOrigin, kSize);
}

HWND RealProgramSession::window() const {
    return window_ ? window_->handle() : nullptr;
}

RECT RealProgramSession::windowRect() const {
    RECT rect{};
    GetWindowRect(window(), &rect);
    return rect;
}

bool RealProgramSession::pumpUntil(const std::function<bool()>& done, DWORD timeoutMs) const {
    return velmor::testing::pumpUntil(done, timeoutMs);
}

void RealProgramSession::pumpFor(DWORD ms) const {
    velmor::testing::pumpFor(ms);
}

// The topmost on-screen widget of the application for which `matches` holds.
template <typename Matches>
QWidget* topmostOnScreen(Matches matches) {
    if (QCoreApplication::instance() == nullptr) {
        return nullptr;
    }
    QWidget* best = nullptr;
    int bestTop = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!matches(widget) || !onScreen(widget)) {
            continue;
        }
        const int top = widget->mapToGlobal(QPoint(0, 0)).y();
        if (best == nullptr || top < bestTop) {
            best = widget;
            bestTop = top;
        }
    }
    return best;
}

QWidget* RealProgramSession::find(const QString& accessibleName) const {
    return topmostOnScreen(
        [&](const QWidget* widget) { return widget->accessibleName() == accessibleName; });
}

QWidget* RealProgramSession::findNamed(const QString& objectName) const {
    return topmostOnScreen(
        [&](const QWidget* widget) { return widget->objectName() == objectName; });
}

QWidget* RealProgramSession::findByClass(const char* className) const {
    if (QCoreApplication::instance() == nullptr) {
        return nullptr;
    }
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qstrcmp(widget->metaObject()->className(), className) == 0) {
            return widget;
        }
    }
    return nullptr;
}

QWidget* RealProgramSession::waitFor(const QString& accessibleName, DWORD timeoutMs) const {
    QWidget* found = nullptr;
    pumpUntil([&] { return (found = find(accessibleName)) != nullptr; }, timeoutMs);
    return found;
}

void RealProgramSession::click(const QWidget* widget) const {
    // Qt's global coordinates are logical; the pointer is placed in the screen's pixels.
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    const qreal ratio = widget->devicePixelRatioF();
    SetCursorPos(qRound(centre.x() * ratio), qRound(centre.y() * ratio));
    pumpFor(50);
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    pumpFor(30);
    sendMouse(MOUSEEVENTF_LEFTUP);
    pumpFor(50);
}

void RealProgramSession::press(WORD virtualKey) const {
    INPUT keys[2]{};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = virtualKey;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    pumpFor(60);
}

bool RealProgramSession::saveScreenshot(const QWidget* widget, const QString& path) const {
    RECT rect{};
    GetWindowRect(reinterpret_cast<HWND>(widget->winId()), &rect);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return false;
    }
    // The screen's pixels under the window, as a user sees them.
    const qreal ratio = screen->devicePixelRatio();
    const QPixmap picture = screen->grabWindow(
        0, qRound(rect.left / ratio), qRound(rect.top / ratio),
        qRound((rect.right - rect.left) / ratio), qRound((rect.bottom - rect.top) / ratio));
    return !picture.isNull() && picture.save(path, "PNG");
}

QString labelText(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr ? label->text() : QString();
}

void openAndWaitForTheMenuPage(RealProgramSession& session) {
    ASSERT_TRUE(session.open());
    ASSERT_TRUE(session.pumpUntil([&] { return IsWindowVisible(session.window()) != FALSE; }))
        << "the window was never shown";
    const double scale = displayDpi() / 96.0;
    ASSERT_TRUE(session.pumpUntil([&] {
        const RECT rect = session.windowRect();
        return rect.right - rect.left == std::lround(1500 * scale) &&
               rect.bottom - rect.top == std::lround(1000 * scale);
    })) << "the window never took its standard size of 1500 x 1000";
    ASSERT_NE(session.waitFor(QStringLiteral("MOCK MODE")), nullptr) << "no competence cards";
}

void closeWithTheCloseControl(RealProgramSession& session) {
    QWidget* close = session.find(QStringLiteral("Close"));
    ASSERT_NE(close, nullptr);
    session.click(close);
    EXPECT_TRUE(session.pumpUntil([&] { return !IsWindow(session.window()); }))
        << "the close control did not close the window";
    // Releasing the view controller shut the engine down, and Qt with it.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

std::wstring userDataFolder() {
    PWSTR roaming = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming))) {
        return {};
    }
    std::wstring path = roaming;
    CoTaskMemFree(roaming);
    return path + L"\\Velmor Philippines\\velmor_windows";
}

std::wstring resultsFilePath() {
    const std::wstring folder = userDataFolder();
    return folder.empty() ? folder : folder + L"\\velmor_preferences.json";
}

}  // namespace velmor::testing

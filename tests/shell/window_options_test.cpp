// The standard window options reach the window manager in their fixed order and values,
// whatever state the window is in, and the call returns before they are applied.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "main.h"

namespace velmor {
namespace {

using testing::AppFixture;

class WindowOptionsTest : public AppFixture {};

struct WindowState {
    const char* name;
    bool fullScreen;
    bool maximized;
    bool minimized;
    QStringList restoring;  // the calls that bring this state back to normal
};

TEST_F(WindowOptionsTest, AppliesTheOptionsInOrderFromEveryStateThenRunsTheReadyAction) {
    const WindowState states[] = {
        {"normal", false, false, false, {}},
        {"full screen", true, false, false, {"setFullScreen false"}},
        {"maximized", false, true, false, {"unmaximize"}},
        {"minimized", false, false, true, {"restore"}},
        {"everything", true, true, true, {"setFullScreen false", "unmaximize", "restore"}},
    };
    for (const WindowState& state : states) {
        SCOPED_TRACE(state.name);
        windowManager.autoReady = false;
        windowManager.fullScreen = state.fullScreen;
        windowManager.maximized = state.maximized;
        windowManager.minimized = state.minimized;
        windowManager.calls.clear();

        applyWindowOptions(reshowWindow);
        // Nothing but the wait happens before the window is ready: the caller goes on.
        EXPECT_EQ(windowManager.takeCalls(), QStringList{"waitUntilReadyToShow"});

        windowManager.runReady();
        QStringList expected{"setTitleBarStyle hidden", "isFullScreen"};
        if (state.fullScreen) {
            expected << "setFullScreen false";
        }
        expected << "isMaximized";
        if (state.maximized) {
            expected << "unmaximize";
        }
        expected << "isMinimized";
        if (state.minimized) {
            expected << "restore";
        }
        expected << "setSize 1500x1000"
                 << "center"
                 << "setBackgroundColor 0x00000000"
                 << "setSkipTaskbar false"
                 << "show"
                 << "focus"
                 << "setMaximumSize 1500x1000";
        EXPECT_EQ(windowManager.takeCalls(), expected);
        EXPECT_FALSE(windowManager.fullScreen || windowManager.maximized ||
                     windowManager.minimized);
    }
}

TEST_F(WindowOptionsTest, StartupReadyActionShowsAndFocusesWithoutCappingTheSize) {
    windowManager.autoReady = false;
    applyWindowOptions(startupReadyAction);
    windowManager.runReady();
    const QStringList calls = windowManager.takeCalls();
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{"show", "focus"}));
    EXPECT_FALSE(calls.contains("setMaximumSize 1500x1000"));
}

}  // namespace
}  // namespace velmor

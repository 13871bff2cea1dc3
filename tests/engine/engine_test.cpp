// The engine's C API: creating the view controller from an engine, its failures (the engine then
// stays the caller's and is destroyed exactly once, which the sanitizer build checks), and the
// first frame of a started application.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <string>

#include "velmor/engine.h"

namespace velmor {
namespace {

VelmorEngineRef createEngine(const char* appLibrary) {
    const VelmorEngineProperties properties{"", "", appLibrary, "", 0, nullptr};
    return VelmorEngineCreate(&properties);
}

TEST(EngineTest, AFailedViewControllerLeavesTheEngineToTheCaller) {
    struct Case {
        const char* name;
        const char* appLibrary;
    };
    const Case cases[] = {
        {"library without the entry point", VELMOR_FAKE_APP_WITHOUT_ENTRY},
        {"file that is not a library", VELMOR_NOT_A_LIBRARY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VelmorEngineRef engine = createEngine(c.appLibrary);
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(VelmorViewControllerCreate(640, 480, engine), nullptr);
        // Still the caller's and still whole: usable, then destroyed once by the caller.
        EXPECT_NE(VelmorEngineGetPluginRegistrar(engine, "probe"), nullptr);
        EXPECT_TRUE(VelmorEngineDestroy(engine));
    }
}

TEST(EngineTest, AMissingApplicationLibraryFailsTheEngineItself) {
    EXPECT_EQ(createEngine("/nonexistent/app.so"), nullptr);
}

TEST(EngineTest, AStartedApplicationDrawsItsFirstFrameAndIsShutDownWithTheController) {
    VelmorEngineRef engine = createEngine(VELMOR_FAKE_APP_WITH_ENTRY);
    ASSERT_NE(engine, nullptr);
    VelmorViewControllerRef controller = VelmorViewControllerCreate(640, 480, engine);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(VelmorViewControllerGetEngine(controller), engine);

    bool framed = false;
    VelmorEngineSetNextFrameCallback(
        engine, [](void* flag) { *static_cast<bool*>(flag) = true; }, &framed);
    VelmorViewControllerForceRedraw(controller);
    for (int i = 0; i < 50 && !framed; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(framed);
    auto* view =
        static_cast<QWidget*>(VelmorViewGetNativeWindow(VelmorViewControllerGetView(controller)));
    ASSERT_NE(view, nullptr);
    const auto* label = view->findChild<QLabel*>(QStringLiteral("fakeAppLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("started"));

    VelmorViewControllerDestroy(controller);
}

}  // namespace
}  // namespace velmor

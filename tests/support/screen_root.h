#pragma once
// What the application's screens need to run without the engine: a top-level widget holding the
// navigator, with the app's services pointing at the given window manager and assets.

#include <QSize>
#include <QWidget>

#include <memory>

namespace velmor {
class AssetBundle;
class Navigator;
class WindowManager;
}  // namespace velmor

namespace velmor::testing {

struct ScreenRoot {
    std::unique_ptr<QWidget> widget;
    Navigator* navigator = nullptr;
};

ScreenRoot makeScreenRoot(QSize size, WindowManager& windowManager, AssetBundle& assets);

}  // namespace velmor::testing

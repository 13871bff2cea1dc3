#include "screen_root.h"

#include <QVBoxLayout>

#include "navigation/navigator.h"
#include "services/app_services.h"

namespace velmor::testing {

ScreenRoot makeScreenRoot(QSize size, WindowManager& windowManager, AssetBundle& assets) {
    ScreenRoot root;
    root.widget = std::make_unique<QWidget>();
    root.widget->resize(size);
    auto* layout = new QVBoxLayout(root.widget.get());
    layout->setContentsMargins(0, 0, 0, 0);
    root.navigator = new Navigator(root.widget.get());
    layout->addWidget(root.navigator);

    AppServices& services = appServices();
    services.windowManager = &windowManager;
    services.assets = &assets;
    services.navigator = root.navigator;
    return root;
}

}  // namespace velmor::testing
